/*
 * Checks that enemy templates instantiate with the parts, layers and animation states the run
 * needs, and that two of them act as expected when the scene is stepped. The fixture loads the run
 * and keeps the first player; Place builds a monster from its template, gives it its stats, puts
 * it at an offset from that player and hands it to the spawner. The behaviour tests step frames in
 * bounded loops and latch what they see into flags, so a state that has passed by the end of the
 * loop still counts.
 */
#include "scenes/game_level/enemy_templates.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "combat/enemies/charging_attack_behavior.h"
#include "combat/enemies/monster_controller.h"
#include "combat/enemies/neutral.h"
#include "combat/hit/hit_box.h"
#include "combat/hit/hurt_box.h"
#include "combat/projectiles/enemy_projectile.h"
#include "core/content/game_data.h"
#include "core/framework/game_layers.h"
#include "core/players/first_player_controller.h"
#include "core/players/player_references.h"
#include "core/run/entity_spawner_manager.h"
#include "core/run/game_manager.h"
#include "engine/core/scene_manager.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/render/animator.h"
#include "engine/render/animator_controller.h"
#include "engine/render/sprite_renderer.h"
#include "tests/support/run_scene_fixture.h"

namespace {

/// The run scene with an enemy of the shipped content placed beside the local player and handed to the spawner,
/// which ticks it as it ticks every enemy it spawned.
class EnemyTemplatesTest : public test::RunSceneTest {
protected:
    // LoadRun has to come first: the player is read through GameManager's references and the
    // pointer is then kept for the whole test.
    EnemyTemplatesTest() {
        LoadRun();
        player = GameManager::Instance()->LocalPlayerReferences.Get()->FirstPlayer.Get();
    }

    // Pass another Controller for a template that has no MonsterController, since the component
    // found is dereferenced.
    template <class Controller = MonsterController>
    Controller& Place(const std::string& name, engine::Vector2 fromPlayer) {
        const std::shared_ptr<MonsterSettings> monster = GameData::Instance()->FindMonster(name);
        EXPECT_NE(monster, nullptr) << name;
        engine::SceneObject* object = engine::Instantiate(monster->Settings->TemplatePath);
        EXPECT_NE(object, nullptr) << name;
        auto& enemy = *object->GetComponent<Controller>();
        // Stats go in before Init; position and health are written after it, so nothing Init sets
        // up can overwrite them.
        enemy.Stats = monster->Settings;
        enemy.Init();
        enemy.GetTransform().SetPosition(PlayerPosition() + fromPlayer);
        // The player's weapon fires at it: tough enough to outlive the test.
        enemy.MaxStats.health = enemy.CurrentStats.health = 1000000;
        // Registering comes last, so the spawner's first tick finds the enemy already placed and
        // toughened.
        GameManager::Instance()->EntitySpawnerManager.Get()->AddEnemy(enemy);
        return enemy;
    }

    engine::Vector2 PlayerPosition() const { return player->GetTransform().Position(); }
    float Distance(const Unit& enemy) const {
        return engine::Vector2::Distance(enemy.GetTransform().Position(), PlayerPosition());
    }
    // Counts enemy projectiles in the whole scene, whoever fired them, not just those of the enemy
    // under test.
    size_t ShotsInFlight() { return engine.Scenes().FindObjectsOfType<EnemyProjectile>().size(); }

