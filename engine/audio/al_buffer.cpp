/*
 * Copies a clip's 16-bit samples into an OpenAL buffer on construction and deletes that buffer on
 * destruction; a failed upload leaves the id at 0.
 */
#include "engine/audio/al_buffer.h"

#include <AL/al.h>

#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"

namespace engine {

AlBuffer::AlBuffer(const AudioClip& clip) {
    // Clears any earlier error, so the check below reports only this upload.
    alGetError();
    alGenBuffers(1, &m_id);
    const auto& samples = clip.Samples();
    alBufferData(m_id, clip.channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(samples[0])), clip.frequency());
    if (ALenum error = alGetError(); error != AL_NO_ERROR) {
        Log::Error("audio: the output refused the samples of {} (error {:#x}); it plays silently", clip.Name(), error);
        if (alIsBuffer(m_id)) alDeleteBuffers(1, &m_id);
        m_id = 0;
    }
}

AlBuffer::~AlBuffer() {
    if (m_id != 0) alDeleteBuffers(1, &m_id);
}

}  // namespace engine
