/*
 * Loads the real menu scene and presses its buttons by name, then checks what they leave behind:
 * stored preferences, the app state, recorded service calls and the active scene. The fixture pins
 * the ad count, the date and the random source before the menu loads, since the menu reads them
 * while opening or matching. Settings such as the open modes or a stored name must likewise be set
 * before OpenMenu. Scene changes take effect in a later frame, so a step comes between a press and
 * the check of the active scene.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "core/framework/app_state.h"
#include "core/framework/client_static_config.h"
#include "core/framework/game_events.h"
#include "core/framework/prefs_store.h"
#include "core/run/player_entry.h"
#include "core/run/player_manager.h"
#include "engine/core/application.h"
#include "engine/core/local_date.h"
#include "engine/core/scene_object.h"
#include "engine/io/player_prefs.h"
#include "engine/ui/text.h"
#include "lobby/random_names.h"
#include "tests/support/scripted_random.h"
#include "tests/ui/menus/menu_fixture.h"
#include "ui/menus/ui_managers.h"

namespace {

class MenuUITest : public test::MenuTest {
protected:
    MenuUITest() {
        // This is the second number of the ad progress, as in "2/5".
        ClientStaticConfig::Instance().PauseADNumber = 5;
        // A fixed day lets the test compare the text handed to ApplyDailyLimit.
        engine::LocalDate::Override("2026-12-30");
        auto scripted = std::make_unique<test::ScriptedRandom>();
        // The engine takes ownership in the next line; this pointer stays behind so that a test
        // can script the fractions.
        random = scripted.get();
        engine.SetRandom(std::move(scripted));
    }

    std::string Text(const char* name) {
        engine::SceneObject* object = Find(name);
        engine::ui::Text* text = object ? object->GetComponent<engine::ui::Text>() : nullptr;
        // A missing object or text gives a marker with its name, so a comparison fails readably
        // instead of reading through null.
        return text ? text->GetText() : "<no text " + std::string(name) + ">";
    }
    // Find passes over inactive objects, so a hidden object counts as not shown even though it is
    // still in the scene.
    static bool IsShown(const char* name) { return Find(name) != nullptr; }

    test::ScriptedRandom* random = nullptr;
};

TEST_F(MenuUITest, TheFirstFrameNamesThePlayerOnceAndCreatesTheLocalEntry) {
    OpenMenu();
    const std::string name = PrefsStore::Instance().GetPlayerName();
    // The test requires a name from the list, not a particular one.
    EXPECT_NE(std::ranges::find(RandomNames::RandomNameArray, name), RandomNames::RandomNameArray.end()) << name;
    PlayerEntry* mine = PlayerManager::ins->GetMyPlayer();
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(mine->Name, name);
    EXPECT_EQ(services->limitDays, std::vector<std::string>{"2026-12-30"});

    // On the second opening a stored name exists, so the menu must keep it and give it to the new
    // local entry.
    PrefsStore::Instance().SetPlayerName("Kept");
    OpenMenu();
    EXPECT_EQ(PrefsStore::Instance().GetPlayerName(), "Kept");
    EXPECT_EQ(PlayerManager::ins->GetMyPlayer()->Name, "Kept");
}

TEST_F(MenuUITest, AClosedModeHidesItsButton) {
    // One flag for each button, in the order single, cooperation, live; 0 hides the button.
    ClientStaticConfig::Instance().OpenMode = {1, 0, 1};
    OpenMenu();
    EXPECT_TRUE(IsShown("ModeSingle"));
    EXPECT_FALSE(IsShown("ModeCooperation"));
    EXPECT_TRUE(IsShown("ModeLive"));
}

TEST_F(MenuUITest, MoreOpenModesThanButtonsAreLoggedAndTheButtonsThereAreStillSet) {
    ClientStaticConfig::Instance().OpenMode = {0, 1, 1, 1};
    // The error is logged while the menu opens, so the capture must start before that.
    engine::LogCapture log;
    OpenMenu();
    EXPECT_TRUE(log.Contains("OpenMode has 4 entries", engine::LogLevel::ERROR));
    EXPECT_FALSE(IsShown("ModeSingle"));
}

TEST_F(MenuUITest, TheAdProgressFollowsEveryRewardedAdWhileTheMenuIsOpen) {
    engine::PlayerPrefs::SetInt(PrefsStore::WATCH_REWARD_PROGRESS, 2);
    OpenMenu();
    EXPECT_EQ(Text("ADProgress"), "2/5");
    // The event carries no number, yet the text must move from 2 to 3.
    GameEvents::RaiseRewardAdWatched();
    EXPECT_EQ(Text("ADProgress"), "3/5");

    // Other listeners may be registered too, so the test compares the count before and after
    // instead of expecting zero.
    const size_t listeners = GameEvents::OnRewardAdWatched.Count();
    LoadScene(UIManagers::SCENE);
    EXPECT_EQ(GameEvents::OnRewardAdWatched.Count(), listeners - 1) << "the menu left with its scene";
}

// One mode button with what its press must leave: the mode, the value shared by the aim joystick
// and PvP flags, and the event as the services record it, "id label".
struct ModeCase {
    const char* button;
    PlayMode mode;
    bool live;
    const char* event;
};

class MenuModeTest : public MenuUITest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(MenuModeTest, EachModeButtonSetsItsModeAndFlagsAndCountsTheClick) {
    const ModeCase& mode = GetParam();
    // Both flags start opposite to the expected value, so a button that leaves them alone fails.
    AppState::Instance().UseAimJoystick = !mode.live;
    AppState::Instance().PvpEnabled = !mode.live;
    OpenMenu();
    Press(mode.button);
    EXPECT_EQ(AppState::Instance().Mode, mode.mode);
    EXPECT_EQ(AppState::Instance().UseAimJoystick, mode.live);
    EXPECT_EQ(AppState::Instance().PvpEnabled, mode.live);
    EXPECT_EQ(services->events, std::vector<std::string>{mode.event});
}

INSTANTIATE_TEST_SUITE_P(
    Modes, MenuModeTest,
    ::testing::Values(ModeCase{"ModeSingle", PlayMode::Single, false, "GameClick Single"},
                      ModeCase{"ModeCooperation", PlayMode::Cooperation, false, "GameClick Cooperation"},
                      ModeCase{"ModeLive", PlayMode::Live, true, "GameClick Live"}),
    [](const ::testing::TestParamInfo<ModeCase>& param) { return std::string(param.param.button); });

// Single skips the matching: one frame after the press the selection is loaded.
TEST_F(MenuUITest, SingleOpensTheSelectionAtOnce) {
    OpenMenu();
    Press("ModeSingle");
    Step();
    EXPECT_EQ(selectLoads, 1);
    EXPECT_EQ(ActiveScene(), MenuUI::SELECT_SCENE);
}

// Steps of a quarter second: below the engine's longest frame, and exact, so the seconds shown are exact too.
constexpr float QUARTER = 0.25f;

TEST_F(MenuUITest, TheMatchingCountsWholeSecondsWithTheButtonsHiddenAndLoadsTheSelectionOnce) {
    // The fraction spreads the matching over 3 to 7 seconds.
    random->fractions = {0.275f};  // 3 + 4 × 0.275 = 4.1 s
    OpenMenu();
    Press("ModeCooperation");
    EXPECT_FALSE(IsShown("Btns"));
    EXPECT_EQ(Text("TxtMatching"), "Matching… 0");
    // Sixteen steps make 4 s. The integer division gives the whole seconds: steps 1 to 3 show 0,
    // step 4 shows 1 and step 16 shows 4.
    for (int step = 1; step <= 16; ++step) {
        Step(1, QUARTER);
        EXPECT_EQ(Text("TxtMatching"), "Matching… " + std::to_string(step / 4)) << "after step " << step;
    }
    EXPECT_EQ(selectLoads, 0) << "0.1 s are left";
    // The seventeenth step reaches 4.25 s, past the 4.1. The three after it would expose a
    // finished countdown that loads the selection again.
    Step(1, QUARTER);
    Step(3, QUARTER);
    EXPECT_EQ(selectLoads, 1);
    EXPECT_EQ(ActiveScene(), MenuUI::SELECT_SCENE);
}

TEST_F(MenuUITest, AMatchingThatEndsExactlyOnZeroStillLoadsTheSelection) {
    // Every quarter is exact in binary, so the time left hits 0 itself and never goes below it. A
    // check for less than zero would miss this frame.
    random->fractions = {0.0f};  // 3 s: twelve quarter steps leave exactly 0
    OpenMenu();
    MenuUI* menu = engine.Scenes().FindObjectOfType<MenuUI>();
    ASSERT_NE(menu, nullptr);
    Press("ModeLive");
    Step(11, QUARTER);
    // 2.75 s have passed. The pointer is not used after the next step, which replaces the menu's
    // scene.
    EXPECT_TRUE(menu->IsMatching());
    Step(1, QUARTER);
    EXPECT_EQ(selectLoads, 1);
    EXPECT_EQ(ActiveScene(), MenuUI::SELECT_SCENE);
}

TEST_F(MenuUITest, ThePanelButtonsOpenTheirPanelsAndTheCloseButtonsCloseThem) {
    OpenMenu();
    for (const auto& [open, panel, close] :
         {std::tuple{"Settings", "MenuSettings", "SettingsClose"},
          std::tuple{"Feedback", "FeedbackPanel", "FeedbackClose"}, std::tuple{"Rank", "RankPanel", "RankClose"}}) {
        EXPECT_FALSE(IsShown(panel)) << panel;
        Press(open);
        EXPECT_TRUE(IsShown(panel)) << panel;
        Press(close);
        EXPECT_FALSE(IsShown(panel)) << panel;
    }
}

TEST_F(MenuUITest, TheRankingShowsThePlayerAndTheBestDifficultyOfEachUnlockedCharacter) {
    // Stored before the menu opens, which would otherwise pick a random name.
    PrefsStore::Instance().SetPlayerName("Ada");
    OpenMenu();
    Press("Rank");
    const std::string ranking = Text("Content");
    // Searching backwards from position 0 can match only at the start, so this checks how the text
    // begins.
    EXPECT_EQ(ranking.rfind("Player: Ada", 0), 0u) << ranking;
    EXPECT_NE(ranking.find("no win yet"), std::string::npos) << ranking;
}

TEST_F(MenuUITest, TheOtherButtonsOpenTheUnlockMenuTheGamesAreaOrQuit) {
    OpenMenu();
    Press("MoreGame");
    EXPECT_EQ(services->leisureRequests, 1);
    // Quitting only raises the flags here; the menu stays loaded and can still take the next
    // press.
    Press("Exit");
    EXPECT_TRUE(engine::Application::Current().HasQuit());
    EXPECT_TRUE(engine.QuitRequested());
    // Comes last because it leaves the menu's scene. The two statics tell the next scene which
    // menu to open and which scene the press came from.
    Press("PropLock");
    Step();
    EXPECT_EQ(ActiveScene(), UIManagers::SCENE);
    EXPECT_EQ(UIManagers::MenuToOpen, MenuType::PropLock);
    EXPECT_EQ(UIManagers::CurSceneName, MenuScene::NAME);
}

}  // namespace
