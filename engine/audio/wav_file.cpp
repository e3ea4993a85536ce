/*
 * Writes a whole recording through libsndfile in one call, closing the file on every return.
 */
#include "engine/audio/wav_file.h"

#include <sndfile.h>

#include "engine/audio/sound_file.h"
#include "engine/core/log.h"

namespace engine {

bool WavFile::Write(const std::string& path, std::span<const int16_t> samples, int channels, int frequency) {
    SF_INFO info{};
    info.samplerate = frequency;
    info.channels = channels;
    // For writing, the caller must supply rate, channels and format.
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SoundFile file(sf_open(path.c_str(), SFM_WRITE, &info));
    if (!file) {
        Log::Error("audio: cannot write {}: {}", path, sf_strerror(nullptr));
        return false;
    }
    // Counts whole frames: 7 stereo samples write 3 frames and drop the last sample. `channels`
    // must not be 0.
    const auto frames = static_cast<sf_count_t>(samples.size() / static_cast<size_t>(channels));
    if (sf_writef_short(file.get(), samples.data(), frames) != frames) {
        Log::Error("audio: writing {} failed: {}", path, sf_strerror(file.get()));
        return false;
    }
    return true;
}

}  // namespace engine
