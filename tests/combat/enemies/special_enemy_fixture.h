#pragma once

#include <memory>
#include <string>

#include "combat/enemies/attack_behavior.h"
#include "combat/enemies/movement_behavior.h"
#include "combat/enemies/shooting_attack_behavior.h"
#include "core/content/unit_stats.h"
#include "engine/core/scene_object.h"
#include "scenes/game_level/enemy_description.h"
#include "scenes/game_level/enemy_templates.h"
#include "tests/combat/enemies/enemy_fixture.h"

namespace test {

/// An attack that counts what its enemy hands it.
class ProbeAttack : public AttackBehavior {
public:
    void Init(Unit& unit) override {
        Behavior::Init(unit);
        ++inits;
    }
    void Shoot() override { ++shots; }

    int inits = 0;
    int shots = 0;
};

/// A volley that counts its shots instead of firing.
class ProbeShooting : public ShootingAttackBehavior {
public:
    void Shoot() override { ++shots; }

    int shots = 0;
};

/// A movement that counts its bindings and always wants to go right.
class ProbeMovement : public MovementBehavior {
public:
    void Init(Unit& unit) override {
        Behavior::Init(unit);
        ++inits;
    }
    engine::Vector2 GetMovement() override { return {1.0f, 0.0f}; }

    int inits = 0;
};

/// Enemies (see `EnemyTest`) of any controller class, built with the game's builder: the common body, then
/// whatever parts the test adds, in that order.
class SpecialEnemyTest : public EnemyTest {
protected:
    /// Numbers that stay as they are at every wave.
    static UnitStats FlatStats(int health = 100, int speed = 200) {
        UnitStats stats;
        stats.Health = health;
        stats.HealthIncreaseEachWave = 0.0f;
        stats.Speed = speed;
        stats.Damage = 2;
        stats.DamageIncreaseEachWave = 0.0f;
        return stats;
    }

    /// `parts`(root, enemy) adds the enemy's children and links them before the whole tree wakes; then `Init`.
    template <class M, class Parts>
    M& MakeEnemy(Parts parts, const UnitStats& stats = FlatStats(), std::string name = "Enemy",
                 engine::Vector2 position = {}) {
        EnemyDescription<M> description;
        description.sprite = "monster_chaser";
        description.configure = [&parts](engine::SceneObject& root, M& enemy) { parts(root, enemy); };
        engine::Lifecycle& lifecycle = engine.GetLifecycle();
        lifecycle.BeginBatch();
        engine::SceneObject& root = Create(std::move(name));
        root.GetTransform().SetPosition(position);
        M& enemy = EnemyTemplates::Build(root, description);
        lifecycle.EndBatch();
        enemy.Stats = std::make_shared<UnitStats>(stats);
        enemy.Init();
        return enemy;
    }

    template <class M>
    M& MakeEnemy(const UnitStats& stats = FlatStats(), std::string name = "Enemy", engine::Vector2 position = {}) {
        return MakeEnemy<M>([](engine::SceneObject&, M&) {}, stats, std::move(name), position);
    }

    /// A child holding one component of type C.
    template <class C>
    static C& AddPart(engine::SceneObject& root, std::string name) {
        return root.CreateChild(std::move(name)).AddComponent<C>();
    }
};

}  // namespace test
