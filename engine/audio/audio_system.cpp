/*
 * Drives all enabled sources once per frame. Render first syncs them to the output, then mixes the
 * frame in loopback, and only then advances their clocks, so a new voice is mixed from its start.
 * Without an output the same steps run and only the clocks matter.
 */
#include "engine/audio/audio_system.h"

#include <cmath>

#include "engine/audio/al_output.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/wav_file.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"

namespace engine {

// The header only forward-declares AlOutput and repeats its constants; a mismatch stops the build.
static_assert(AudioSystem::LOOPBACK_FREQUENCY == AlOutput::LOOPBACK_FREQUENCY);
static_assert(AudioSystem::LOOPBACK_CHANNELS == AlOutput::LOOPBACK_CHANNELS);

AudioSystem::AudioSystem(AudioOutputKind kind, std::string wavFile) : m_kind(kind), m_wavFile(std::move(wavFile)) {
    if (kind == AudioOutputKind::DEVICE) m_output = AlOutput::OpenDevice();
    if (kind == AudioOutputKind::LOOPBACK) m_output = AlOutput::OpenLoopback();
    // Also catches a failed open, so a kind of LOOPBACK guarantees that m_output is set.
    if (!m_output) m_kind = AudioOutputKind::SILENT;
}

AudioSystem::~AudioSystem() {
    // The voices belong to the components and may outlive this system, so they give up their
    // OpenAL sources while the context still exists.
    m_sources.ForEach([](AudioSource& source) { source.ReleaseOutput(); });
}

AudioSystem& AudioSystem::Get() {
    return Engine::Current().GetOrAddSystem<AudioSystem>();
}

AudioSystem* AudioSystem::Find() {
    return Engine::FindCurrentSystem<AudioSystem>();
}

void AudioSystem::Render() {
    const AudioListener* listener = m_listener.Get();
    const Vector2 heardFrom = listener ? listener->GetTransform().Position() : Vector2{};
    m_sources.ForEach([&](AudioSource& source) { source.SyncOutput(m_output.get(), heardFrom); });
    const float seconds = Time::unscaledDeltaTime();
    if (m_kind == AudioOutputKind::LOOPBACK) {
        // Rounds the running total, not each frame: four frames of 0.0125 s (551.25 samples each)
        // give 2205, where rounding each alone would give 2204.
        const auto mixed = std::llround(m_seconds * LOOPBACK_FREQUENCY);
        m_seconds += seconds;
        m_output->Render(std::llround(m_seconds * LOOPBACK_FREQUENCY) - mixed, m_recording);
    }
    m_sources.ForEach([&](AudioSource& source) { source.Advance(seconds); });
}

bool AudioSystem::WriteRecording() const {
    if (m_kind != AudioOutputKind::LOOPBACK || m_wavFile.empty()) return false;
    if (!WavFile::Write(m_wavFile, m_recording, LOOPBACK_CHANNELS, LOOPBACK_FREQUENCY)) return false;
    Log::Info("audio: wrote {} s of sound to {}", m_seconds, m_wavFile);
    return true;
}

void AudioSystem::Add(AudioSource& source) {
    m_sources.Add(source);
}

void AudioSystem::Remove(AudioSource& source) {
    m_sources.Remove(source);
}

void AudioSystem::SetListener(AudioListener& listener) {
    m_listener = Ref<AudioListener>(listener);
}

void AudioSystem::ClearListener(AudioListener& listener) {
    // With A enabled and then B, disabling A changes nothing; disabling B leaves no listener and
    // does not bring A back.
    if (m_listener == &listener) m_listener.Reset();
}

}  // namespace engine
