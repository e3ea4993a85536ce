#pragma once

#include <memory>
#include <string>

#include "combat/enemies/monster_controller.h"

struct MonsterSettings;

/// An enemy that bursts into three others when it is killed (not when the wave's clean-up removes it).
class SpawnerEnemy final : public MonsterController {
public:
    static constexpr int SPAWN_COUNT = 3;
    /// Side of the square around the spawner the new enemies appear in, and their margin to the map's border.
    static constexpr float SPAWN_AREA_SIZE = 200.0f;
    static constexpr int SPAWN_MARGIN = 64;

    void Die(Unit* killer, engine::Vector2 push, bool cleanUp) override;

    /// `Name` of the monster it spawns.
    std::string EnemyToSpawnName;

private:
    /// The monster named `EnemyToSpawnName`, looked up once; null (logged) when the content has none.
    const MonsterSettings* EnemyToSpawn();

    std::shared_ptr<const MonsterSettings> m_enemyToSpawn;
};
