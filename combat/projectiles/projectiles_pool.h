#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/framework/behaviour_base.h"
#include "engine/core/ref.h"
#include "engine/core/vector2.h"

namespace engine {
class Scene;
}

class PlayerExplosion;
class Projectile;

/// The scene's one pool of projectiles (by template) and explosions (one template). Ticks every projectile in
/// flight. Its objects live in the cache scene "ProjectilesScene", which goes away with everything in it when the
/// shop opens, so each wave starts with empty queues.
///
/// At most `LiveProjectileCap` projectiles fly at once: past it the pool hands out none (logged once), so a shot
/// fires fewer and neither memory nor the physics broad phase grows without bound. Taking and returning a
/// projectile costs constant time: queues are hashed by template key, and each projectile in flight knows its
/// slot in the live list. A returned projectile leaves an empty slot, dropped after the next walk, so the list
/// keeps its hand-out order.
class ProjectilesPool final : public BehaviourBase {
public:
    static constexpr const char* CACHE_SCENE = "ProjectilesScene";
    /// Far above what a full Live arena fires, far below what the physics copes with.
    static constexpr size_t DEFAULT_LIVE_PROJECTILE_CAP = 2000;

    /// The pool found in the loaded scenes on first use, and again once the kept one is gone.
    static ProjectilesPool* Instance();

    void OnUpdate() override;

    void CreateCache();
    /// A projectile of the template (the default one for an empty path), listed as in flight and not yet
    /// initialised; null (logged) when the template makes no projectile or the cap is reached.
    Projectile* DequeueProjectile(std::string_view templatePath);
    void EnqueueProjectile(Projectile& projectile);
    /// An explosion, already active.
    PlayerExplosion* DequeueExplosion();
    void EnqueueExplosion(PlayerExplosion& explosion);
    void ClearCache();

    size_t LiveCount() const { return m_liveSlots.size(); }
    /// Appends where every enemy shot in flight is now, in world pixels (read-only; for steering around them).
    void AppendEnemyProjectilePositions(std::vector<engine::Vector2>& positions) const;
    size_t QueuedCount(std::string_view templatePath) const;
    size_t QueuedExplosions() const { return m_AllExplosionsPool.size(); }

    /// Authored template paths.
    std::string DefaulPlayerProjectile;
    std::string DefaultExplosion;
    /// Authored: projectiles in flight at most.
    size_t LiveProjectileCap = DEFAULT_LIVE_PROJECTILE_CAP;

private:
    // Lets the queues be found by a template path without building a string.
    struct TemplateKeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>{}(key); }
    };
    using ProjectileQueue = std::deque<engine::Ref<Projectile>>;

    engine::SceneObject* MakeCopy(std::string_view templatePath);
    ProjectileQueue& QueueOf(std::string_view templateKey);
    void AddLive(Projectile& projectile);
    /// Drops the slots of returned and destroyed projectiles; never during the walk.
    void CompactLive();

    static inline engine::Ref<ProjectilesPool> s_instance;
    std::unordered_map<std::string, ProjectileQueue, TemplateKeyHash, std::equal_to<>> m_AllProjectilesPool;
    std::deque<engine::Ref<PlayerExplosion>> m_AllExplosionsPool;
    std::vector<engine::Ref<Projectile>> m_LiveProjectiles;
    std::unordered_map<engine::Ref<Projectile>, size_t> m_liveSlots;
    engine::Ref<engine::Scene> m_cacheScene;
    bool m_walking = false;
    bool m_capReported = false;
};