    FirstPlayerController* player = nullptr;
};

TEST_F(EnemyTemplatesTest, EveryEnemyIsBuiltOfTheCommonPartsAtItsOwnSize) {
    struct Case {
        const char* path;
        bool contact;
    };
    const Case cases[] = {
        {EnemyTemplates::CHASER, true},  {EnemyTemplates::RUNNER, true},  {EnemyTemplates::BRUTE, true},
        {EnemyTemplates::SPITTER, true}, {EnemyTemplates::CHARGER, true}, {EnemyTemplates::HATCHLING, true},
        {EnemyTemplates::SLASHER, true}, {EnemyTemplates::TREE, false},
    };
    // Filled in the loop, keyed by template path, so sizes can be compared once all templates are
    // built.
    std::map<std::string, float> radius;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        engine::SceneObject* object = engine::Instantiate(c.path);
        ASSERT_NE(object, nullptr);
        auto* unit = object->GetComponent<Unit>();
        ASSERT_NE(unit, nullptr);
        EXPECT_EQ(object->Layer(), GameLayers::Layer(GameLayers::ENEMY));
        ASSERT_NE(unit->Body(), nullptr);
        EXPECT_NE(unit->Body()->GetSprite(), nullptr) << "its art is drawn";
        EXPECT_EQ(unit->Body()->GetSceneObject().Parent()->Name(), "Body") << "the pivot facing mirrors";
        ASSERT_NE(unit->GetHurtBox(), nullptr);
        EXPECT_EQ(unit->GetHurtBox()->GetSceneObject().Layer(), GameLayers::Layer(GameLayers::ENEMY));
        HitBox* contact = object->GetComponentInChildren<HitBox>(true);
        EXPECT_EQ(contact != nullptr, c.contact);
        if (contact) {
            EXPECT_EQ(contact->GetSceneObject().Layer(), GameLayers::Layer(GameLayers::ENEMY_PROJECTILES))
                << "it reaches the players";
        }
        const engine::AnimatorController* animations = unit->GetAnimator()->Controller();
        // Zero counts as found, so a state that comes first in the controller passes too.
        for (const char* state : {"idle", "Shoot", "Shoot_Long", "Death"})
            EXPECT_GE(animations->FindState(state), 0) << state;
        radius[c.path] = object->GetComponent<engine::CircleCollider2D>()->Radius();
    }
    EXPECT_EQ(engine::Instantiate(EnemyTemplates::TREE)->GetComponent<MonsterController>(), nullptr)
        << "the tree is a neutral";
    // The margin is a ratio: a runner of radius 10 would need a brute above 15.
    EXPECT_GT(radius[EnemyTemplates::BRUTE], 1.5f * radius[EnemyTemplates::RUNNER]);
    EXPECT_LT(radius[EnemyTemplates::HATCHLING], radius[EnemyTemplates::CHASER]);
}

TEST_F(EnemyTemplatesTest, AChargerWalksUpWindsUpChargesAndRecovers) {
    MonsterController& charger = Place("Charger", {600, 0});
    // The expected speed is read from the charger's own behaviour, so retuning the content does
    // not break the test.
    const auto& charge = *charger.GetSceneObject().GetComponentInChildren<ChargingAttackBehavior>();
    const float start = Distance(charger);
    float closest = start;
    bool woundUp = false;
    bool charged = false;
    bool recovered = false;
    // At most 600 steps, ending early on the first frame after the charge.
    for (int frame = 0; frame < 60 * 10 && !recovered; ++frame) {
        Step();
        // The minimum is kept because the charge may change the distance again before the loop
        // ends.
        closest = std::min(closest, Distance(charger));
        woundUp = woundUp || charger.GetAnimator()->IsInState("Shoot_Long");
        if (charger.MoveLocked) {
            // MoveLocked marks the charge; the bonus speed is checked on each locked frame, with
            // any fraction of ChargeSpeed cut off.
            charged = true;
            EXPECT_EQ(charger.BonusSpeed, static_cast<int>(charge.ChargeSpeed));
        }
        // Being unlocked counts only after a lock was seen, or the first frame would already pass
        // as recovery.
        recovered = charged && !charger.MoveLocked;
    }
    // Placed 600 away, it must have come within 450.
    EXPECT_LT(closest, start - 150.0f) << "it walked toward the player";
    EXPECT_TRUE(woundUp);
    EXPECT_TRUE(charged);
    EXPECT_TRUE(recovered);
    EXPECT_EQ(charger.BonusSpeed, 0);
}

TEST_F(EnemyTemplatesTest, ASpitterClosesToItsRangeAndSpits) {
    MonsterController& spitter = Place("Spitter", {0, 750});
    const float start = Distance(spitter);
    bool spat = false;
    for (int frame = 0; frame < 60 * 8 && !spat; ++frame) {
        Step();
        // The loop ends at the first shot, so the distance below is the one it spat from: under
        // 550 after a start at 750.
        spat = ShotsInFlight() > 0;
    }
    EXPECT_LT(Distance(spitter), start - 200.0f);
    EXPECT_TRUE(spat);
}

}  // namespace
