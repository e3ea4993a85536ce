/*
 * Keeps a sound's clock and mirrors it on an OpenAL source, made by the first Sync that has an
 * output. The clock runs with or without that source.
 */
#include "engine/audio/audio_voice.h"

#include <cmath>

#include "engine/audio/al_output.h"
#include "engine/audio/audio_clip.h"

namespace engine {

AudioVoice::AudioVoice(std::shared_ptr<const AudioClip> clip, float volumeScale)
    : m_clip(std::move(clip)), m_volumeScale(volumeScale) {}

AudioVoice::~AudioVoice() = default;
AudioVoice::AudioVoice(AudioVoice&&) noexcept = default;
AudioVoice& AudioVoice::operator=(AudioVoice&&) noexcept = default;

void AudioVoice::Sync(AlOutput* output, AlSourceState state) {
    state.gain *= m_volumeScale;
    if (m_sound) {
        m_sound->Apply(state);
    } else if (output) {
        // Starts at the clock's position, so a voice that has already advanced silently joins
        // midway.
        m_sound = std::make_unique<AlSource>(output->BufferFor(*m_clip), Time(), state);
    }
}

bool AudioVoice::Advance(float seconds, float pitch, bool loop) {
    const double length = m_clip->length();
    m_time += static_cast<double>(seconds) * pitch;
    if (m_time < length) return true;
    // An empty clip has nothing to loop over.
    if (!loop || length <= 0.0) return false;
    // Keeps the overshoot: 4.5 s into a 2 s clip becomes 0.5 s.
    m_time = std::fmod(m_time, length);
    return true;
}

void AudioVoice::ReleaseOutput() {
    m_sound.reset();
}

}  // namespace engine
