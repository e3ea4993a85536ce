#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/framework/behaviour_base.h"
#include "engine/core/ref.h"

namespace engine {
class Scene;
}

class PlayerExplosion;
class Projectile;

/// The scene's one pool of projectiles (by template) and explosions (one template). Ticks every projectile in
/// flight. Its objects live in the cache scene "ProjectilesScene", which goes away with everything in it when the
/// shop opens, so each wave starts with empty queues.
class ProjectilesPool final : public BehaviourBase {
public:
    static constexpr const char* CACHE_SCENE = "ProjectilesScene";

    /// The pool found in the loaded scenes on first use, and again once the kept one is gone.
    static ProjectilesPool* Instance();

    void OnUpdate() override;

    void CreateCache();
    /// A projectile of the template (the default one for an empty path), listed as in flight and not yet
    /// initialised; null (logged) when the template makes no projectile.
    Projectile* DequeueProjectile(std::string_view templatePath);
    void EnqueueProjectile(Projectile& projectile);
    /// An explosion, already active.
    PlayerExplosion* DequeueExplosion();
    void EnqueueExplosion(PlayerExplosion& explosion);
    void ClearCache();

    size_t LiveCount() const { return m_LiveProjectiles.size(); }
    size_t QueuedCount(std::string_view templatePath) const;
    size_t QueuedExplosions() const { return m_AllExplosionsPool.size(); }

    /// Authored template paths.
    std::string DefaulPlayerProjectile;
    std::string DefaultExplosion;

private:
    engine::SceneObject* MakeCopy(std::string_view templatePath);

    static inline engine::Ref<ProjectilesPool> s_instance;
    std::map<std::string, std::deque<engine::Ref<Projectile>>, std::less<>> m_AllProjectilesPool;
    std::deque<engine::Ref<PlayerExplosion>> m_AllExplosionsPool;
    std::vector<engine::Ref<Projectile>> m_LiveProjectiles;
    engine::Ref<engine::Scene> m_cacheScene;
};
