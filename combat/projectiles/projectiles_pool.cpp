#include "combat/projectiles/projectiles_pool.h"

#include <algorithm>

#include "combat/projectiles/player_explosion.h"
#include "combat/projectiles/projectile.h"
#include "core/framework/scene_instance.h"
#include "core/run/game_manager.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/templates.h"

ProjectilesPool* ProjectilesPool::Instance() {
    return FindSceneInstance(s_instance);
}

void ProjectilesPool::CreateCache() {
    if (GameManager* match = GameManager::Instance()) m_cacheScene = match->CreateCacheScene(CACHE_SCENE);
}

engine::SceneObject* ProjectilesPool::MakeCopy(std::string_view templatePath) {
    engine::SceneObject* copy = engine::Instantiate(templatePath);
    if (copy == nullptr) return nullptr;
    if (engine::Scene* cache = m_cacheScene.Get()) engine::SceneManager::Get().MoveObjectToScene(*copy, *cache);
    return copy;
}

Projectile* ProjectilesPool::DequeueProjectile(std::string_view templatePath) {
    std::string key(templatePath.empty() ? std::string_view(DefaulPlayerProjectile) : templatePath);
    auto& queue = m_AllProjectilesPool[key];
    while (!queue.empty()) {
        Projectile* pooled = queue.front().Get();
        queue.pop_front();
        if (pooled == nullptr) continue;
        m_LiveProjectiles.emplace_back(*pooled);
        return pooled;
    }
    engine::SceneObject* copy = MakeCopy(key);
    if (copy == nullptr) return nullptr;
    auto* projectile = copy->GetComponent<Projectile>();
    if (projectile == nullptr) {
        engine::Log::Error("projectile template '{}' has no projectile on its root", key);
        engine::Destroy(*copy);
        return nullptr;
    }
    projectile->SetTemplateKey(key);
    m_LiveProjectiles.emplace_back(*projectile);
    return projectile;
}

void ProjectilesPool::EnqueueProjectile(Projectile& projectile) {
    auto live = std::find_if(m_LiveProjectiles.begin(), m_LiveProjectiles.end(),
                             [&](const engine::Ref<Projectile>& entry) { return entry.Get() == &projectile; });
    // Only projectiles handed out here come back (orbiting ones never left their arm).
    if (live == m_LiveProjectiles.end()) return;
    m_LiveProjectiles.erase(live);
    m_AllProjectilesPool[projectile.TemplateKey()].emplace_back(projectile);
}

PlayerExplosion* ProjectilesPool::DequeueExplosion() {
    while (!m_AllExplosionsPool.empty()) {
        PlayerExplosion* pooled = m_AllExplosionsPool.front().Get();
        m_AllExplosionsPool.pop_front();
        if (pooled == nullptr) continue;
        pooled->GetSceneObject().SetActive(true);
        return pooled;
    }
    engine::SceneObject* copy = MakeCopy(DefaultExplosion);
    if (copy == nullptr) return nullptr;
    auto* explosion = copy->GetComponent<PlayerExplosion>();
    if (explosion == nullptr) {
        engine::Log::Error("explosion template '{}' has no explosion on its root", DefaultExplosion);
        engine::Destroy(*copy);
    }
    return explosion;
}

void ProjectilesPool::EnqueueExplosion(PlayerExplosion& explosion) {
    m_AllExplosionsPool.emplace_back(explosion);
}

void ProjectilesPool::OnUpdate() {
    GameManager* match = GameManager::Instance();
    if (match == nullptr || match->UnloadAllCacheSceneOK()) return;
    // Backwards, so a projectile that returns itself during its update leaves the walk intact.
    for (size_t i = m_LiveProjectiles.size(); i-- > 0;) {
        if (i >= m_LiveProjectiles.size()) continue;
        if (Projectile* projectile = m_LiveProjectiles[i].Get()) {
            projectile->OnUpdate();
        } else {
            m_LiveProjectiles.erase(m_LiveProjectiles.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

void ProjectilesPool::ClearCache() {
    m_AllExplosionsPool.clear();
    m_AllProjectilesPool.clear();
    m_LiveProjectiles.clear();
}

size_t ProjectilesPool::QueuedCount(std::string_view templatePath) const {
    auto found = m_AllProjectilesPool.find(templatePath);
    return found == m_AllProjectilesPool.end() ? 0 : found->second.size();
}
