/*
 * Closes handles for SoundFile, whose unique_ptr skips null ones.
 */
#include "engine/audio/sound_file.h"

#include <sndfile.h>

namespace engine {

void CloseSoundFile::operator()(sf_private_tag* file) const {
    sf_close(file);
}

}  // namespace engine
