#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/units/damage_kind.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/vector2.h"

namespace engine {
class Animator;
class Scene;
}  // namespace engine

class ParticleEvent;
class PickupBase;
class Unit;

/// The run's short visual effects in "GameLevel": hit sparks and a hit animation where a unit takes damage, and
/// the particles of a gold pickup, an enemy heal, a boost and a slow. Keeps one queue of idle instances per
/// particle template and caps how many play at once.
class EffectPoolManager final : public engine::Component {
public:
    /// Instances playing at once; beyond it new effects show nothing.
    static constexpr int MAX_LIVE_PARTICLES = 100;
    static constexpr size_t HIT_ANIMATOR_COUNT = 25;
    static constexpr const char* CACHE_SCENE = "EffectScene";
    static constexpr std::string_view HIT_TRIGGER = "Hit";

    /// The manager of the loaded scenes, looked up again after the kept one is gone; null when none.
    static EffectPoolManager* Instance();

    /// Subscribes to the enemy events and makes the hit animators.
    void Start() override;
    void OnDestroy() override;

    /// Sparks (and maybe the hit animation) where a unit took damage; nothing for 0 damage. Sized by the
    /// report's effect scale.
    void OnUnitTookDamage(Unit& unit, int damage, engine::Vector2 direction, float knockback, bool crit, bool dodged,
                          bool dodgedAgain, bool blocked, float effectScale, DamageKind kind);
    /// Unless the wave is being cleaned up.
    void OnGoldPickedUp(engine::Vector2 position);
    /// At the pickup's position; the run service subscribes it to every material pickup it makes.
    void OnGoldPickedUp(PickupBase& pickup);
    void OnEnemyHealed(Unit& enemy);
    void OnEnemyStatsBoost(Unit& unit);
    void OnEnemySpeedRemoved(Unit& unit);
    /// Set when a wave ends; clearing it at a wave's start makes the cache scene and empties the pools.
    void SetCleanUpState(bool cleaningUp);
    /// The run's cache scenes are going: nothing is live any more and the pools are emptied.
    void ClearCache();

    int LiveCount() const { return m_liveCount; }
    /// Idle instances of the template waiting in its queue.
    size_t QueuedCount(std::string_view templatePath) const;

    // Resources paths of the templates, set by the scene.
    std::string HitPartycle;
    std::string SpeedRemoveParticles;
    std::string HealParticles;
    std::string GoldPickUpParticles;
    std::string StatsBoostParticles;
    /// An animator with the trigger "Hit".
    std::string HitEffect;

private:
    /// Plays an instance of the template at `position`, turned away from `direction`, its burst scaled by `size`.
    void PlayParticles(const std::string& templatePath, engine::Vector2 position, engine::Vector2 direction,
                       float size);
    ParticleEvent* TakeInstance(const std::string& templatePath);
    ParticleEvent* MakeInstance(const std::string& templatePath);
    void OnParticleStopped(ParticleEvent& instance, uint32_t generation);
    void PlayHitAnimation(engine::Vector2 position);
    void MakeHitAnimators();
    void EmptyPools();
    engine::Scene* CacheScene();

    static inline engine::Ref<EffectPoolManager> s_instance;

    std::map<std::string, std::deque<engine::Ref<ParticleEvent>>, std::less<>> m_pools;
    std::vector<engine::Ref<engine::Animator>> m_hitAnimators;
    engine::Ref<engine::Scene> m_cacheScene;
    int m_liveCount = 0;
    size_t m_nextAnimator = 0;
    bool m_cleaningUp = false;
    bool m_warnedNoCacheScene = false;
    /// Counts the emptyings of the pools; an instance made before the last one has no queue to go back to.
    uint32_t m_poolGeneration = 0;
    /// Instances made before this emptying are no longer in the live count (`ClearCache` reset it).
    uint32_t m_countedFrom = 0;
};
