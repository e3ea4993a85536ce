#pragma once

#include <memory>

#include "engine/audio/al_source.h"

namespace engine {

class AlOutput;
class AudioClip;

/// One sound a source plays: its clip, how far into it it is on the engine's clock and, when there is an output,
/// the OpenAL source that makes it heard. The clock decides when it ends, so every output agrees.
class AudioVoice final {
public:
    AudioVoice(std::shared_ptr<const AudioClip> clip, float volumeScale);
    ~AudioVoice();
    AudioVoice(AudioVoice&&) noexcept;
    AudioVoice& operator=(AudioVoice&&) noexcept;

    const AudioClip& Clip() const { return *m_clip; }
    /// Seconds into the clip.
    float Time() const { return static_cast<float>(m_time); }
    /// Sends `state` (gain before this voice's volume scale) to `output`, starting the sound there the first time.
    void Sync(AlOutput* output, AlSourceState state);
    /// Moves the clock on by `seconds` × `pitch`; false once a voice that does not loop has reached the end.
    bool Advance(float seconds, float pitch, bool loop);
    /// Lets go of the OpenAL source before its output goes.
    void ReleaseOutput();

private:
    std::shared_ptr<const AudioClip> m_clip;
    float m_volumeScale;
    double m_time = 0.0;
    std::unique_ptr<AlSource> m_sound;
};

}  // namespace engine
