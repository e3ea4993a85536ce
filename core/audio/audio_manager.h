#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "core/audio/hit_sound_type.h"
#include "core/audio/sound_request.h"
#include "core/framework/behaviour_base.h"
#include "engine/core/ref.h"

/// The arena's sound effects: callers queue requests instead of playing clips, bursts beyond the cap are dropped
/// unless forced, and one request is served a frame. Playback comes with the sound sources; until then a served
/// request is only taken off the queue.
class AudioManager final : public BehaviourBase {
public:
    /// Serves the oldest request.
    void OnUpdate() override;

    static constexpr size_t MAX_REQUESTS = 32;

    /// The scene's manager, found by type on first use; null outside the run scene.
    static AudioManager* Instance();

    void Play2D(std::string_view clip, float volumeChange, float pitchRandomness, bool forced);
    void Play(std::string_view clip, engine::Vector2 position, float volumeChange, float pitchRandomness, bool forced);
    /// Draws the clip for the kind (`CUSTOM` plays `clip`) and queues it at `position`.
    void PlayUnitHitSound(HitSoundType kind, engine::Vector2 position, float volumeChange, float pitchRandomness,
                          bool forced, std::string_view clip, bool isLocalPlayer);

    /// Requests waiting to be served.
    const std::deque<SoundRequest>& Requests() const { return m_requests; }
    /// Every request queued since the manager woke, and the latest of them (empty before any).
    size_t RequestCount() const { return m_requestCount; }
    const SoundRequest& LastRequest() const { return m_lastRequest; }

    std::vector<std::string> crit_sounds;
    std::vector<std::string> hurt_sounds;
    std::vector<std::string> player_hurt_sounds;
    std::vector<std::string> burn_sounds;
    std::vector<std::string> dodge_sounds;

private:
    void Enqueue(std::string_view clip, float volumeChange, float pitchRandomness, engine::Vector2 position,
                 bool nonPositional, bool forced);

    static inline engine::Ref<AudioManager> s_instance;
    std::deque<SoundRequest> m_requests;
    size_t m_requestCount = 0;
    SoundRequest m_lastRequest;
};
