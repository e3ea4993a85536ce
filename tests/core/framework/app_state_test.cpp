/*
 * Checks that choosing a play mode also sets the options tied to it.
 */
#include <gtest/gtest.h>

#include "core/framework/app_state.h"
#include "tests/support/process_state.h"

namespace {

class AppStateTest : public ::testing::Test {
protected:
    // AppState is one instance for the process, so the chosen mode would otherwise carry over into
    // later tests.
    void TearDown() override { test::ResetProcessState(); }
};

TEST_F(AppStateTest, LiveTurnsOnTheAimJoystickAndAttacksOnPlayersAndAnotherModeTurnsThemOff) {
    AppState& state = AppState::Instance();
    state.ChooseMode(PlayMode::Live);
    EXPECT_EQ(state.Mode, PlayMode::Live);
    EXPECT_TRUE(state.UseAimJoystick);
    EXPECT_TRUE(state.PvpEnabled);
    // Switching away from Live must clear both flags, not merely leave them unset.
    state.ChooseMode(PlayMode::Cooperation);
    EXPECT_EQ(state.Mode, PlayMode::Cooperation);
    EXPECT_FALSE(state.UseAimJoystick);
    EXPECT_FALSE(state.PvpEnabled);
}

}  // namespace
