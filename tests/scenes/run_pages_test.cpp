/*
 * Plays the pages of a run through their buttons and checks what each press does to the run's
 * state. The wave-over event leads through the box and level-up queues to the shop, lethal damage
 * leads to the rebirth offer, and GameFinish leads to the banner and the finish page. Frames are
 * stepped between presses to show that a page waits for the player. Tests that need a paying video
 * or a record of events install their own services port first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/framework/game_events.h"
#include "core/framework/port.h"
#include "core/framework/services_port.h"
#include "core/players/first_player_controller.h"
#include "core/players/player_references.h"
#include "core/run/ad_buy_ui_port.h"
#include "core/run/game_finish_page_port.h"
#include "core/run/game_manager.h"
#include "core/run/level_up_page_port.h"
#include "core/run/main_service.h"
#include "core/run/player_run_data.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "scenes/game_level/game_level_scene.h"
#include "tests/support/run_scene_fixture.h"
#include "ui/cards/ui_weapon_card.h"
#include "ui/pages/ad_buy_ui.h"
#include "ui/pages/ui_game_finish.h"
#include "ui/pages/ui_in_game_shop.h"
#include "ui/pages/ui_level_up.h"

namespace {

/// The run scene with its pages, after its first wave's entry.
class RunPagesTest : public test::RunSceneTest {
protected:
    RunPagesTest() {
        LoadRun();
        QuietArena();
        service = MainService::Instance();
        // Looked up after LoadRun, because the pages come with the scene; a missing one stays null
        // until the first test asserts it.
        page = UILevelUP::Instance();
        shop = UIInGameShop::Instance();
    }

    template <class T>
    static T* Find() {
        return engine::SceneManager::Get().FindObjectOfType<T>();
    }

    // Follows the manager's references without checks, so it needs a loaded run with a local
    // player.
    static FirstPlayerController& Player() {
        return *GameManager::Instance()->LocalPlayerReferences.Get()->FirstPlayer.Get();
    }

    MainService* service = nullptr;
    UILevelUP* page = nullptr;
    UIInGameShop* shop = nullptr;
};

TEST_F(RunPagesTest, TheRunSceneInstallsItsPages) {
    ASSERT_NE(page, nullptr);
    ASSERT_NE(shop, nullptr);
    // Comparing the cast port with the page found in the scene proves that the run model talks to
    // this very page and not to another implementation.
    EXPECT_EQ(dynamic_cast<UILevelUP*>(&Port<LevelUpPagePort>::Get()), page);
    const auto* rebirthOffer = dynamic_cast<ADBuyUI*>(&Port<ADBuyUIPort>::Get());
    ASSERT_NE(rebirthOffer, nullptr);
    EXPECT_EQ(rebirthOffer->Name(), "RebirthOffer") << "the shop's own dialog is not the run model's";
    EXPECT_EQ(dynamic_cast<UIGameFinish*>(&Port<GameFinishPagePort>::Get()), Find<UIGameFinish>());
}

TEST_F(RunPagesTest, AfterAWaveTheBoxesThenTheLevelUpsAreServedAndTheShopLeadsToTheNextWave) {
    PlayerRunData& local = *PlayerRunData::GetLocal();
    // The box is queued by hand, while the level-up is queued by LevelUp itself, as the assertion
    // on the upgrade queue confirms.
    service->ConsumablesToProcess = {DropType::Box};
    local.LevelUp();
    ASSERT_EQ(service->UpgradesToProcess.size(), 1u);
    const size_t items = local.Items.size();
    // No wave is played to its end here, so the state that follows one is set by hand before the
    // event is raised.
    GameManager::SetMatchState(MatchState::Shoping);

    GameEvents::RaiseWaveOver();
    ASSERT_TRUE(page->IsOpen());
    ASSERT_NE(page->BoxItem(), nullptr) << "the box first";
    // The press does everything in one go: it adds the item and turns the page to the level-up,
    // with no frame stepped in between.
    Press("BoxTake");
    EXPECT_EQ(local.Items.size(), items + 1);
    ASSERT_TRUE(page->IsChoosingLevelUp()) << "then the level-up";
    EXPECT_NE(page->PreviousChoices[0], nullptr);
    // The shop has to stay shut as long as a level-up is still waiting for its choice.
    EXPECT_FALSE(shop->IsOpen());
    Press("LevelUpCard0");
    EXPECT_FALSE(page->IsOpen());
    EXPECT_TRUE(service->ConsumablesToProcess.empty());
    EXPECT_TRUE(service->UpgradesToProcess.empty());

    // The last choice empties both queues, and the shop is expected open within that same press.
    ASSERT_TRUE(shop->IsOpen());
    EXPECT_TRUE(GameManager::Instance()->UnloadAllCacheSceneOK()) << "the wave's pools are freed";
    ASSERT_FALSE(shop->Offers.empty());
    // Far more than the purchase should cost, so that a shortage of materials does not decide the
    // outcome.
    local.Materials = 100000;
    Step();
    // Read before the press, so that the payment is checked against the price the card showed at
    // the time.
    const int price = shop->UICardBases[0]->Price();
    Press("ShopBuy0");
    EXPECT_EQ(local.Materials, 100000 - price);
    Press("ShopStartOff");
    // The stored wave counts from zero, so 1 means that the second wave has begun.
    EXPECT_EQ(PlayerRunData::CurrentWave, 1);
    EXPECT_EQ(GameManager::MatchState(), MatchState::Playing);
    EXPECT_FALSE(service->WaveEnding);
}

TEST_F(RunPagesTest, ThePagesBetweenWavesWaitForThePlayersButtons) {
    PlayerRunData& local = *PlayerRunData::GetLocal();
    service->ConsumablesToProcess = {DropType::Box};
    local.LevelUp();
    const size_t items = local.Items.size();
    GameManager::SetMatchState(MatchState::Shoping);
    GameEvents::RaiseWaveOver();
    ASSERT_NE(page->BoxItem(), nullptr);
    // Gives the shop enough to buy with, so that the same sum after the wait shows that it bought
    // nothing and not that it could not pay.
    local.Materials = 100000;

    // Far longer than a player reads.
    constexpr int waitFrames = 60 * 6;
    // 60 * 6 makes 360 frames without a press, and the box has to be still on offer after them.
    Step(waitFrames);
    EXPECT_NE(page->BoxItem(), nullptr) << "the page waits for the player";
    Press("BoxTake");
    EXPECT_EQ(local.Items.size(), items + 1) << "the box's item taken";
    ASSERT_TRUE(page->IsChoosingLevelUp());
    Step(waitFrames);
    EXPECT_TRUE(page->IsChoosingLevelUp());
    Press("LevelUpCard0");
    EXPECT_FALSE(page->IsOpen());

    ASSERT_TRUE(shop->IsOpen());
    const size_t offers = shop->Offers.size();
    ASSERT_GT(offers, 0u);
    Step(waitFrames);
    EXPECT_TRUE(shop->IsOpen()) << "the shop buys nothing by itself";
    EXPECT_EQ(shop->Offers.size(), offers);
    EXPECT_EQ(local.Materials, 100000);
    Press("ShopStartOff");
    EXPECT_FALSE(shop->IsOpen());
    EXPECT_EQ(PlayerRunData::CurrentWave, 1);
    EXPECT_EQ(GameManager::MatchState(), MatchState::Playing);
}

/// Every rewarded video pays at once; every event is noted.
class PayingServices final : public ServicesPort {
public:
    // The reward comes before the close, so a close handler already finds the reward granted.
    // Either callback may be empty, and the true result tells the caller that a video was shown.
    bool ShowAD(int /*kind*/, std::function<void()> onReward, std::function<void()> onClose) override {
        if (onReward) onReward();
        if (onClose) onClose();
        return true;
    }
    void SendEvent(std::string_view id, std::string_view label) override {
        // The blank is added even when the label is empty, which is why the tests below compare
        // with "RewardAD_Buy_Rebirth " and its blank at the end.
        events.push_back(std::string(id) + " " + std::string(label));
    }

    std::vector<std::string> events;
};

