/*
 * Builds the main menu and checks its references, the names of its tappable objects, its pictures
 * and its offline cover. The fixtures build on each other: a base one seeds stored values, and the
 * screenshot and offline ones add a language parameter. Tests open the menu, press or tap objects
 * by name and step frames so that the input takes effect. The offline test forces the network
 * state both ways and uses the start of matching to tell whether a tap got through.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "core/framework/client_static_config.h"
#include "core/framework/current_settings.h"
#include "core/framework/prefs_store.h"
#include "engine/input/input.h"
#include "engine/io/network_reachability.h"
#include "engine/io/player_prefs.h"
#include "engine/io/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/text.h"
#include "scenes/autoplay/autoplay_tap.h"
#include "scenes/game_ui/game_ui_scene.h"
#include "scenes/menu/menu_scene.h"
#include "scenes/scene_catalog.h"
#include "services/android/net_check.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/scripted_random.h"
#include "tests/ui/menus/menu_fixture.h"
#include "tests/ui/menus/scene_names.h"
#include "ui/menus/menu_rank_panel.h"
#include "ui/menus/menu_settings.h"
#include "ui/menus/menu_ui.h"

namespace {

class MenuCatalogTest : public test::EngineTest {};

TEST_F(MenuCatalogTest, TheCatalogBuildsTheMenuAndTheMenusSceneByName) {
    // The data root is set before the catalog registers its scenes and templates.
    engine::Resources::SetRoot(MARROWVALE_DATA_DIR);
    SceneCatalog::RegisterAll(engine);
    EXPECT_TRUE(engine.Scenes().HasScene(MenuScene::NAME));
    EXPECT_TRUE(engine.Scenes().HasScene(GameUIScene::NAME));
    EXPECT_TRUE(engine.Templates().Has(GameUIScene::TILE_TEMPLATE));
}

class MenuSceneBuildTest : public test::MenuTest {
protected:
    // Seeds the player name and the ad progress, 2 with a PauseADNumber of 5, before a test calls
    // OpenMenu, so the menu is built over known values instead of whatever was stored.
    explicit MenuSceneBuildTest(std::string_view language = "en") : MenuTest(language) {
        PrefsStore::Instance().SetPlayerName("Ada");
        engine::PlayerPrefs::SetInt(PrefsStore::WATCH_REWARD_PROGRESS, 2);
        ClientStaticConfig::Instance().PauseADNumber = 5;
    }
};

TEST_F(MenuSceneBuildTest, EveryReferenceOfTheMenuAndItsPanelsIsSet) {
    MenuUI* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(menu->menuSettings.Get(), nullptr);
    EXPECT_NE(menu->Feedback.Get(), nullptr);
    EXPECT_NE(menu->RankPanel.Get(), nullptr);
    EXPECT_NE(menu->ADProgress.Get(), nullptr);
    EXPECT_NE(menu->Btns.Get(), nullptr);
    EXPECT_NE(menu->TxtMatching.Get(), nullptr);
    // An ASSERT on the count, because the loop below would pass on an empty list.
    ASSERT_EQ(menu->ModeBtns.size(), 3u);
    for (const auto& button : menu->ModeBtns)
        EXPECT_NE(button.Get(), nullptr);
    engine::ui::Dropdown* language = menu->menuSettings->languageSettings.Get();
    ASSERT_NE(language, nullptr);
    // One option for each of the two languages these tests run in.
    EXPECT_EQ(language->Options().size(), 2u);
    MenuRankPanel* rank = menu->RankPanel->GetComponent<MenuRankPanel>();
    ASSERT_NE(rank, nullptr);
    EXPECT_NE(rank->Content.Get(), nullptr);
}

TEST_F(MenuSceneBuildTest, TheObjectsTheAutoplayBotTapsAreThereOnceEach) {
    OpenMenu();
    // Each name must exist exactly once: a missing object cannot be tapped, and with a duplicate a
    // search by name could pick the wrong one.
    for (const char* name :
         {"ModeSingle", "ModeCooperation", "ModeLive", "Settings", "Feedback", "Rank", "PropLock", "MoreGame", "Exit",
          "SettingsClose", "Language", "Agreement", "FeedbackClose", "RankClose", "TxtMatching", "Btns"}) {
        EXPECT_EQ(test::ObjectsNamed(name), 1) << name;
    }
}

/// The menu and each of its panels, then a matching countdown, in both languages.
class MenuScreenshotTest : public MenuSceneBuildTest, public ::testing::WithParamInterface<const char*> {
protected:
    MenuScreenshotTest() : MenuSceneBuildTest(GetParam()) {
        // The language the settings show is the settings' own, as in the game; they take one when they start.
        CurrentSettings& settings =
            engine.Scenes().KeptScene().CreateObject("CurrentSettings").AddComponent<CurrentSettings>();
        // The settings have to start first; otherwise their start would replace the language set
        // on the next line.
        Step();
        settings.UpdateLanguage(GetParam());
    }
};

TEST_P(MenuScreenshotTest, MenuPanelsAndMatching) {
    const std::string language = GetParam();
    auto scripted = std::make_unique<test::ScriptedRandom>();
    // The check at the end relies on a matching time of 5 s, so the random draw is scripted.
    scripted->fractions = {0.5f};
    engine.SetRandom(std::move(scripted));
    OpenMenu();
    StepAndScreenshot("menu_" + language);
    // Each pair names the button that opens a panel and the one that closes it, so a panel is
    // closed again before the next is opened and photographed.
    for (const auto& [open, close] : {std::pair{"Settings", "SettingsClose"}, std::pair{"Rank", "RankClose"},
                                      std::pair{"Feedback", "FeedbackClose"}}) {
        Press(open);
        Step();
        // The string_view makes this compare characters; two plain char pointers would compare
        // addresses.
        if (std::string_view(open) == "Settings") {
            MenuUI* menu = engine.Scenes().FindObjectOfType<MenuUI>();
            // The language list is opened too, so that its options are in the picture.
            menu->menuSettings->languageSettings->Show();
            Step();
        }
        StepAndScreenshot("menu_" + std::string(open) + "_" + language);
        Press(close);
    }
    Press("ModeLive");
    // Ninety frames at sixty a second are 1.5 s, which puts the picture in the middle of the
    // countdown.
    Step(90);
    StepAndScreenshot("menu_matching_" + language);
    EXPECT_EQ(selectLoads, 0) << "5 s of matching are not over after 1.5 s";
}

INSTANTIATE_TEST_SUITE_P(Languages, MenuScreenshotTest, ::testing::Values("en", "zh-CN"));

/// The menu's offline screen, in both languages.
class MenuOfflineScreenTest : public MenuSceneBuildTest, public ::testing::WithParamInterface<const char*> {
protected:
    MenuOfflineScreenTest() : MenuSceneBuildTest(GetParam()) {}

    // The named object must exist and carry a Canvas; neither is checked here.
    static int SortingOrderOf(std::string_view name) {
        return Find(name)->GetComponent<engine::ui::Canvas>()->SortingOrder();
    }
    /// Taps the live mode button where a player would and lets the tap land.
    void TapLiveMode() {
        // A failed ASSERT leaves only this helper, not the calling test, which goes on to its own
        // check with the failure recorded.
        ASSERT_TRUE(AutoplayTap::Tap("ModeLive"));
        // Each frame starts its input as the runner does: the tap lands in the first.
        for (int frame = 0; frame < 2; ++frame) {
            // NewFrame comes before each step so that input is handed on frame by frame.
            engine::Input::NewFrame();
            Step();
        }
    }
};

TEST_P(MenuOfflineScreenTest, OfflineTheMenuIsCoveredAndTakesNoTapUntilTheNetworkIsBack) {
    MenuUI* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    engine::SceneObject* root = Find("NetCheck");
    ASSERT_NE(root, nullptr);
    NetCheck* check = root->GetComponent<NetCheck>();
    ASSERT_NE(check, nullptr);
    ASSERT_NE(check->m_Canvas.Get(), nullptr);
    ASSERT_NE(check->m_Back.Get(), nullptr);
    // The higher sorting order puts the offline screen over the menu; the alpha of 0 checked next
    // keeps it unseen while the network is there.
    EXPECT_GT(SortingOrderOf("NetCheck"), SortingOrderOf("MenuCanvas"));
    EXPECT_EQ(check->m_Canvas->Alpha(), 0.0f);

    engine::NetworkReachability::Get().Force(false);
    // Gives the offline screen forty frames to appear before the picture and the tap.
    Step(40);
    StepAndScreenshot("menu_offline_" + std::string(GetParam()));
    TapLiveMode();
    EXPECT_FALSE(menu->IsMatching()) << "a tap went through the offline screen";

    engine::NetworkReachability::Get().Force(true);
    Step();
    // The same tap now starts matching, which proves that it hits the button and that the earlier
    // one was stopped by the cover.
    TapLiveMode();
    EXPECT_TRUE(menu->IsMatching());
}

// Runs the offline test once per language; the parameter also ends up in the picture's name.
INSTANTIATE_TEST_SUITE_P(Languages, MenuOfflineScreenTest, ::testing::Values("en", "zh-CN"));

}  // namespace
