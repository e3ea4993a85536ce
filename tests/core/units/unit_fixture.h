#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "combat/hit/hit_box.h"
#include "combat/hit/hurt_box.h"
#include "core/audio/audio_manager.h"
#include "core/content/game_data.h"
#include "core/content/unit_stats.h"
#include "core/run/map_mananger.h"
#include "core/units/unit.h"
#include "engine/core/engine.h"
#include "engine/core/transform.h"
#include "engine/io/resources.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/animator.h"
#include "engine/render/animator_controller.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "scenes/game_level/effect_templates.h"
#include "tests/core/run/run_fixture.h"
#include "tests/support/scripted_random.h"

namespace test {

/// A unit that tells the sound requests it is the local player's.
class LocalUnit : public Unit {
public:
    bool IsLocalPlayer() const override { return true; }
};

/// A run with the local player, scripted random draws, the effect templates, a map, a sound player whose lists hold
/// one clip each ("crit", "hurt", "player_hurt", "burn", "dodge"), and units built like the game's: a body sprite
/// under a visual holder with an animator ("idle", "Death" ending in the death event), a solid body collider and
/// a hurt box on a child.
class UnitTest : public RunTest {
protected:
    static constexpr float DEATH_LENGTH = 0.4f;
    static constexpr float BODY_RADIUS = 10.0f;
    static constexpr float HURT_RADIUS = 12.0f;
    static constexpr engine::Vector2 MAP_SIZE{1000.0f, 800.0f};

    UnitTest() {
        engine::Resources::SetRoot(MARROWVALE_DATA_DIR);
        auto scripted = std::make_unique<ScriptedRandom>();
        random = scripted.get();
        random->fallback = 0.99f;
        engine.SetRandom(std::move(scripted));
        GameData::SetInstance(std::make_unique<GameData>());
        EffectTemplates::Register(engine.Templates());
        audio = &Create("AudioManager").AddComponent<AudioManager>();
        audio->crit_sounds = {"crit"};
        audio->hurt_sounds = {"hurt"};
        audio->player_hurt_sounds = {"player_hurt"};
        audio->burn_sounds = {"burn"};
        audio->dodge_sounds = {"dodge"};
        map = &Create("Map").AddComponent<MapMananger>();
        map->MapSize = map->CurMapSize = MAP_SIZE;
        map->mapInfors = {MapMananger::MapInfor{"Test", {}, {}}};
        controller = std::make_shared<engine::AnimatorController>();
        controller->AddState("idle", 1.0f, true)
            .AddState("Death", DEATH_LENGTH)
            .AddEvent("Death", DEATH_LENGTH, std::string(Entity::DEATH_FINISHED_EVENT));
    }

    template <class U = Unit>
    U& MakeUnit(std::string name = "Unit", engine::Vector2 position = {}, int health = 10) {
        engine::Lifecycle& lifecycle = engine.GetLifecycle();
        lifecycle.BeginBatch();
        engine::SceneObject& root = Create(std::move(name));
        root.GetTransform().SetPosition(position);
        root.AddComponent<engine::Rigidbody2D>().SetFixedRotation(true);
        root.AddComponent<engine::CircleCollider2D>(BODY_RADIUS);
        engine::SceneObject& body = root.CreateChild("Visual").CreateChild("Body");
        body.AddComponent<engine::SpriteRenderer>().SetSprite(engine::SpriteLibrary::Load("shapes/enemy_chaser"));
        body.AddComponent<engine::Animator>().SetController(controller);
        engine::SceneObject& hurt = root.CreateChild("HurtBox");
        hurt.AddComponent<engine::CircleCollider2D>(HURT_RADIUS).SetTrigger(true);
        hurt.AddComponent<HurtBox>();
        U& unit = root.AddComponent<U>();
        lifecycle.EndBatch();
        unit.Stats = std::make_shared<UnitStats>();
        unit.Init();
        unit.MaxStats.health = unit.CurrentStats.health = health;
        return unit;
    }

    /// A hit box on an object of its own, dealt by `from`.
    HitBox& MakeHitBox(Unit* from = nullptr, int damage = 1) {
        HitBox& box = Create("HitBox").AddComponent<HitBox>();
        box.Damage = damage;
        box.From = from;
        return box;
    }

    /// The clip of the last sound request, or empty.
    std::string LastSound() const { return audio->LastRequest().clip; }
    static float Flash(const Unit& unit) { return unit.Body()->GetMaterialFloat(engine::SpriteRenderer::HINT_RANGE); }
    void Script(std::initializer_list<float> fractions) { random->fractions.assign(fractions); }

    ScriptedRandom* random = nullptr;
    AudioManager* audio = nullptr;
    MapMananger* map = nullptr;
    std::shared_ptr<engine::AnimatorController> controller;
};

/// Every took-damage report of a unit.
struct TookDamageReport {
    int damage = 0;
    engine::Vector2 direction;
    float knockback = 0.0f;
    bool crit = false;
    bool dodged = false;
    bool dodgedAgain = false;
    bool absorbed = false;
    float effectScale = 0.0f;
    DamageKind kind = DamageKind::NORMAL;
};

inline std::vector<TookDamageReport>& RecordTookDamage(Unit& unit, std::vector<TookDamageReport>& reports) {
    unit.OnTookDamage.Add([&reports](Unit&, int damage, engine::Vector2 direction, float knockback, bool crit,
                                     bool dodged, bool again, bool absorbed, float scale, DamageKind kind) {
        reports.push_back({damage, direction, knockback, crit, dodged, again, absorbed, scale, kind});
    });
    return reports;
}

}  // namespace test
