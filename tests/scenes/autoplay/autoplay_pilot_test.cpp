/*
 * Runs the autoplay pilot in a quiet arena and checks what it does to the local player: where it
 * walks, what it picks up and which keys stay down. The constructor loads the run, adds the pilot
 * and moves the player to CLEAR_SPOT; a test then adds one enemy, one pickup or a new match state
 * and steps frames. The input is global, so it is reset before and after a test.
 */
#include "scenes/autoplay/autoplay_pilot.h"

#include <gtest/gtest.h>

#include "core/framework/game_layers.h"
#include "core/players/first_player_controller.h"
#include "core/players/player_references.h"
#include "core/run/game_manager.h"
#include "core/run/main_service.h"
#include "core/run/pickup_base.h"
#include "engine/core/scene_manager.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/physics/circle_collider_2d.h"
#include "scenes/game_level/training_ground.h"
#include "tests/support/run_scene_fixture.h"

namespace {

// Far from the training dummies' ring around the origin, well inside the walls.
constexpr engine::Vector2 CLEAR_SPOT{600.0f, 600.0f};

class AutoplayPilotTest : public test::RunSceneTest {
protected:
    AutoplayPilotTest() {
        engine::Input::Reset();
        LoadRun();
        QuietArena();
        engine.Scenes().KeptScene().CreateObject("AutoplayPlayer").AddComponent<AutoplayPilot>(7u);
        GameManager* match = GameManager::Instance();
        player = match->LocalPlayerReferences->FirstPlayer.Get();
        player->GetTransform().SetPosition(CLEAR_SPOT);
    }
    ~AutoplayPilotTest() override { engine::Input::Reset(); }

    engine::Vector2 PlayerAt() const { return player->GetTransform().Position(); }

    // Builds a pickup by hand: a trigger circle of radius 10 on the pickup layer, listed with
    // MainService as an active consumable. The scene keeps owning the object; the caller gets only
    // a reference.
    PickupBase& DropFood(engine::Vector2 at) {
        engine::SceneObject& object = engine.Scenes().GetActiveScene()->CreateObject("Food");
        object.SetLayer(GameLayers::Layer(GameLayers::PICKUP));
        object.AddComponent<engine::CircleCollider2D>(10.0f).SetTrigger(true);
        object.GetTransform().SetPosition(at);
        auto& pickup = object.AddComponent<PickupBase>();
        pickup.PickupType = DropType::Food;
        pickup.PushBack = false;  // already where it landed
        MainService::Instance()->ActiveConsumables.emplace_back(pickup);
        return pickup;
    }

    FirstPlayerController* player = nullptr;
};

TEST_F(AutoplayPilotTest, ThePlayerWalksAwayFromAnEnemyBesideIt) {
    const engine::Vector2 enemy = CLEAR_SPOT + engine::Vector2{60.0f, 0.0f};
    ASSERT_NE(TrainingGround::PlaceDummy(enemy, 100000), nullptr);
    Step(30);
    EXPECT_LT(PlayerAt().x, CLEAR_SPOT.x - 50.0f) << "went left, away from the enemy on its right";
    // The stricter of the two checks: the enemy stands at x = 660, so on the row y = 600 the
    // player must get left of x = 460.
    EXPECT_GT(engine::Vector2::Distance(PlayerAt(), enemy), 200.0f);
}

TEST_F(AutoplayPilotTest, ThePlayerWalksToAPickupAndCollectsIt) {
    PickupBase& food = DropFood(CLEAR_SPOT + engine::Vector2{0.0f, 250.0f});
    Step(120);
    EXPECT_TRUE(food.IsCollected()) << "walked up to it through the keys and picked it up";
}

TEST_F(AutoplayPilotTest, TheKeysAreLetGoWhileNoWaveIsPlayed) {
    Step(30);
    // Without this walk, the key checks below would also pass for a pilot that had never pressed a
    // key.
    ASSERT_GT(engine::Vector2::Distance(PlayerAt(), CLEAR_SPOT), 20.0f) << "it wanders while the wave is played";
    GameManager::SetMatchState(MatchState::Shoping);
    // The pilot needs a frame in the new state before its keys are read.
    Step();
    for (engine::KeyCode key : {engine::KeyCode::W, engine::KeyCode::A, engine::KeyCode::S, engine::KeyCode::D})
        EXPECT_FALSE(engine::Input::GetKey(key));
}

}  // namespace
