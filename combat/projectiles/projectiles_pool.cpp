/*
 * Hands out projectiles and explosions, reusing returned ones before making copies, and ticks the
 * projectiles in flight. A projectile in flight has an entry in m_LiveProjectiles and its index in
 * m_liveSlots; returning it empties the entry, drops the index and queues it under its template
 * key. The two containers must change together, and entries may move only while m_walking is
 * false. Explosions use a plain queue, with no cap and no ticking here.
 */
#include "combat/projectiles/projectiles_pool.h"

#include "combat/projectiles/enemy_projectile.h"
#include "combat/projectiles/player_explosion.h"
#include "combat/projectiles/projectile.h"
#include "core/framework/scene_instance.h"
#include "core/run/game_manager.h"
#include "engine/core/engine.h"
#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/templates.h"
#include "engine/core/transform.h"

ProjectilesPool* ProjectilesPool::Instance() {
    return FindSceneInstance(s_instance);
}

void ProjectilesPool::CreateCache() {
    // Without a match the cache scene is left unset, and MakeCopy then leaves new objects in the
    // scene they were created in.
    if (GameManager* match = GameManager::Instance()) m_cacheScene = match->CreateCacheScene(CACHE_SCENE);
}

engine::SceneObject* ProjectilesPool::MakeCopy(std::string_view templatePath) {
    engine::SceneObject* copy = engine::Instantiate(templatePath);
    if (copy == nullptr) return nullptr;
    if (engine::Scene* cache = m_cacheScene.Get()) engine::SceneManager::Get().MoveObjectToScene(*copy, *cache);
    return copy;
}

ProjectilesPool::ProjectileQueue& ProjectilesPool::QueueOf(std::string_view templateKey) {
    auto found = m_AllProjectilesPool.find(templateKey);
    if (found != m_AllProjectilesPool.end()) return found->second;
    // The returned reference stays valid when other keys are added, as an unordered_map does not
    // move its elements on a rehash.
    return m_AllProjectilesPool.emplace(std::string(templateKey), ProjectileQueue{}).first->second;
}

Projectile* ProjectilesPool::DequeueProjectile(std::string_view templatePath) {
    // Projectiles destroyed in flight still hold their slots until a walk drops them; they take no room.
    if (LiveCount() >= LiveProjectileCap && !m_walking) CompactLive();
    if (LiveCount() >= LiveProjectileCap) {
        // The flag is not reset, so a long fight at the cap does not fill the log.
        if (!m_capReported) {
            engine::Log::Warning("{}: {} projectiles are in flight, the most there may be; shots fire fewer", Name(),
                                 LiveProjectileCap);
            m_capReported = true;
        }
        return nullptr;
    }
    std::string_view key = templatePath.empty() ? std::string_view(DefaulPlayerProjectile) : templatePath;
    ProjectileQueue& queue = QueueOf(key);
    while (!queue.empty()) {
        Projectile* pooled = queue.front().Get();
        queue.pop_front();
        // A queued object may have been destroyed since, for example with its cache scene; its
        // reference then reads null and is skipped.
        if (pooled == nullptr) continue;
        AddLive(*pooled);
        return pooled;
    }
    engine::SceneObject* copy = MakeCopy(key);
    if (copy == nullptr) return nullptr;
    auto* projectile = copy->GetComponent<Projectile>();
    if (projectile == nullptr) {
        engine::Log::Error("projectile template '{}' has no projectile on its root", key);
        // The useless copy is removed, or each failed shot would leave one more object in the
        // scene.
        engine::Destroy(*copy);
        return nullptr;
    }
    // Set before the projectile leaves the pool, so a return finds the right queue even if
    // InitData was never called.
    projectile->SetTemplateKey(std::string(key));
    AddLive(*projectile);
    return projectile;
}

void ProjectilesPool::AddLive(Projectile& projectile) {
    // Returned slots pile up while no walk runs (caches unloaded); drop them once they outnumber the live ones.
    if (!m_walking && m_LiveProjectiles.size() > 2 * m_liveSlots.size() + 16) CompactLive();
    // The size before the append is the index the new entry will get, so this line must come
    // first.
    m_liveSlots[engine::Ref<Projectile>(projectile)] = m_LiveProjectiles.size();
    m_LiveProjectiles.emplace_back(projectile);
}

