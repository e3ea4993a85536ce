/*
 * Opens the menu with a stored day and a stored number of watched videos, then reads back the
 * no-ads flag and the saved values. The fixture fixes the current day and the limit, a test writes
 * the two saved values, and loading the scene makes the menu act on them. A stored day equal to
 * the current one keeps the count, while an earlier one sets it to zero.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/framework/client_static_config.h"
#include "core/framework/prefs_store.h"
#include "engine/core/local_date.h"
#include "engine/io/player_prefs.h"
#include "engine/io/resources.h"
#include "scenes/scene_catalog.h"
#include "services/ads/advertisement.h"
#include "services/platform_services.h"
#include "tests/support/engine_fixture.h"
#include "ui/menus/menu_ui.h"

namespace {

/// The "Menu" scene as the game builds it, with the game's services, on a day the test chooses.
class MenuSceneTest : public test::EngineTest {
protected:
    MenuSceneTest() {
        engine::Resources::SetRoot(MARROWVALE_DATA_DIR);
        PlatformServices::Install();
        SceneCatalog::RegisterAll(engine);
        // The second test stores 5, above this limit, so that only the change of day can release
        // the ads there.
        ClientStaticConfig::Instance().PauseADNumber = 3;
        engine::LocalDate::Override("2026-12-30");
    }

    /// Rewarded videos watched on the stored day, then the menu opened.
    void OpenMenuAfter(const std::string& lastDay, int watched) {
        engine::PlayerPrefs::SetString(PrefsStore::LAST_FIRST_LOGIN_TIME, lastDay);
        engine::PlayerPrefs::SetInt(PrefsStore::WATCH_REWARD_PROGRESS, watched);
        engine.Scenes().LoadScene("Menu");
        Step(2);
        ASSERT_NE(engine.Scenes().FindObjectOfType<MenuUI>(), nullptr);
    }
};

TEST_F(MenuSceneTest, OnTheDayTheLimitWasReachedTheMenuKeepsAdsAtPausesHeldBack) {
    OpenMenuAfter("2026-12-30", 3);
    EXPECT_TRUE(Advertisement::NOAD);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(PrefsStore::WATCH_REWARD_PROGRESS), 3);
}

TEST_F(MenuSceneTest, OnANewDayTheMenuStartsTheCountAfreshAndLetsAdsAtPausesBack) {
    // Set beforehand, so that the false expected below has to come from the menu and not from the
    // flag's starting value.
    Advertisement::NOAD = true;
    OpenMenuAfter("2026-12-29", 5);
    EXPECT_FALSE(Advertisement::NOAD);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(PrefsStore::WATCH_REWARD_PROGRESS), 0);
    EXPECT_EQ(engine::PlayerPrefs::GetString(PrefsStore::LAST_FIRST_LOGIN_TIME), "2026-12-30");
}

}  // namespace
