#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/system.h"
#include "engine/render/component_list.h"

namespace engine {

class AlOutput;
class AudioListener;
class AudioSource;

/// Where the sound goes.
enum class AudioOutputKind {
    /// The system's output device (a window run).
    DEVICE,
    /// Nowhere: sources play on the engine's clock and nothing is heard (headless runs, tests, no device).
    SILENT,
    /// OpenAL's loopback device, mixed each frame for exactly the frame's real seconds and kept, so a headless
    /// run's sound is the same every time; written as a WAV file on request.
    LOOPBACK,
};

/// The engine's sound: owns the output, and in the render phase of each frame sends every enabled source's
/// state to it, mixes the frame (loopback) and moves the sources' clocks on by the frame's unscaled delta.
class AudioSystem final : public System {
public:
    static constexpr int LOOPBACK_FREQUENCY = 44100;
    static constexpr int LOOPBACK_CHANNELS = 2;

    /// An output that cannot be opened falls back to SILENT with one log line. `wavFile` is where a loopback
    /// recording goes (see WriteRecording); empty keeps it in memory only.
    explicit AudioSystem(AudioOutputKind kind = AudioOutputKind::SILENT, std::string wavFile = {});
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    /// The running engine's audio system; a silent one is made and added when it has none.
    static AudioSystem& Get();
    static AudioSystem* Find();

    void Render() override;

    /// The output in use, after any fallback.
    AudioOutputKind Kind() const { return m_kind; }
    /// Loopback: every frame mixed so far, 16-bit, interleaved LOOPBACK_CHANNELS at LOOPBACK_FREQUENCY.
    const std::vector<int16_t>& Recording() const { return m_recording; }
    /// Loopback with a file: writes the recording to it (at the end of a run); false when it could not.
    bool WriteRecording() const;

    void Add(AudioSource& source);
    void Remove(AudioSource& source);
    void SetListener(AudioListener& listener);
    /// Forgets `listener` when it is the active one.
    void ClearListener(AudioListener& listener);

private:
    // First, so it goes last: the sources' OpenAL sources and buffers need its context.
    std::unique_ptr<AlOutput> m_output;
    AudioOutputKind m_kind;
    std::string m_wavFile;
    ComponentList<AudioSource> m_sources;
    Ref<AudioListener> m_listener;
    std::vector<int16_t> m_recording;
    double m_seconds = 0.0;  // real time mixed so far, so rounding never drifts the frame count
};

}  // namespace engine
