#pragma once

#include <memory>
#include <string>

#include "combat/enemies/attack_behavior.h"
#include "engine/core/event.h"
#include "engine/core/vector2.h"

struct MonsterSettings;
struct UnitStats;

/// Calls further enemies into the arena, wherever the player is: at the unit, around it or anywhere on the map.
class SpawningAttackBehavior : public AttackBehavior {
public:
    /// Hands its spawn requests to the enemy it belongs to.
    void Start() override;
    void Init(Unit& unit) override;
    /// No range check: the countdown alone starts the wind-up.
    void OnFixUpdate() override;
    void AnimationFinished(const std::string& stateName) override;
    /// Asks for `nbToSpawn` enemies named `EnemyToSpawnName`; an unknown name is logged and spawns nothing.
    void Shoot() override;

    float Countdown() const { return m_countdown; }

    /// The name of the monster to spawn, as the content names it.
    std::string EnemyToSpawnName;
    float coolDown = 60.0f;
    int maxCDRandomization = 10;
    float attackAnimSpeed = 1.0f;
    int nbToSpawn = 1;
    bool spawnAtRandomPos = false;
    /// −1 spawns at the unit's position; otherwise the side of the square around the unit.
    int spawnInRadiusAroundUnit = -1;

    /// Each spawn: the stats of the monster and where it appears.
    engine::Event<const std::shared_ptr<UnitStats>&, engine::Vector2> OnSpawnEnemy;

private:
    const MonsterSettings* Monster();
    engine::Vector2 SpawnPosition() const;

    float m_countdown = 0.0f;
    std::shared_ptr<MonsterSettings> m_monster;
};
