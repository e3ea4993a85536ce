/*
 * Plays short runs with a RunSummary listening and compares the lines it reports with what
 * happened in them. The summary is a member of the fixture, so it exists before LoadRun and
 * follows the run from its start. Its callback sorts scene changes from all other lines. The
 * RunStop value given to the constructor decides whether the engine is asked to quit, and the two
 * derived fixtures choose the finish page and the menu after a run.
 */
#include "scenes/game_level/run_summary.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "combat/text/game_ui_text.h"
#include "core/framework/app_state.h"
#include "core/players/player_controller.h"
#include "core/run/game_manager.h"
#include "core/run/player_entry.h"
#include "core/run/player_manager.h"
#include "core/run/player_run_data.h"
#include "core/run/ui_match_infor.h"
#include "tests/support/run_scene_fixture.h"

namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

/// The run scene with a summary that keeps its lines.
class RunSummaryTest : public test::RunSceneTest {
protected:
    // Lines that begin with "scene: " go to their own list, so that a change of scene does not
    // disturb the number of wave lines the tests count.
    explicit RunSummaryTest(RunStop stop = RunStop::NEVER)
        : summary([this](const std::string& line) { (line.starts_with("scene: ") ? scenes : lines).push_back(line); },
                  stop) {}

    // Shortens the clock and steps until the match leaves Playing, so the wave ends through its
    // own timer and not through a call from the test.
    void EndTheWave() {
        UIMatchInfor::GameTimeLeft = 1;
        StepUntil(2.0f, [] { return GameManager::MatchState() != MatchState::Playing; });
    }

    // Both lists are declared before the summary, which writes to them through its callback:
    // members are built in this order and destroyed in reverse, so the lists outlive it.
    std::vector<std::string> lines;
    std::vector<std::string> scenes;
    RunSummary summary;
};

TEST_F(RunSummaryTest, EachWaveEndsWithALineAndTheRunWithItsOutcome) {
    EXPECT_EQ(summary.FinalLine(0, 0.0), std::nullopt) << "no run played";
    LoadRun();
    EndTheWave();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_THAT(lines[0], StartsWith("wave 1: "));
    for (const char* part :
         {"enemies spawned", "killed", "materials banked", "level", "health", "bots alive 0 at start, 0 at end"})
        EXPECT_THAT(lines[0], HasSubstr(part));
    EXPECT_THAT(*summary.FinalLine(10, 1.0), StartsWith("run stopped after wave 1,"));

    // The shop is skipped here, so the test raises the wave itself, and does so before the entry
    // so that the entry is already that of wave 2.
    ++PlayerRunData::CurrentWave;
    GameManager::Instance()->EnterLevel();
    // Thirty frames at a sixtieth of a second each are the "0.50 s" expected in the wave's line.
    Step(30);
    GameManager::Instance()->GameFinish(false);
    ASSERT_EQ(lines.size(), 2u) << "a run that ends in a wave ends that wave too";
    EXPECT_THAT(lines[1], StartsWith("wave 2: 0.50 s, "));
    // The real time is rounded to one decimal, so 2.26 becomes 2.3.
    EXPECT_EQ(*summary.FinalLine(100, 2.26), "run lost at wave 2, 100 frames, 2.3 real seconds");
    EXPECT_FALSE(engine.QuitRequested());
}

TEST_F(RunSummaryTest, AWaveTellsTheBotsStandingAtItsStartAfterItsEntryRevivedTheFallen) {
    AppState::Instance().Mode = PlayMode::Cooperation;
    LoadRun();
    const PlayerEntry* bot = PlayerManager::ins.Get()->players.back().get();
    ASSERT_NE(bot->Controller.Get(), nullptr);
    // The bot falls after the wave's entry, so it still counts among the 3 at the start and is
    // missing from the 2 at the end.
    bot->Controller.Get()->Die(nullptr, {}, false);
    EndTheWave();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_THAT(lines[0], HasSubstr("bots alive 3 at start, 2 at end"));

    ++PlayerRunData::CurrentWave;
    // The entry revives the fallen bot, which brings the next wave's count at the start back to 3.
    GameManager::Instance()->EnterLevel();
    Step();
    EndTheWave();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_THAT(lines[1], HasSubstr("bots alive 3 at start, 3 at end"));
}

TEST_F(RunSummaryTest, ALiveWaveTellsItsSafeCircleClosing) {
    AppState::Instance().Mode = PlayMode::Live;
    LoadRun();
    // Gives the circle time to shrink visibly, since the line tells its radius only in whole
    // pixels.
    Step(600);
    EndTheWave();
    ASSERT_EQ(lines.size(), 1u);
    std::smatch radii;
    // The match results point into lines[0], which therefore must not change until both radii are
    // read. The closing $ demands that the circle is the last thing on the line.
    ASSERT_TRUE(std::regex_search(lines[0], radii, std::regex("safe circle ([0-9]+) px at start, ([0-9]+) px at end$")))
        << lines[0];
    EXPECT_LT(std::stoi(radii[2]), std::stoi(radii[1]));
}

class RunSummaryQuittingTest : public RunSummaryTest {
protected:
    // Asks the summary to stop the engine at the finish page.
    RunSummaryQuittingTest() : RunSummaryTest(RunStop::FINISH_PAGE) {}
};

TEST_F(RunSummaryQuittingTest, TheEngineStopsOnceTheEndedRunsFinishPageIsUpAndNotBefore) {
    LoadRun();
    EndTheWave();
    EXPECT_FALSE(engine.QuitRequested()) << "the run goes on between waves";
    GameManager::Instance()->GameFinish(true);
    Step();
    EXPECT_FALSE(engine.QuitRequested()) << "the run's banner comes first";
    ASSERT_TRUE(StepUntil(10.0f, [&] { return engine.QuitRequested(); }));
    ASSERT_FALSE(lines.empty());
    // The finish page's line has to be the last one by the time the engine is asked to quit.
    EXPECT_THAT(lines.back(), StartsWith("finish page: " + GameUIText::GetRunWonText()));
    EXPECT_THAT(*summary.FinalLine(1, 0.0), StartsWith("run won at wave 1"));
}

class RunSummaryFromLaunchTest : public RunSummaryTest {
protected:
    // Registers an empty scene under the menu's name, because only the change of scene matters
    // here and not what the menu contains.
    RunSummaryFromLaunchTest() : RunSummaryTest(RunStop::MENU_AFTER_RUN) {
        engine.Scenes().RegisterScene("Menu", [](engine::Scene&) {});
    }
};

TEST_F(RunSummaryFromLaunchTest, EachSceneIsToldAsItBecomesActiveAndTheMenuAfterAFinishPageStops) {
    engine.Scenes().LoadScene("Menu");
    Step(2);
    EXPECT_FALSE(engine.QuitRequested()) << "no run was played yet";
    LoadRun();
    GameManager::Instance()->GameFinish(false);
    // Reading back() relies on the list having an entry: GameFinish during a wave has already
    // reported that wave.
    ASSERT_TRUE(StepUntil(10.0f, [&] { return lines.back().starts_with("finish page: "); }));
    EXPECT_FALSE(engine.QuitRequested()) << "the finish page is not where a run from launch stops";
    engine.Scenes().LoadScene("Menu");
    Step(2);
    EXPECT_TRUE(engine.QuitRequested());
    // The first entry is the scene that is active before the test loads one, and the menu appears
    // twice because only the one after a run stops the engine.
    EXPECT_EQ(scenes, (std::vector<std::string>{"scene: Test", "scene: Menu", "scene: GameLevel", "scene: Menu"}));
}

}  // namespace
