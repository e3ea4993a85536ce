#pragma once

#include <memory>
#include <string>
#include <vector>

#include "combat/effects/structure_effect.h"
#include "combat/hit/hurt_box.h"
#include "combat/structures/structure.h"
#include "combat/weapons/ranged_weapon_stats.h"
#include "core/content/game_difficulty_settings.h"
#include "core/content/unit_stats.h"
#include "core/content/wave_group_data.h"
#include "core/framework/game_layers.h"
#include "core/framework/update_manager.h"
#include "core/run/entity_birth.h"
#include "core/run/entity_spawner_manager.h"
#include "core/run/game_manager.h"
#include "core/run/ui_match_infor.h"
#include "engine/core/templates.h"
#include "scenes/game_level/spawner_templates.h"
#include "tests/core/units/unit_fixture.h"

namespace test {

/// A unit that remembers the clean-up flag of every `Die` it gets.
class DieProbe : public Unit {
public:
    void Die(Unit* killer, engine::Vector2 push, bool cleanUp) override {
        cleanUps.push_back(cleanUp);
        Unit::Die(killer, push, cleanUp);
    }

    std::vector<bool> cleanUps;
};

/// Units (see `UnitTest`) in a playing match with its controller, the spawner (with the game's birth marker), the
/// wave timer (a 60 s wave, at most 100 enemies) and the dispatcher. Two unit templates built like the game's
/// units (`DieProbe` on the enemy layer) and a structure template are registered; `Stats` gives records for them.
class SpawnerTest : public UnitTest {
protected:
    static constexpr const char* UNIT = "Test/Unit";
    static constexpr const char* OTHER_UNIT = "Test/OtherUnit";
    static constexpr const char* STRUCTURE = "Test/Structure";
    static constexpr int WAVE_SECONDS = 60;

    SpawnerTest() {
        GameLayers::Setup();
        engine::TemplateRegistry& templates = engine.Templates();
        SpawnerTemplates::Register(templates);
        auto animations = controller;
        auto buildUnit = [animations](engine::SceneObject& root) { BuildUnit(root, animations); };
        templates.Register(UNIT, buildUnit);
        templates.Register(OTHER_UNIT, buildUnit);
        templates.Register(STRUCTURE, [animations](engine::SceneObject& root) {
            root.CreateChild("Visual").CreateChild("Body").AddComponent<engine::Animator>().SetController(animations);
            root.AddComponent<Structure>();
        });
        Create("UpdateManager").AddComponent<UpdateManager>();
        engine::SceneObject& managers = Create("GameManager");
        match = &managers.AddComponent<GameManager>();
        spawner = &managers.AddComponent<EntitySpawnerManager>();
        timer = &managers.AddComponent<UIMatchInfor>();
        match->EntitySpawnerManager = *spawner;
        SpawnerTemplates::Configure(*spawner);
        spawner->MapSize = MAP_SIZE;
        GameDifficultySettings settings;
        settings.LevelTime = {WAVE_SECONDS};
        settings.MaxEnemies = 100;
        timer->InitData(settings, 0);
        GameManager::SetMatchState(MatchState::Playing);
    }

    /// Stats of a unit spawned from `templatePath`.
    static std::shared_ptr<UnitStats> Stats(const char* templatePath = UNIT) {
        auto stats = std::make_shared<UnitStats>();
        stats->TemplatePath = templatePath;
        stats->Speed = 0;
        return stats;
    }

    static std::shared_ptr<StructureEffect> StructureRecord(int spawnCooldown, int count) {
        auto effect = std::make_shared<StructureEffect>();
        effect->Key = "structures";
        effect->Template = STRUCTURE;
        effect->Stats = std::make_shared<RangedWeaponStats>();
        effect->SpawnCooldown = spawnCooldown;
        effect->value = count;
        return effect;
    }

    static SpawnRequest Request(UnitKind kind, engine::Vector2 position, SpawnRequest::Payload data) {
        SpawnRequest request(kind, position);
        request.SetData(std::move(data));
        return request;
    }

    /// A group of one entry of `count` units of `kind` made from `stats`.
    static WaveGroupData Group(std::shared_ptr<UnitStats> stats, int count = 1, UnitKind kind = UnitKind::ENEMY) {
        WaveUnitData unit;
        unit.UnitType = kind;
        unit.min_number = unit.max_number = count;
        unit.UnitData = std::make_shared<MonsterSettings>();
        unit.UnitData->Settings = std::move(stats);
        WaveGroupData group;
        group.wave_units_data = {unit};
        return group;
    }

    /// Steps until the markers started now have ended (a marker lasts 60 ticks).
    void FinishBirths() { Step(62); }

    /// Steps until the death animations started now have ended.
    void FinishDeaths() { Step(static_cast<int>(DEATH_LENGTH * 60.0f) + 5); }

    int Living(const std::vector<engine::Ref<Entity>>& list) const {
        int living = 0;
        for (const auto& entry : list)
            living += entry.Get() && !entry.Get()->IsDead ? 1 : 0;
        return living;
    }

    GameManager* match = nullptr;
    EntitySpawnerManager* spawner = nullptr;
    UIMatchInfor* timer = nullptr;

private:
    static void BuildUnit(engine::SceneObject& root, const std::shared_ptr<engine::AnimatorController>& animations) {
        root.SetLayer(GameLayers::Layer(GameLayers::ENEMY));
        root.AddComponent<engine::Rigidbody2D>().SetFixedRotation(true);
        root.AddComponent<engine::CircleCollider2D>(BODY_RADIUS);
        engine::SceneObject& body = root.CreateChild("Visual").CreateChild("Body");
        body.AddComponent<engine::SpriteRenderer>().SetSprite(engine::SpriteLibrary::Load("shapes/enemy_chaser"));
        body.AddComponent<engine::Animator>().SetController(animations);
        engine::SceneObject& hurt = root.CreateChild("HurtBox");
        hurt.SetLayer(GameLayers::Layer(GameLayers::ENEMY));
        hurt.AddComponent<engine::CircleCollider2D>(HURT_RADIUS).SetTrigger(true);
        hurt.AddComponent<HurtBox>();
        root.AddComponent<DieProbe>();
    }
};

}  // namespace test
