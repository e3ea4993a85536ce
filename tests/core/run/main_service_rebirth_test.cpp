#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/framework/client_static_config.h"
#include "core/framework/game_events.h"
#include "core/framework/port.h"
#include "core/framework/services_port.h"
#include "core/run/ad_buy_ui_port.h"
#include "core/run/game_manager.h"
#include "core/run/level_up_page_port.h"
#include "core/run/main_service.h"
#include "core/run/player_run_data.h"
#include "engine/core/time.h"
#include "tests/core/run/main_service_fixture.h"

namespace {

/// The offer dialog as the run service sees it: what it was opened with, and its two buttons.
class RecordingDialog final : public ADBuyUIPort {
public:
    bool IsShown() const override { return shown; }
    void InitADData(int adsNeeded, int adsWatched, int usesLeft, int usesPerRun, std::function<void()> onYes,
                    std::function<void()> onNo) override {
        shown = true;
        ++opened;
        counts = {adsNeeded, adsWatched, usesLeft, usesPerRun};
        yes = std::move(onYes);
        no = std::move(onNo);
    }
    void UpdateADText(int adsNeeded, int adsWatched, int usesLeft, int usesPerRun) override {
        counts = {adsNeeded, adsWatched, usesLeft, usesPerRun};
    }
    void Hide() override { shown = false; }
    void ClickNo() {
        Hide();
        no();
    }

    bool shown = false;
    int opened = 0;
    std::vector<int> counts;
    std::function<void()> yes;
    std::function<void()> no;
};

/// Every rewarded video completes at once.
class RewardingServices final : public ServicesPort {
public:
    bool ShowAD(int kind, std::function<void()> onReward) override {
        kinds.push_back(kind);
        onReward();
        return true;
    }
    void SendEvent(std::string_view id, std::string_view /*label*/) override { events.emplace_back(id); }

    std::vector<int> kinds;
    std::vector<std::string> events;
};

class RecordingLevelUpPage final : public LevelUpPagePort {
public:
    void SetPageActive(bool show) override { opened += show; }
    void UpdateLevelUpTip(int count) override { levelUps = count; }

    int opened = 0;
    int levelUps = 0;
};

/// The run service with a dialog, ad services and a level-up page that record what they are asked.
class MainServiceRebirthTest : public test::MainServiceTest {
protected:
    MainServiceRebirthTest() {
        auto ownedDialog = std::make_unique<RecordingDialog>();
        dialog = ownedDialog.get();
        Port<ADBuyUIPort>::Install(std::move(ownedDialog));
        auto ownedServices = std::make_unique<RewardingServices>();
        services = ownedServices.get();
        Port<ServicesPort>::Install(std::move(ownedServices));
        auto ownedPage = std::make_unique<RecordingLevelUpPage>();
        page = ownedPage.get();
        Port<LevelUpPagePort>::Install(std::move(ownedPage));
    }

    /// The player dies in wave index `wave` with a revive left and gives the offer up.
    void GiveUpIn(int wave) {
        PlayerRunData::CurrentWave = wave;
        PlayerRunData::RebirthsLeft = 1;
        KillPlayer();
        ASSERT_TRUE(dialog->shown);
        ASSERT_FALSE(Finished()) << "the offer holds the death back";
        dialog->ClickNo();
        EXPECT_EQ(engine::Time::timeScale(), 1.0f);
        EXPECT_TRUE(Finished());
    }

    void KillPlayer() { player->TakeDamage(player->CurrentStats.health, nullptr, false, false, {}, 1.0f, true); }
    static bool Finished() { return GameManager::MatchState() == MatchState::Finish; }

    RecordingDialog* dialog = nullptr;
    RewardingServices* services = nullptr;
    RecordingLevelUpPage* page = nullptr;
};

TEST_F(MainServiceRebirthTest, TwoVideosReviveThePlayerOnceAndTheNextDeathEndsTheRunWithoutAnOffer) {
    ClientStaticConfig::Instance().RebirthCount = 1;
    ClientStaticConfig::Instance().RebirthNeedADCount = 2;
    PlayerRunData::RebirthsLeft = 1;
    KillPlayer();
    ASSERT_TRUE(dialog->shown) << "the death reaches the offer";
    EXPECT_EQ(dialog->counts, (std::vector<int>{2, 0, 1, 1}));
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);

    dialog->yes();
    EXPECT_EQ(services->kinds, std::vector<int>{3});
    EXPECT_EQ(services->events, std::vector<std::string>{"RewardAD_Buy_Rebirth"});
    EXPECT_EQ(dialog->counts, (std::vector<int>{2, 1, 1, 1})) << "one of two";
    EXPECT_TRUE(player->IsDead);

    dialog->yes();
    EXPECT_FALSE(player->IsDead);
    EXPECT_EQ(PlayerRunData::RebirthsLeft, 0);
    EXPECT_EQ(PlayerRunData::RebirthAdsWatched, 0);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_TRUE(dialog->shown) << "until the revive's frame is over";
    Step();
    EXPECT_FALSE(dialog->shown);
    EXPECT_FALSE(Finished());

    Step(60 * 4);  // past the revive's invulnerability
    KillPlayer();
    EXPECT_EQ(dialog->opened, 1);
    EXPECT_TRUE(Finished());
    EXPECT_TRUE(service->RunLost);
}

TEST_F(MainServiceRebirthTest, GivingUpInARegularWaveLosesTheRun) {
    GiveUpIn(5);
    EXPECT_FALSE(match->GameIsWin());
    EXPECT_TRUE(service->RunLost);
    EXPECT_FALSE(service->RunSurvived);
}

TEST_F(MainServiceRebirthTest, GivingUpInAnEndlessWaveWinsTheRunAndNoLevelUpPageFollows) {
    PlayerRunData::IsEndless = true;
    GiveUpIn(23);
    EXPECT_TRUE(match->GameIsWin());
    EXPECT_FALSE(service->RunLost);
    EXPECT_TRUE(service->RunSurvived);
    GameEvents::RaiseWaveOver();
    EXPECT_EQ(page->opened, 0);
}

TEST_F(MainServiceRebirthTest, ADeathWhileTheOfferIsOpenGoesOnAtOnce) {
    PlayerRunData::RebirthsLeft = 1;
    dialog->shown = true;
    KillPlayer();
    EXPECT_EQ(dialog->opened, 0);
    EXPECT_TRUE(Finished());
    EXPECT_FALSE(match->GameIsWin());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(MainServiceRebirthTest, EveryLevelIsQueuedWithOneMoreMaximumHealthAndTheWavesEndServesThem) {
    const int health = local->GetInt("stat_max_hp");
    local->LevelUp();
    local->LevelUp();
    EXPECT_EQ(service->UpgradesToProcess, (std::deque<int>{1, 2}));
    EXPECT_EQ(page->levelUps, 2);
    EXPECT_EQ(local->GetInt("stat_max_hp"), health + 2);
    GameEvents::RaiseWaveOver();
    EXPECT_EQ(page->opened, 1);
    PlayerRunData::CurrentWave = REGULAR_WAVES - 1;
    GameEvents::RaiseWaveOver();
    EXPECT_EQ(page->opened, 1) << "the last wave opens no page";
}

}  // namespace