void ProjectilesPool::EnqueueProjectile(Projectile& projectile) {
    auto slot = m_liveSlots.find(engine::Ref<Projectile>(projectile));
    // Only projectiles handed out here come back (orbiting ones never left their arm).
    if (slot == m_liveSlots.end()) return;
    // Emptied, not erased: erasing would shift later entries, making their stored indices wrong
    // and disturbing a walk in progress.
    m_LiveProjectiles[slot->second].Reset();
    m_liveSlots.erase(slot);
    QueueOf(projectile.TemplateKey()).emplace_back(projectile);
}

void ProjectilesPool::CompactLive() {
    // Packs the list in place and in order: A, empty, B, C becomes A, B, C with indices 0, 1, 2.
    // The write position never passes the read position, so no unread entry is overwritten.
    size_t kept = 0;
    for (engine::Ref<Projectile>& entry : m_LiveProjectiles) {
        if (entry.Get() == nullptr) {
            // A projectile destroyed in flight never came back; forget its slot.
            m_liveSlots.erase(entry);
            continue;
        }
        m_liveSlots[entry] = kept;
        m_LiveProjectiles[kept++] = entry;
    }
    m_LiveProjectiles.resize(kept);
}

PlayerExplosion* ProjectilesPool::DequeueExplosion() {
    while (!m_AllExplosionsPool.empty()) {
        PlayerExplosion* pooled = m_AllExplosionsPool.front().Get();
        m_AllExplosionsPool.pop_front();
        if (pooled == nullptr) continue;
        // Activation is what makes the explosion play its sound, switch on its hit box and start
        // its return.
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
    // There is no check for duplicates as there is for projectiles: an explosion queued twice
    // would be handed out twice, so it must be queued once per activation.
    m_AllExplosionsPool.emplace_back(explosion);
}

void ProjectilesPool::OnUpdate() {
    GameManager* match = GameManager::Instance();
    // No projectile moves without a match or once the cache scenes are unloaded.
    if (match == nullptr || match->UnloadAllCacheSceneOK()) return;
    // Backwards, so that projectiles handed out during the walk wait for the next frame; a projectile that returns
    // itself only empties its slot.
    m_walking = true;
    // Walks by index, not by iterator, because a tick may launch new projectiles and the append
    // can reallocate the vector.
    for (size_t i = m_LiveProjectiles.size(); i-- > 0;) {
        // The engine does not tick these: one that throws must neither end the walk nor leave it open.
        if (Projectile* projectile = m_LiveProjectiles[i].Get())
            engine::Guarded(projectile->Name(), "OnUpdate", [projectile] { projectile->OnUpdate(); });
    }
    m_walking = false;
    // Only after the flag is cleared may entries move; this drops those emptied during the walk.
    CompactLive();
}

void ProjectilesPool::ClearCache() {
    // Forgets the objects without destroying them. Projectiles still in flight are no longer
    // ticked, and EnqueueProjectile ignores them if they return.
    m_AllExplosionsPool.clear();
    m_AllProjectilesPool.clear();
    m_LiveProjectiles.clear();
    m_liveSlots.clear();
}

void ProjectilesPool::AppendEnemyProjectilePositions(std::vector<engine::Vector2>& positions) const {
    for (const engine::Ref<Projectile>& entry : m_LiveProjectiles) {
        // Emptied entries read null, and the cast passes null through, so they are skipped along
        // with other kinds of projectile.
        const auto* shot = dynamic_cast<const EnemyProjectile*>(entry.Get());
        if (shot && shot->IsActiveAndEnabled() && !shot->IsBeingDisabled())
            positions.push_back(shot->GetTransform().Position());
    }
}

size_t ProjectilesPool::QueuedCount(std::string_view templatePath) const {
    // Looked up with find, not QueueOf, so asking about an unknown template adds no queue. The
    // count includes queued references whose object has since been destroyed.
    auto found = m_AllProjectilesPool.find(templatePath);
    return found == m_AllProjectilesPool.end() ? 0 : found->second.size();
}