TEST_F(RunPagesTest, ADeathWithRevivesLeftOpensTheDialogWhoseWatchShowsNothingAndLosesTheRun) {
    PlayerRunData::RebirthsLeft = 2;
    FirstPlayerController& player = Player();
    // Damage equal to the player's current health is just enough to kill.
    player.TakeDamage(player.CurrentStats.health, nullptr, false, false, {}, 1.0f, true);
    EXPECT_TRUE(player.IsDead);
    ASSERT_TRUE(Port<ADBuyUIPort>::Get().IsShown());
    // Game time stands still while the offer is open; Step still runs frames, so the 600 below
    // test that the dialog does not time out by frames either.
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    Step(600);
    EXPECT_NE(GameManager::MatchState(), MatchState::Finish) << "the dialog waits for the player";
    Press("RebirthOfferWatch");
    Step(10);
    EXPECT_EQ(GameManager::MatchState(), MatchState::Finish) << "no ad could be shown: the offer is given up";
    EXPECT_TRUE(service->RunLost);
    EXPECT_FALSE(Port<ADBuyUIPort>::Get().IsShown());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    // Opened directly, without waiting for the banner that normally comes first.
    Port<GameFinishPagePort>::Get().ShowPage();
    const UIGameFinish* finish = Find<UIGameFinish>();
    ASSERT_NE(finish, nullptr);
    EXPECT_TRUE(finish->IsShown());
    EXPECT_FALSE(finish->Won());
    // The page counts waves from one, unlike PlayerRunData::CurrentWave, so a run lost in its
    // first wave shows 1.
    EXPECT_EQ(finish->Wave(), 1);
}

