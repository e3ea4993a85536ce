#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "core/audio/hit_sound_type.h"
#include "core/audio/sound_request.h"
#include "core/framework/behaviour_base.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace engine {
class AudioSource;
}

/// The arena's sound effects: callers queue requests instead of playing clips, bursts beyond the cap are dropped
/// unless forced, and one request a frame starts on one of a pool of sources, which comes back once its clip has
/// played. One-shots (purchases) skip the queue and play on the manager's own source.
class AudioManager final : public BehaviourBase {
public:
    static constexpr size_t MAX_REQUESTS = 32;
    static constexpr size_t POOL_SIZE = 15;

    /// The scene's manager, found by type on first use; null outside the run scene.
    static AudioManager* Instance();

    /// Makes the pool from `SourceTemplate`.
    void Start() override;
    /// Silences the pool and frees every source, as their return routines end here.
    void OnDisable() override;
    /// Serves the oldest request when a source is free.
    void OnUpdate() override;

    void Play2D(std::string_view clip, float volumeChange, float pitchRandomness, bool forced);
    void Play(std::string_view clip, engine::Vector2 position, float volumeChange, float pitchRandomness, bool forced);
    /// Draws the clip for the kind (`CUSTOM` plays `clip`) and queues it at `position`.
    void PlayUnitHitSound(HitSoundType kind, engine::Vector2 position, float volumeChange, float pitchRandomness,
                          bool forced, std::string_view clip, bool isLocalPlayer);
    /// Plays `BuySound` at once on the manager's own source, at its volume × `volumeScale`.
    void PlayBuyOnShot(float volumeScale);
    /// Plays `clip` at once on the manager's own source, at its volume × `volumeScale`.
    void PlayClipOnShot(std::string_view clip, float volumeScale);

    /// Requests waiting to be served.
    const std::deque<SoundRequest>& Requests() const { return m_requests; }
    /// Every request queued since the manager woke, and the latest of them (empty before any).
    size_t RequestCount() const { return m_requestCount; }
    const SoundRequest& LastRequest() const { return m_lastRequest; }
    /// Sources of the pool waiting for a request.
    size_t FreeSourceCount() const { return m_freeSources.size(); }

    std::vector<std::string> crit_sounds;
    std::vector<std::string> hurt_sounds;
    std::vector<std::string> player_hurt_sounds;
    std::vector<std::string> burn_sounds;
    std::vector<std::string> dodge_sounds;
    std::string BuySound;
    /// Template path of an object with an `engine::AudioSource`, copied into the pool.
    std::string SourceTemplate;
    engine::Ref<engine::AudioSource> audioSource;

private:
    void Enqueue(std::string_view clip, float volumeChange, float pitchRandomness, engine::Vector2 position,
                 bool nonPositional, bool forced);
    void BuildPool();
    /// The oldest free source still alive; null when none is.
    engine::AudioSource* TakeFreeSource();
    void Serve(const SoundRequest& request, engine::AudioSource& source);
    engine::Routine ReturnToPool(engine::Ref<engine::AudioSource> source, float seconds);

    static inline engine::Ref<AudioManager> s_instance;
    std::deque<SoundRequest> m_requests;
    size_t m_requestCount = 0;
    SoundRequest m_lastRequest;
    std::vector<engine::Ref<engine::AudioSource>> m_pool;
    std::deque<engine::Ref<engine::AudioSource>> m_freeSources;
};
