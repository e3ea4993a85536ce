/*
 * Raises the static GameEvents and checks what subscribers hear and what the game stores as a
 * result. The events outlive a single test, so a test that subscribes keeps the token from Add and
 * hands it to Remove before the locals its handler captures are gone. Some preferences are written
 * on one side and read through engine::PlayerPrefs on the other, which pins the stored key.
 */
#include "core/framework/game_events.h"
#include "core/framework/port.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/framework/client_static_config.h"
#include "core/framework/prefs_store.h"
#include "engine/io/player_prefs.h"
#include "services/ads/advertisement.h"
#include "services/platform_services.h"
#include "tests/support/engine_fixture.h"

namespace {

class GameEventsTest : public test::EngineTest {
protected:
    GameEventsTest() { PlatformServices::Install(); }
};

TEST_F(GameEventsTest, RewardedAdsCountUpAndTurnThePauseAdsOffAtTheConfiguredNumber) {
    ClientStaticConfig config;
    config.PauseADNumber = 2;
    // The limit is taken from the shared config, so it is set before the first raise: with 2, the
    // first ad leaves NOAD false and the second turns it on.
    ClientStaticConfig::SetInstance(config);
    int raised = 0;
    engine::EventToken token = GameEvents::OnRewardAdWatched.Add([&] { ++raised; });
    GameEvents::RaiseRewardAdWatched();
    EXPECT_FALSE(Advertisement::NOAD);
    GameEvents::RaiseRewardAdWatched();
    EXPECT_TRUE(Advertisement::NOAD);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(PrefsStore::WATCH_REWARD_PROGRESS), 2);
    EXPECT_EQ(raised, 2);
    GameEvents::OnRewardAdWatched.Remove(token);
}

TEST_F(GameEventsTest, PlayerHealAlwaysPassesFalse) {
    std::vector<std::pair<int, bool>> heard;
    engine::EventToken token =
        GameEvents::OnPlayerHeal.Add([&](int amount, bool flag) { heard.emplace_back(amount, flag); });
    GameEvents::RaisePlayerHeal(5);
    GameEvents::OnPlayerHeal.Remove(token);
    // Raised after the removal, so the 6 must not appear in the list.
    GameEvents::RaisePlayerHeal(6);
    EXPECT_THAT(heard, ::testing::ElementsAre(std::pair{5, false}));
}

TEST_F(GameEventsTest, PrefsStoreKeysHaveTheirDefaults) {
    PrefsStore& prefs = PrefsStore::Instance();
    EXPECT_EQ(prefs.GetMixModeTicket(), 1);
    EXPECT_EQ(prefs.GetMixModeAdNum(), 0);
    EXPECT_EQ(prefs.GetPlayerName(), "");
    prefs.SetWeaponOrPropLock("Knife", 2);
    // The stored key is the prefix WeaponOrPropLock_ followed by the item's name.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("WeaponOrPropLock_Knife"), 2);
    EXPECT_EQ(prefs.GetWeaponOrPropLock("Knife"), 2);
}

}  // namespace
