/*
 * Checks the text label that analytics builds from the play mode, the endless flag and the mix
 * flag. `Mode` takes no arguments and reads process-wide state, so each row writes all three
 * values first.
 */
#include "core/run/analytics_labels.h"

#include <gtest/gtest.h>

#include "core/framework/app_state.h"
#include "core/run/player_run_data.h"
#include "tests/support/process_state.h"

namespace {

struct ModeLabelCase {
    PlayMode mode;
    bool endless;
    bool mixRun;
    const char* label;
};

TEST(AnalyticsLabelsTest, TheModeLabelJoinsTheModeTheEndlessFlagAndTheMixFlag) {
    const ModeLabelCase cases[] = {
        {PlayMode::Single, false, false, "Single_Normal_Normal"},
        {PlayMode::Single, true, false, "Single_EndLess_Normal"},
        {PlayMode::Cooperation, false, true, "Cooperation_Normal_MixRun"},
        {PlayMode::Live, true, true, "Live_EndLess_MixRun"},
    };
    for (const ModeLabelCase& row : cases) {
        AppState::Instance().Mode = row.mode;
        PlayerRunData::IsEndless = row.endless;
        PlayerRunData::IsMixRun = row.mixRun;
        EXPECT_EQ(AnalyticsLabels::Mode(), row.label);
    }
    // These values outlive the test, so they are reset to keep the last row's from reaching tests
    // run later.
    test::ResetProcessState();
}

}  // namespace
