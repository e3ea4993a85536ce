#include "core/run/entity_spawner_manager.h"

#include <algorithm>

#include "core/framework/game_utils.h"
#include "core/units/entity.h"

void EntitySpawnerManager::AddEnemy(Entity& enemy) {
    // Listed twice, an enemy would be drawn "again" forever when it is the one to exclude.
    if (std::any_of(Enemies.begin(), Enemies.end(), [&](const engine::Ref<Entity>& e) { return e.Get() == &enemy; })) {
        return;
    }
    Enemies.emplace_back(enemy);
    enemy.AddDeadAction(*this, &EntitySpawnerManager::OnEnemyDeathAnimationFinished);
}

void EntitySpawnerManager::OnEnemyDeathAnimationFinished(Entity& enemy) {
    enemy.RemoveDeadAction(*this, &EntitySpawnerManager::OnEnemyDeathAnimationFinished);
    std::erase_if(Enemies, [&](const engine::Ref<Entity>& e) { return e.Get() == &enemy; });
}

void EntitySpawnerManager::OnUpdate() {
    // A copy: an entity's update may ask for the list again.
    m_ticking = GetllAllEnemies();
    for (Entity* entity : m_ticking)
        entity->OnUpdate();
}

void EntitySpawnerManager::OnFixedUpdate() {
    m_ticking = GetllAllEnemies();
    for (Entity* entity : m_ticking)
        entity->OnFixUpdate();
}

const std::vector<Entity*>& EntitySpawnerManager::GetllAllEnemies() {
    m_allEnemiesBuffer.clear();
    for (const auto* list : {&Enemies, &Bosses}) {
        for (const engine::Ref<Entity>& entry : *list) {
            if (Entity* entity = entry.Get()) m_allEnemiesBuffer.push_back(entity);
        }
    }
    return m_allEnemiesBuffer;
}

int EntitySpawnerManager::LivingEnemyCount() {
    return static_cast<int>(
        std::ranges::count_if(GetllAllEnemies(), [](const Entity* entity) { return !entity->IsDead; }));
}

engine::Transform* EntitySpawnerManager::GetRandEnemy(const engine::Transform* exclude) {
    std::erase_if(Enemies, [](const engine::Ref<Entity>& e) { return e.Get() == nullptr; });
    if (Enemies.empty() || (Enemies.size() == 1 && exclude != nullptr)) return nullptr;
    while (true) {
        engine::Transform& placement = GameUtils::RandomElement(Enemies).Get()->GetTransform();
        if (&placement != exclude) return &placement;
    }
}
