/*
 * Turns play requests into voices: at most one for the clip, and a list for overlapping one-shots.
 * Play and PlayOneShot only create them; the audio system then calls SyncOutput each frame to send
 * them the current settings, and Advance to move their clocks and drop those that have ended.
 * Pausing freezes the clocks but still reaches the output through SyncOutput.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_system.h"
#include "engine/core/transform.h"

namespace engine {

AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

void AudioSource::OnEnable() {
    AudioSystem::Get().Add(*this);
}

void AudioSource::OnDisable() {
    Stop();
    // Find instead of Get, which would add a system merely to be removed from it.
    if (AudioSystem* system = AudioSystem::Find()) system->Remove(*this);
}

void AudioSource::setClip(std::shared_ptr<const AudioClip> clip) {
    m_main.reset();
    m_clip = std::move(clip);
}

void AudioSource::setVolume(float volume) {
    m_volume = std::clamp(volume, 0.0f, 1.0f);
}

void AudioSource::setPitch(float pitch) {
    m_pitch = std::clamp(pitch, MIN_PITCH, MAX_PITCH);
}

void AudioSource::setSpatialBlend(float blend) {
    m_spatialBlend = std::clamp(blend, 0.0f, 1.0f);
}

void AudioSource::Play() {
    if (!m_clip) return;
    // The old voice goes first, so the output never holds two sources for one play.
    m_main.reset();
    m_main.emplace(m_clip, 1.0f);
    // The pause flag is shared, so playing the clip also resumes one-shots that were held.
    m_paused = false;
}

void AudioSource::Pause() {
    m_paused = true;
}

void AudioSource::UnPause() {
    m_paused = false;
}

void AudioSource::Stop() {
    m_main.reset();
    m_oneShots.clear();
    m_paused = false;
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    if (!clip) return;
    // The scale has a floor of 0 but no ceiling, so a one-shot may be louder than the source's
    // volume.
    m_oneShots.emplace_back(std::move(clip), std::max(volumeScale, 0.0f));
}

bool AudioSource::isPlaying() const {
    return !m_paused && (m_main || !m_oneShots.empty());
}

float AudioSource::time() const {
    return m_main ? m_main->Time() : 0.0f;
}

void AudioSource::SyncOutput(AlOutput* output, Vector2 listener) {
    const Vector2 offset = GetTransform().Position() - listener;
    // At blend 0.5 a source 400 px to the right lands at 400 × 0.005 = 2 units; at 0 it sits on
    // the listener.
    const float scale = m_spatialBlend / PIXELS_PER_UNIT;
    AlSourceState state{.gain = m_volume,
                        .pitch = m_pitch,
                        .position = {offset.x * scale, offset.y * scale},
                        .loop = m_loop,
                        .paused = m_paused};
    if (m_main) m_main->Sync(output, state);
    // One-shots share the rest of the state but end after one pass, even on a looping source.
    state.loop = false;
    for (AudioVoice& voice : m_oneShots)
        voice.Sync(output, state);
}

void AudioSource::Advance(float seconds) {
    if (m_paused) return;
    if (m_main && !m_main->Advance(seconds, m_pitch, m_loop)) m_main.reset();
    std::erase_if(m_oneShots, [&](AudioVoice& voice) { return !voice.Advance(seconds, m_pitch, false); });
}

void AudioSource::ReleaseOutput() {
    if (m_main) m_main->ReleaseOutput();
    for (AudioVoice& voice : m_oneShots)
        voice.ReleaseOutput();
}

}  // namespace engine
