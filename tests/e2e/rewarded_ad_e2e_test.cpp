/*
 * Plays rewarded videos through a simulated ad network and checks what the game grants for them: a
 * revive, an unlocked item or an unlocked character. A test starts the services, loads its scene,
 * presses the button that asks for an ad, then steps frames until the outcome shows. Nothing
 * arrives without stepping, so each wait has a limit in seconds. Results are read from game state,
 * stored preferences, the count of `showAd` calls and the recorded analytics events. The failure
 * rows reuse the death-and-offer path with a different ad script each.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "combat/cards/card_base.h"
#include "combat/cards/character_card.h"
#include "core/framework/app_state.h"
#include "core/framework/client_config_document.h"
#include "core/framework/client_static_config.h"
#include "core/framework/port.h"
#include "core/framework/services_port.h"
#include "core/players/first_player_controller.h"
#include "core/players/player_references.h"
#include "core/run/ad_buy_ui_port.h"
#include "core/run/game_manager.h"
#include "core/run/main_service.h"
#include "core/run/player_run_data.h"
#include "engine/android/ad_script.h"
#include "engine/android/android_side.h"
#include "engine/android/simulated_ad_network.h"
#include "engine/android/simulated_ad_networks.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/scene_object.h"
#include "engine/io/player_prefs.h"
#include "scenes/game_ui/game_ui_scene.h"
#include "scenes/select/select_scene.h"
#include "services/ads/ad_mgr.h"
#include "services/ads/ad_mgr_listener.h"
#include "services/analytics/umeng_manager.h"
#include "services/analytics/umeng_sdk_host.h"
#include "services/platform_services.h"
#include "tests/e2e/ad_services_fixture.h"
#include "tests/support/analytics_records.h"
#include "tests/support/run_scene_fixture.h"
#include "ui/cards/ui_item_base.h"
#include "ui/menus/ui_choice_page.h"
#include "ui/menus/ui_prop_lock.h"
#include "ui/menus/ui_prop_lock_item.h"

namespace {

using engine::android::AdEvent;
using engine::android::AdScript;
using engine::android::AndroidSide;
using engine::android::LoadScript;
using engine::android::ShowScript;
using engine::android::SimulatedAdNetwork;
using engine::android::SimulatedAdNetworks;

// The stand-in dialog watches after two real seconds; the rewarded video then takes about one more.
constexpr float OFFER_SECONDS = 6.0f;
// Past the dispatcher's wait for an ad that reports nothing.
constexpr float SILENT_AD_SECONDS = 70.0f;

/// A run with start-up's ad and analytics services on the bundled configuration.
class RewardedAdE2ETest : public test::AdServicesTest<test::RunSceneTest> {
protected:
    // The network whose default script the failure rows replace.
    SimulatedAdNetwork& Csj() { return *SimulatedAdNetworks::Of(AndroidSide::Get(), SimulatedAdNetworks::CSJ); }

    // Looked up afresh on each call, so the lambdas given to `StepUntil` read the current player.
    // It needs a loaded run.
    static FirstPlayerController& Player() {
        return *GameManager::Instance()->LocalPlayerReferences.Get()->FirstPlayer.Get();
    }

    /// Starts the run with one revive left and lets the player die at once.
    void DieWithAReviveLeft() {
        // The run has to be loaded before the player can be looked up. Emptying the arena and
        // disarming the player keep the fight from interfering with the outcome. The single hit
        // equals the player's current health. The press at the end only asks for the ad; the
        // caller has to step frames to see its result.
        LoadRun();
        QuietArena();
        DisarmPlayer();
        PlayerRunData::RebirthsLeft = 1;
        FirstPlayerController& player = Player();
        player.TakeDamage(player.CurrentStats.health, nullptr, false, false, {}, 1.0f, true);
        ASSERT_TRUE(player.IsDead);
        ASSERT_TRUE(Port<ADBuyUIPort>::Get().IsShown()) << "the rebirth offer opens";
        Press("RebirthOfferWatch");
    }
};

TEST_F(RewardedAdE2ETest, ARewardedVideoThroughTheCsjBridgeRevivesTheDyingPlayerOnce) {
    StartServices();
    EXPECT_TRUE(ADMgr::IsConfigAD()) << "the bundled configuration names the CSJ placements";
    DieWithAReviveLeft();
    // The progress is compared as a difference, so a count already stored does not matter.
    const int watchedBefore = engine::PlayerPrefs::GetInt("WatchRewardProgress", 0);
    ASSERT_TRUE(StepUntil(OFFER_SECONDS, [] { return !Player().IsDead; })) << "the reward revives the player";
    Step(120);  // whatever the network still sends arrives
    EXPECT_EQ(PlayerRunData::RebirthsLeft, 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("WatchRewardProgress", 0), watchedBefore + 1) << "one reward, granted once";
    EXPECT_FALSE(Port<ADBuyUIPort>::Get().IsShown());
    EXPECT_EQ(GameManager::MatchState(), MatchState::Playing);
    EXPECT_EQ(Calls("showAd"), 1) << "the rewarded video shown through the bridge";

    // Only the events from the buy onwards count, and other kinds are filtered out because they
    // may fall in between. The comparison is exact, so a missing, repeated or reordered reward
    // event fails it.
    const std::vector<std::string> events = test::RecordedAnalyticsEvents(userData);
    const auto watch = std::find(events.begin(), events.end(), "RewardAD_Buy_Rebirth");
    ASSERT_NE(watch, events.end());
    const std::vector<std::string> road(watch, events.end());
    const std::vector<std::string> expected{"RewardAD_Buy_Rebirth", "ev_ADReward_CSJReward_Request",
                                            "ev_ADReward_CSJReward_Show", "ev_ADReward_CSJReward_Complete",
                                            "ev_ADReward_CSJReward_Close"};
    std::vector<std::string> rewardEvents;
    std::copy_if(road.begin(), road.end(), std::back_inserter(rewardEvents),
                 [](const std::string& id) { return id == "RewardAD_Buy_Rebirth" || id.starts_with("ev_ADReward_"); });
    EXPECT_EQ(rewardEvents, expected);
}

/// One way an ad can go wrong, and whether the reward still comes.
struct FailureCase {
    // Also serves as the generated test's name, so it may hold only letters, digits and
    // underscores.
    const char* name;
    AdScript script;
    bool throwingSubscriber = false;
    // The longest wait for the offer to close, not an expected duration.
    float seconds = OFFER_SECONDS;
    // Decides the expected match state and revive count too: `Playing` with 0 left, or `Finish`
    // with 1 left.
    bool revived = false;
};

// GoogleTest finds this by argument lookup and prints the row's name instead of its raw bytes.
void PrintTo(const FailureCase& c, std::ostream* out) {
    *out << c.name;
}

AdScript LoadFails() {
    AdScript script;
    script.load = {LoadScript::Outcome::FAILED, 0.2f, "no fill"};
    return script;
}

// With no events given, the script keeps its default ones, so a row that fails or stays silent
// passes the outcome alone.
AdScript Shown(ShowScript::Outcome outcome, std::vector<engine::android::TimedAdEvent> events = {}) {
    AdScript script;
    script.show.outcome = outcome;
    if (!events.empty()) script.show.events = std::move(events);
    return script;
}

// The base fixture takes no parameter, so the parameter interface is added here and the plain
// `TEST_F` cases can still use the base.
class RewardedAdFailureE2ETest : public RewardedAdE2ETest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(RewardedAdFailureE2ETest, TheOfferAlwaysEndsAndTheRunGoesOn) {
    // Set before the services start, so any ad they load already follows the row's script.
    Csj().SetDefaultScript(GetParam().script);
    StartServices(BundledConfig(), GetParam().throwingSubscriber);
    DieWithAReviveLeft();
    // Waits for the offer to close rather than for a revival, which most rows never bring.
    ASSERT_TRUE(StepUntil(GetParam().seconds, [] { return !Port<ADBuyUIPort>::Get().IsShown(); }))
        << "the caller heard the ad's end";
    Step(10);
    // The game must not be left paused or slowed once the offer is gone.
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(!Player().IsDead, GetParam().revived);
    EXPECT_EQ(GameManager::MatchState(), GetParam().revived ? MatchState::Playing : MatchState::Finish)
        << "revived, or the death completes and the run is lost";
    // An ad without a reward must not use up the revive.
    EXPECT_EQ(PlayerRunData::RebirthsLeft, GetParam().revived ? 0 : 1);
}

// Values a row leaves out fall back to no throwing subscriber, `OFFER_SECONDS` and no revival.
// "Silence" alone needs the 70-second limit, as no event ends its ad. "AThrowingSubscriber" keeps
// the default script, so the exception is all that sets it apart from a normal ad.
INSTANTIATE_TEST_SUITE_P(
    AdFailures, RewardedAdFailureE2ETest,
    ::testing::Values(FailureCase{"TheLoadFails", LoadFails()},
                      FailureCase{"TheShowFails", Shown(ShowScript::Outcome::FAIL)},
                      FailureCase{"ClosedBeforeTheEnd",
                                  Shown(ShowScript::Outcome::PLAY, {{AdEvent::SHOWN, 0.0f}, {AdEvent::CLOSED, 0.5f}})},
                      FailureCase{"Silence", Shown(ShowScript::Outcome::SILENCE), false, SILENT_AD_SECONDS},
                      // This network counts a skipped video as watched.
                      FailureCase{"Skipped",
                                  Shown(ShowScript::Outcome::PLAY,
                                        {{AdEvent::SHOWN, 0.0f}, {AdEvent::SKIPPED, 0.5f}, {AdEvent::CLOSED, 0.6f}}),
                                  false, OFFER_SECONDS, true},
                      FailureCase{"AThrowingSubscriber", AdScript{}, true, OFFER_SECONDS, true}),
    [](const ::testing::TestParamInfo<FailureCase>& row) { return std::string(row.param.name); });

TEST_F(RewardedAdE2ETest, TheUnlockMenuUnlocksAnItemForGoodAfterItsPriceInRewardedVideosThroughTheCsjBridge) {
    StartServices();
    // Templates and scene builder are both registered before the scene is loaded by name.
    GameUIScene::RegisterTemplates(engine.Templates());
    engine.Scenes().RegisterScene(GameUIScene::NAME, GameUIScene::Build);
    engine.Scenes().LoadScene(GameUIScene::NAME);
    Step(3);
    const UIPropLock* menu = engine.Scenes().FindObjectOfType<UIPropLock>();
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(menu->SelectedTile(), nullptr) << "the shipped content has lockable cards";
    // Holding the card itself keeps the later checks on it, whatever the menu selects after the
    // unlock.
    const std::shared_ptr<CardBase> card = menu->SelectedTile()->GetCardBase();
    ASSERT_TRUE(card->IsLock());
    // Read from the configuration, so the loop follows the price: at a price of 3 it presses three
    // times.
    const int price = ClientStaticConfig::Instance().PropLockPrice;
    for (int ad = 1; ad <= price; ++ad) {
        SCOPED_TRACE("ad " + std::to_string(ad));
        // Counted before the press, so the wait ends on this ad and not on an earlier one.
        const int shown = Calls("showAd");
        Press("PropLockAd");
        ASSERT_TRUE(StepUntil(OFFER_SECONDS, [&] { return Calls("showAd") > shown; })) << "shown through the bridge";
        Step(180);  // completed, closed, and the next one loaded
    }
    EXPECT_FALSE(card->IsLock()) << "unlocked after " << price << " rewarded videos";
    // A stored 1 means unlocked, and the default of 0 makes a missing entry fail.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(card->ItemName + "_LOCK", 0), 1);
    // The default of -1 tells a count written back to 0 from one never stored.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("WeaponOrPropLock_" + card->ItemName, -1), 0) << "the count starts again";
}

TEST_F(RewardedAdE2ETest, ALockedCharacterIsUnlockedOnTheSelectionPageByRewardedVideosThroughTheCsjBridge) {
    StartServices();
    // Fixes the price at two ads, which the loop below has to match.
    ClientStaticConfig::Instance().CharacterADNumber = 2;
    AppState::Instance().ChooseMode(PlayMode::Single);
    engine.Scenes().RegisterScene(SelectScene::NAME, SelectScene::Build);
    engine.Scenes().LoadScene(SelectScene::NAME);
    Step(3);
    UIChoicePage* page = engine.Scenes().FindObjectOfType<UIChoicePage>();
    ASSERT_NE(page, nullptr);
    // Without an early exit from the loop, the last locked tile is the one taken.
    UIItemBase* locked = nullptr;
    for (const engine::Ref<UIItemBase>& tile : page->Tiles) {
        // A tile reference may be empty and a tile may have no card, so both are checked before
        // the lock.
        if (tile.Get() && tile->propertyBase && tile->propertyBase->IsLock()) locked = tile.Get();
    }
    ASSERT_NE(locked, nullptr) << "the shipped content has a locked character";
    const std::shared_ptr<CardBase> character = locked->propertyBase;
    // The ad button acts on the selected character, so the tile is selected before the first
    // press.
    page->OnCardItemSelected(*locked);
    Step();
    for (int ad = 1; ad <= 2; ++ad) {
        SCOPED_TRACE("ad " + std::to_string(ad));
        const int shown = Calls("showAd");
        Press("CharacterRewardAD");
        ASSERT_TRUE(StepUntil(OFFER_SECONDS, [&] { return Calls("showAd") > shown; })) << "shown through the bridge";
        Step(180);
    }
    EXPECT_FALSE(character->IsLock());
    // Compares tile addresses, so this very tile has to be in the list.
    EXPECT_NE(std::find_if(page->PickableTiles.begin(), page->PickableTiles.end(),
                           [&](const engine::Ref<UIItemBase>& tile) { return tile.Get() == locked; }),
              page->PickableTiles.end())
        << "the random pick may draw it now";
}

}  // namespace
