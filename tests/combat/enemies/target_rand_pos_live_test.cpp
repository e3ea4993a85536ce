/*
 * Checks that a wandering enemy keeps its target point while the safe circle covers it and picks
 * another once the circle has shrunk past it. The fixture starts a Live run, sizes the map and
 * builds the enemy with the game's own builder. The test then plants a target, asks the enemy for
 * its movement and reads the target back.
 */
#include <gtest/gtest.h>

#include "combat/enemies/attack_behavior.h"
#include "combat/enemies/monster_controller.h"
#include "combat/enemies/target_rand_pos_movement_behavior.h"
#include "core/framework/app_state.h"
#include "core/run/map_mananger.h"
#include "engine/core/engine.h"
#include "engine/core/scene_manager.h"
#include "scenes/game_level/enemy_templates.h"
#include "scenes/game_level/game_level_scene.h"
#include "tests/support/run_scene_fixture.h"

namespace {

/// A Live run, whose safe circle a wandering enemy must keep to.
class TargetRandPosLiveTest : public test::RunSceneTest {
protected:
    TargetRandPosLiveTest() {
        AppState::Instance().Mode = PlayMode::Live;
        LoadRun(3);
        map = MapMananger::Instance();
        map->SetMapSize(5.0f);
        EnemyDescription<MonsterController> wanderer;
        wanderer.sprite = "monster_gnat";
        wanderer.movement = [](engine::SceneObject& behaviours) {
            behaviours.AddComponent<TargetRandPosMovementBehavior>();
        };
        engine::Lifecycle& lifecycle = engine.GetLifecycle();
        // Inside the batch the enemy's whole tree is put together before it wakes, so the movement
        // is already in place by then.
        lifecycle.BeginBatch();
        engine::SceneObject& root = engine.Scenes().GetActiveScene()->CreateObject("Wanderer");
        enemy = &EnemyTemplates::Build(root, wanderer);
        lifecycle.EndBatch();
        movement = root.GetComponentInChildren<TargetRandPosMovementBehavior>();
        Step();
    }

    MapMananger* map = nullptr;
    MonsterController* enemy = nullptr;
    TargetRandPosMovementBehavior* movement = nullptr;
};

TEST_F(TargetRandPosLiveTest, WhenTheCircleShrinksPastItsPointItPicksOneInsideOnItsNextFrame) {
    // Nine tenths of the way to a circle position is inside the rim at full size but outside once
    // the size is 0. The two assertions on this point confirm both halves.
    const engine::Vector2 edge = map->LiveModeCirclePos[1].Get()->Position() * 0.9f;
    ASSERT_TRUE(map->IsInLiveModeCircleArea(edge));
    movement->SetCurrentTarget(edge);
    enemy->GetMovement();
    EXPECT_EQ(movement->CurrentTarget(), edge) << "kept while it lies in the circle";

    map->SetLiveModeCircleSize(0.0f);
    Step();  // the physics world sees the smaller circle
    ASSERT_FALSE(map->IsInLiveModeCircleArea(edge));
    enemy->GetMovement();
    EXPECT_NE(movement->CurrentTarget(), edge);
    EXPECT_TRUE(map->IsInLiveModeCircleArea(movement->CurrentTarget()));
}

}  // namespace
