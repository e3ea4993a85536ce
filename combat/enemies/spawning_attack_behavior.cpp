/*
 * Runs a spawn attack on a timer. The countdown falls in the fixed update, reaching zero starts
 * the attack animation, and the end of that animation draws the next countdown; Busy holds the
 * countdown still in between. Shoot raises one event per enemy, which Start has connected to the
 * monster above.
 */
#include "combat/enemies/spawning_attack_behavior.h"

#include "combat/enemies/monster_controller.h"
#include "core/content/game_data.h"
#include "core/framework/game_utils.h"
#include "core/units/find_in_parents.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"

namespace {

// Spawned enemies keep this far from the map's border.
constexpr int SPAWN_MARGIN = 64;
constexpr int AT_UNIT = -1;

}  // namespace

void SpawningAttackBehavior::Start() {
    MonsterController* monster = FindInParents<MonsterController>(GetSceneObject());
    if (!monster) {
        engine::Log::Error("{}: not under an enemy; its spawns go nowhere", Name());
        return;
    }
    OnSpawnEnemy.Add(*monster, &MonsterController::OnAttackBehaviorWantedToSpawnAnEnemy);
}

void SpawningAttackBehavior::Init(Unit& unit) {
    AttackBehavior::Init(unit);
    Busy = false;
    // The first attack waits for a drawn cooldown too.
    m_countdown = DrawCooldown(coolDown, maxCDRandomization);
}

void SpawningAttackBehavior::OnFixUpdate() {
    if (Busy) return;
    m_countdown = RunDown(m_countdown);
    if (m_countdown > 0.0f) return;
    StartAttackAnimation(attackAnimSpeed);
    Busy = true;
}

void SpawningAttackBehavior::AnimationFinished(const std::string& stateName) {
    // Only an attack state may release Busy; reacting to another animation would restart the
    // cooldown in mid-attack.
    if (!IsAttackState(stateName)) return;
    m_countdown = DrawCooldown(coolDown, maxCDRandomization);
    Busy = false;
}

void SpawningAttackBehavior::Shoot() {
    const MonsterSettings* monster = Monster();
    if (!monster) {
        engine::Log::Error("{}: no monster named '{}' to spawn", Name(), EnemyToSpawnName);
        return;
    }
    // The position is worked out per enemy, so random placements can differ within one call; a
    // count of zero or less raises nothing.
    for (int i = 0; i < nbToSpawn; ++i)
        OnSpawnEnemy.Raise(monster->Settings, SpawnPosition());
}

const MonsterSettings* SpawningAttackBehavior::Monster() {
    if (!m_monster) {
        if (const GameData* data = GameData::Instance()) m_monster = data->FindMonster(EnemyToSpawnName);
    }
    return m_monster.get();
}

engine::Vector2 SpawningAttackBehavior::SpawnPosition() const {
    // The whole-map choice wins over the radius, which is then not looked at.
    if (spawnAtRandomPos) return GameUtils::RandomMapPosition(SPAWN_MARGIN);
    const engine::Vector2 position = UnitPosition();
    if (spawnInRadiusAroundUnit == AT_UNIT) return position;
    return GameUtils::RandomPositionNear(position, static_cast<float>(spawnInRadiusAroundUnit), SPAWN_MARGIN);
}
