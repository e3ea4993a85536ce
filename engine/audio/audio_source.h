#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/audio_voice.h"
#include "engine/core/component.h"

namespace engine {

class AlOutput;
class AudioClip;
template <class T>
class ComponentList;

/// Plays clips at its object. Playback runs on real (unscaled) time, so a paused game keeps its sound going
/// until the source is paused; a disabled source stops.
///
/// Space: world units are pixels; the output hears PIXELS_PER_UNIT pixels as one unit, with OpenAL's linear
/// clamped distance model: full volume within REFERENCE_DISTANCE units (100 px) of the listener, fading linearly
/// to silence at MAX_DISTANCE units (2000 px). The spatial blend places the sound at blend × (its offset from the
/// listener): 0 is heard the same on both sides wherever it is, 1 at the object's position. Only mono clips are
/// placed; stereo clips play as they are.
class AudioSource final : public Component {
public:
    static constexpr float PIXELS_PER_UNIT = 100.0f;
    static constexpr float REFERENCE_DISTANCE = 1.0f;
    static constexpr float MAX_DISTANCE = 20.0f;
    /// The pitch is kept within these, as OpenAL plays no pitch of 0 or below.
    static constexpr float MIN_PITCH = 0.01f;
    static constexpr float MAX_PITCH = 10.0f;

    AudioSource();
    ~AudioSource() override;

    void OnEnable() override;
    void OnDisable() override;

    const std::shared_ptr<const AudioClip>& clip() const { return m_clip; }
    /// Stops what the source plays of its former clip.
    void setClip(std::shared_ptr<const AudioClip> clip);
    float volume() const { return m_volume; }
    /// Within [0, 1]; a tween may drive it every frame.
    void setVolume(float volume);
    float pitch() const { return m_pitch; }
    void setPitch(float pitch);
    float spatialBlend() const { return m_spatialBlend; }
    /// Within [0, 1].
    void setSpatialBlend(float blend);
    bool loop() const { return m_loop; }
    void setLoop(bool loop) { m_loop = loop; }

    /// Plays the clip from its start (again, when it plays); nothing without a clip.
    void Play();
    /// Holds the clip and the one-shots where they are.
    void Pause();
    void UnPause();
    /// Ends the clip and the one-shots.
    void Stop();
    /// Plays `clip` once over whatever plays, at volume × `volumeScale`; Stop and Pause reach it too.
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1.0f);
    /// Whether the clip or a one-shot sounds (not while paused).
    bool isPlaying() const;
    /// Seconds into the clip; 0 when it does not play.
    float time() const;

    /// The audio system's hooks: before the output mixes the frame, and after it with the frame's real seconds.
    void SyncOutput(AlOutput* output, Vector2 listener);
    void Advance(float seconds);
    /// Lets go of every OpenAL source before the output goes.
    void ReleaseOutput();

private:
    template <class T>
    friend class ComponentList;

    std::shared_ptr<const AudioClip> m_clip;
    std::optional<AudioVoice> m_main;
    std::vector<AudioVoice> m_oneShots;
    float m_volume = 1.0f;
    float m_pitch = 1.0f;
    float m_spatialBlend = 0.0f;
    bool m_loop = false;
    bool m_paused = false;
    int m_listSlot = -1;
};

}  // namespace engine
