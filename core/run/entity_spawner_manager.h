#pragma once

#include <vector>

#include "core/framework/behaviour_base.h"
#include "core/run/unit_kind.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"

namespace engine {
class Transform;
}

class Entity;
class Structure;

/// Places the run's entities, keeps the lists of the live ones and ticks them. For now it keeps and ticks the
/// enemies that others register; spawning comes with the waves.
class EntitySpawnerManager final : public BehaviourBase {
public:
    void OnUpdate() override;
    void OnFixedUpdate() override;

    /// Lists a live enemy (once) until its death animation has ended.
    void AddEnemy(Entity& enemy);

    /// The live enemies, then the live bosses; dead ones whose death animation has not ended are included. The
    /// same list on every call: read it at once.
    const std::vector<Entity*>& GetllAllEnemies();
    /// How many of `GetllAllEnemies` are still alive (what "living_enemy" stat links follow).
    int LivingEnemyCount();
    /// The placement of a random live enemy other than `exclude`; none when there is no enemy, or when there is
    /// one and an `exclude` is given. Bosses are not candidates.
    engine::Transform* GetRandEnemy(const engine::Transform* exclude);

    std::vector<engine::Ref<Entity>> Enemies;
    std::vector<engine::Ref<Entity>> Bosses;
    std::vector<engine::Ref<Structure>> StructuresList;
    /// Raised once per newly created entity object, with its kind.
    engine::Event<Entity&, UnitKind> OnEntitySpawn;

private:
    void OnEnemyDeathAnimationFinished(Entity& enemy);

    std::vector<Entity*> m_allEnemiesBuffer;
    std::vector<Entity*> m_ticking;
};
