/*
 * Turns one kill into several new enemies: the base death runs first, then the monster to spawn is
 * resolved by name and its stats go to the inherited spawn handler with a random nearby position
 * for each. The resolved monster is kept, so changing the name after a successful lookup has no
 * effect.
 */
#include "combat/enemies/spawner_enemy.h"

#include "core/content/game_data.h"
#include "core/content/monster_settings.h"
#include "core/framework/game_utils.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"

void SpawnerEnemy::Die(Unit* killer, engine::Vector2 push, bool cleanUp) {
    // A second death report of the same life must not spawn again.
    const bool wasDead = IsDead;
    MonsterController::Die(killer, push, cleanUp);
    if (wasDead || cleanUp) return;
    const MonsterSettings* spawned = EnemyToSpawn();
    if (!spawned) return;
    const engine::Vector2 centre = GetTransform().Position();
    for (int i = 0; i < SPAWN_COUNT; ++i) {
        OnAttackBehaviorWantedToSpawnAnEnemy(spawned->Settings,
                                             GameUtils::RandomPositionNear(centre, SPAWN_AREA_SIZE, SPAWN_MARGIN));
    }
}

const MonsterSettings* SpawnerEnemy::EnemyToSpawn() {
    if (m_enemyToSpawn) return m_enemyToSpawn.get();
    const GameData* data = GameData::Instance();
    // A failed lookup leaves the pointer null, so the next call searches and logs again.
    if (data) m_enemyToSpawn = data->FindMonster(EnemyToSpawnName);
    if (!m_enemyToSpawn) engine::Log::Error("{}: no monster named \"{}\" to spawn", Name(), EnemyToSpawnName);
    return m_enemyToSpawn.get();
}