TEST_F(RunPagesTest, ADeathWithRevivesLeftIsRevivedByTheDialogsWatchWhenTheVideoPays) {
    auto owned = std::make_unique<PayingServices>();
    // The reference is taken before the move and stays usable because the port then owns the same
    // object.
    PayingServices& services = *owned;
    Port<ServicesPort>::Install(std::move(owned));
    PlayerRunData::RebirthsLeft = 2;
    FirstPlayerController& player = Player();
    player.TakeDamage(player.CurrentStats.health, nullptr, false, false, {}, 1.0f, true);
    Press("RebirthOfferWatch");
    Step(5);
    EXPECT_FALSE(player.IsDead);
    // One revival uses up one of the two set above.
    EXPECT_EQ(PlayerRunData::RebirthsLeft, 1);
    EXPECT_FALSE(Port<ADBuyUIPort>::Get().IsShown());
    EXPECT_EQ(services.events, std::vector<std::string>{"RewardAD_Buy_Rebirth "});
    EXPECT_EQ(GameManager::MatchState(), MatchState::Playing);
}

TEST_F(RunPagesTest, GivingUpTheRebirthOfferLosesTheRunWithoutAnAd) {
    // The paying services are installed although no video is wanted: had one been asked for, it
    // would have paid and left its event in the record.
    auto owned = std::make_unique<PayingServices>();
    PayingServices& services = *owned;
    Port<ServicesPort>::Install(std::move(owned));
    PlayerRunData::RebirthsLeft = 2;
    FirstPlayerController& player = Player();
    player.TakeDamage(player.CurrentStats.health, nullptr, false, false, {}, 1.0f, true);
    Press("RebirthOfferGiveUp");
    Step(10);
    EXPECT_TRUE(player.IsDead);
    EXPECT_EQ(PlayerRunData::RebirthsLeft, 2);
    EXPECT_FALSE(Port<ADBuyUIPort>::Get().IsShown());
    // Only the rebirth event is counted, because the end of the run may send events of its own.
    EXPECT_EQ(std::count(services.events.begin(), services.events.end(), "RewardAD_Buy_Rebirth "), 0)
        << "no ad was asked for";
    EXPECT_EQ(GameManager::MatchState(), MatchState::Finish);
}

TEST_F(RunPagesTest, TheFinishPageCountsTheRunsOutcomeWithTheModeLabel) {
    // Both outcomes run in one loaded scene. Each pass installs new services, so the last event
    // belongs to that pass, and sets the state back to Playing, because the pass before it
    // finished the match.
    for (const bool win : {true, false}) {
        auto owned = std::make_unique<PayingServices>();
        PayingServices& services = *owned;
        Port<ServicesPort>::Install(std::move(owned));
        GameManager::SetMatchState(MatchState::Playing);
        GameManager::Instance()->GameFinish(win);
        Find<UIGameFinish>()->ShowPage();
        ASSERT_FALSE(services.events.empty());
        EXPECT_EQ(services.events.back(), win ? "GameWin Single_Normal_Normal" : "GameFail Single_Normal_Normal");
    }
}

TEST_F(RunPagesTest, TheRunsEndOpensTheFinishPageOnceItsBannerHasBeenShown) {
    const UIGameFinish* finish = Find<UIGameFinish>();
    ASSERT_NE(finish, nullptr);
    GameManager::Instance()->GameFinish(false);
    // One frame after the end the page has to be still closed; after that it gets up to ten
    // seconds to appear.
    Step();
    EXPECT_FALSE(finish->IsShown()) << "the banner first";
    EXPECT_TRUE(StepUntil(10.0f, [&] { return finish->IsShown(); }));
}

}  // namespace
