#include <gtest/gtest.h>

#include <vector>

#include "core/players/first_player_controller.h"
#include "core/players/player_references.h"
#include "core/run/game_manager.h"
#include "core/units/unit.h"
#include "engine/io/resources.h"
#include "scenes/game_level/game_level_scene.h"
#include "scenes/game_level/training_ground.h"
#include "tests/support/run_scene_fixture.h"

namespace {

/// The run scene as it starts on its own, the local player with a starting weapon, and a ring of standing dummies
/// inside its reach.
class TrainingSliceTest : public test::RunSceneTest {
protected:
    TrainingSliceTest() {
        LoadRun();
        dummies = TrainingGround::PlaceDummies();
    }

    int LivingDummies() const {
        int living = 0;
        for (const engine::Ref<Unit>& dummy : dummies)
            living += dummy.Get() && !dummy.Get()->IsDead ? 1 : 0;
        return living;
    }

    std::vector<engine::Ref<Unit>> dummies;
};

TEST_F(TrainingSliceTest, TheStartingWeaponKillsEveryDummy) {
    GameManager* match = GameManager::Instance();
    ASSERT_NE(match, nullptr);
    FirstPlayerController& player = *match->LocalPlayerReferences.Get()->FirstPlayer.Get();
    ASSERT_EQ(player.CurrentWeapons().size(), 1u);
    ASSERT_EQ(LivingDummies(), TrainingGround::DUMMY_COUNT);
    // A minute of game time is far more than the starting weapon needs.
    int frames = 0;
    while (LivingDummies() > 0 && frames < 60 * 60) {
        Step();
        ++frames;
    }
    EXPECT_EQ(LivingDummies(), 0) << "after " << frames << " frames";
}

}  // namespace
