#pragma once

#include <memory>
#include <string>
#include <vector>

#include "combat/enemies/behavior.h"
#include "combat/enemies/monster_controller.h"
#include "core/content/game_data.h"
#include "core/content/monster_settings.h"
#include "core/content/unit_stats.h"
#include "core/framework/game_layers.h"
#include "engine/core/time.h"
#include "scenes/game_level/enemy_templates.h"
#include "tests/combat/projectiles/projectile_fixture.h"

namespace test {

/// Projectiles (see `ProjectileTest`) plus the game's enemy templates, a target standing in for the player, a
/// content with the monster "Hatchling", and fixed steps of one frame. Enemies are built with the game's own
/// builder and aimed at the target.
class EnemyTest : public ProjectileTest {
protected:
    static constexpr const char* HATCHLING = "Hatchling";

    EnemyTest() {
        GameLayers::Setup();
        EnemyTemplates::Register(engine.Templates());
        engine::Time::setFixedDeltaTime(FRAME);
        target = &Create("Target").GetTransform();
        auto hatchling = std::make_shared<MonsterSettings>();
        hatchling->Name = HATCHLING;
        hatchling->Settings->TemplatePath = EnemyTemplates::HATCHLING;
        GameData::Instance()->AllMonsters.push_back(hatchling);
    }

    /// Stats of 100 health, speed 300 and damage 4, with no randomness.
    static std::shared_ptr<UnitStats> PlainStats() {
        auto stats = std::make_shared<UnitStats>();
        stats->Health = 100;
        stats->HealthIncreaseEachWave = 0.0f;
        stats->Speed = 300;
        stats->Damage = 4;
        stats->DamageIncreaseEachWave = 0.0f;
        return stats;
    }

    /// An enemy of `description` at `at`, woken, aimed at the target and spawned with `PlainStats`.
    template <class Controller = MonsterController>
    Controller& Spawn(const EnemyDescription<Controller>& description, engine::Vector2 at = {}) {
        engine::Lifecycle& lifecycle = engine.GetLifecycle();
        lifecycle.BeginBatch();
        engine::SceneObject& root = Create("Enemy");
        root.GetTransform().SetPosition(at);
        Controller& enemy = EnemyTemplates::Build(root, description);
        lifecycle.EndBatch();
        return Prepare(enemy);
    }

    /// An enemy of the registered template `path`, prepared like `Spawn`.
    template <class Controller = MonsterController>
    Controller& Instantiate(const char* path, engine::Vector2 at = {}) {
        engine::SceneObject* object = engine::Instantiate(path);
        EXPECT_NE(object, nullptr) << path;
        object->GetTransform().SetPosition(at);
        return Prepare(*object->GetComponent<Controller>());
    }

    template <class Controller>
    Controller& Prepare(Controller& enemy) {
        std::vector<Behavior*> behaviours;
        enemy.GetSceneObject().GetComponentsInChildren(behaviours, true);
        for (Behavior* behaviour : behaviours)
            behaviour->SetTarget(target);
        enemy.Stats = PlainStats();
        enemy.Init();
        return enemy;
    }

    /// What the spawner does each frame for every enemy, then the frame itself.
    void Tick(Unit& enemy, int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            enemy.OnFixUpdate();
            enemy.OnUpdate();
            Step();
        }
    }

    engine::Transform* target = nullptr;
};

}  // namespace test
