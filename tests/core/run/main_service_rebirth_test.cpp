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
#include "core/run/share_component.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "tests/core/run/main_service_fixture.h"

namespace {

/// The offer dialog as the run service sees it: what it was opened with, and its two buttons.
class RecordingDialog final : public ADBuyUIPort {
public:
    bool IsShown() const override { return shown; }
    // Keeps both callbacks for the test to press. The counts are stored in parameter order, so {2,
    // 0, 1, 1} reads as two ads needed, none watched, and one use left of one per run.
    void InitADData(int adsNeeded, int adsWatched, int usesLeft, int usesPerRun, std::function<void()> onYes,
                    std::function<void()> onNo) override {
        shown = true;
        ++opened;
        counts = {adsNeeded, adsWatched, usesLeft, usesPerRun};
        yes = std::move(onYes);
        no = std::move(onNo);
    }
    // Leaves opened alone, so progress within an offer is not mistaken for a new offer.
    void UpdateADText(int adsNeeded, int adsWatched, int usesLeft, int usesPerRun) override {
        counts = {adsNeeded, adsWatched, usesLeft, usesPerRun};
    }
    void Hide() override { shown = false; }
    ShareComponent* FindShareButton() const override { return share; }
    // The dialog is closed before the service hears of it. An offer must have been opened first,
    // because calling an empty std::function throws.
    void ClickNo() {
        Hide();
        no();
    }

    bool shown = false;
    int opened = 0;
    std::vector<int> counts;
    std::function<void()> yes;
    std::function<void()> no;
    // Null stands for a dialog without a share button, which is how most tests run.
    ShareComponent* share = nullptr;
};

/// A share button that keeps what the offer hands it, so a test can finish the share.
class CapturingShare final : public ShareComponent {
public:
    void Init(int shareRebirthCount, std::function<void()> onShared) override {
        count = shareRebirthCount;
        shared = std::move(onShared);
    }

    // Starts at -1 so that an Init with zero earlier revives can be told from no Init at all.
    int count = -1;
    std::function<void()> shared;
};

/// Every rewarded video completes at once, then closes.
class RewardingServices final : public ServicesPort {
public:
    // Both callbacks run inside this call, so the whole watch is over when the dialog's yes
    // returns. The reward comes before the close, since a close without a reward gives the offer
    // up.
    bool ShowAD(int kind, std::function<void()> onReward, std::function<void()> onClose) override {
        kinds.push_back(kind);
        onReward();
        if (onClose) onClose();
        return true;
    }
    void SendEvent(std::string_view id, std::string_view /*label*/) override { events.emplace_back(id); }

    std::vector<int> kinds;
    std::vector<std::string> events;
};

/// Shows every ad and holds its callbacks until the test ends it.
class HeldAdServices final : public ServicesPort {
public:
    // A second request overwrites the callbacks of the first. A test that needs both must copy the
    // first pair.
    bool ShowAD(int /*kind*/, std::function<void()> onReward, std::function<void()> onClose) override {
        reward = std::move(onReward);
        close = std::move(onClose);
        return true;
    }

    std::function<void()> reward;
    std::function<void()> close;
};

class RecordingLevelUpPage final : public LevelUpPagePort {
public:
    // Adds 1 for true and 0 for false, so hiding the page is not counted.
    void SetPageActive(bool show) override { opened += show; }
    // Holds the latest number reported, not a sum.
    void UpdateLevelUpTip(int count) override { levelUps = count; }

    int opened = 0;
    int levelUps = 0;
};

/// The run service with a dialog, ad services and a level-up page that record what they are asked.
class MainServiceRebirthTest : public test::MainServiceTest {
protected:
    // Each raw pointer is taken before the move, because Port then owns the object. A test that
    // installs other ad services must work with its own reference and leave the services pointer
    // alone.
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
        // Wave and revives are set before the kill, because the death itself decides whether an
        // offer opens.
        PlayerRunData::CurrentWave = wave;
        PlayerRunData::RebirthsLeft = 1;
        KillPlayer();
        // A failed ASSERT leaves just this helper; the test that called it carries on.
        ASSERT_TRUE(dialog->shown);
        ASSERT_FALSE(Finished()) << "the offer holds the death back";
        dialog->ClickNo();
        EXPECT_EQ(engine::Time::timeScale(), 1.0f);
        EXPECT_TRUE(Finished());
    }

    // Deals exactly the health that is left. This does not kill while a revive's invulnerability
    // lasts, so a test that kills again waits it out first.
    void KillPlayer() { player->TakeDamage(player->CurrentStats.health, nullptr, false, false, {}, 1.0f, true); }
    static bool Finished() { return GameManager::MatchState() == MatchState::Finish; }

    RecordingDialog* dialog = nullptr;
    RewardingServices* services = nullptr;
    RecordingLevelUpPage* page = nullptr;
};

// Follows one offer to its end: the first video moves the count from 0 to 1 of 2, and the second
// revives, spends the single revive and sets the watched count back to 0 for a later offer.
TEST_F(MainServiceRebirthTest, TwoVideosReviveThePlayerOnceAndTheNextDeathEndsTheRunWithoutAnOffer) {
    ClientStaticConfig::Instance().RebirthCount = 1;
    ClientStaticConfig::Instance().RebirthNeedADCount = 2;
    PlayerRunData::RebirthsLeft = 1;
    KillPlayer();
    ASSERT_TRUE(dialog->shown) << "the death reaches the offer";
    EXPECT_EQ(dialog->counts, (std::vector<int>{2, 0, 1, 1}));
    // Time stands still while the offer is open; each way out of it must set the scale back to 1.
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
    // Still 1: with no revive left the second death must end the run without opening the dialog.
    EXPECT_EQ(dialog->opened, 1);
    EXPECT_TRUE(Finished());
    EXPECT_TRUE(service->RunLost);
}

TEST_F(MainServiceRebirthTest, AShareRevivesTheDeadPlayerWithoutSpendingARevive) {
    auto& share = Create("Share").AddComponent<CapturingShare>();
    dialog->share = &share;
    PlayerRunData::RebirthsLeft = 1;
    // A value other than zero shows that the earlier count is passed on, and that a share adds one
    // to it.
    PlayerRunData::ShareRebirthCount = 2;
    KillPlayer();
    ASSERT_TRUE(dialog->shown);
    EXPECT_EQ(share.count, 2) << "the offer tells the share the revives it won before";
    ASSERT_TRUE(share.shared);

    share.shared();
    EXPECT_FALSE(player->IsDead);
    EXPECT_EQ(PlayerRunData::ShareRebirthCount, 3);
    EXPECT_EQ(PlayerRunData::RebirthsLeft, 1);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    Step();
    EXPECT_FALSE(dialog->shown);
    EXPECT_FALSE(Finished());

    // The player is alive by now, so a repeated callback must leave the count at 3.
    share.shared();
    EXPECT_EQ(PlayerRunData::ShareRebirthCount, 3) << "a second share finds nobody to revive";
}

TEST_F(MainServiceRebirthTest, AShareAfterTheOfferWasGivenUpRevivesNobody) {
    auto& share = Create("Share").AddComponent<CapturingShare>();
    dialog->share = &share;
    GiveUpIn(5);
    // The share button still holds its callback after the run has finished, so the service itself
    // has to turn the late share down.
    share.shared();
    EXPECT_TRUE(player->IsDead);
    EXPECT_EQ(PlayerRunData::ShareRebirthCount, 0);
}

TEST_F(MainServiceRebirthTest, GivingUpInARegularWaveLosesTheRun) {
    GiveUpIn(5);
    EXPECT_FALSE(match->GameIsWin());
    EXPECT_TRUE(service->RunLost);
    EXPECT_FALSE(service->RunSurvived);
}

TEST_F(MainServiceRebirthTest, GivingUpInAnEndlessWaveWinsTheRunAndNoLevelUpPageFollows) {
    PlayerRunData::IsEndless = true;
    // Past the last regular wave of an endless run, a death ends a run that was already won.
    GiveUpIn(23);
    EXPECT_TRUE(match->GameIsWin());
    EXPECT_FALSE(service->RunLost);
    EXPECT_TRUE(service->RunSurvived);
    // Without the finished run, the end of a wave could open the level-up page.
    GameEvents::RaiseWaveOver();
    EXPECT_EQ(page->opened, 0);
}

TEST_F(MainServiceRebirthTest, ADeathWhileTheOfferIsOpenGoesOnAtOnce) {
    PlayerRunData::RebirthsLeft = 1;
    // Set by hand, without InitADData, so the service sees an open dialog that has no callbacks of
    // this death. It must finish the run instead of waiting for an answer.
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
    // The queue holds the levels reached, in order.
    EXPECT_EQ(service->UpgradesToProcess, (std::deque<int>{1, 2}));
    EXPECT_EQ(page->levelUps, 2);
    EXPECT_EQ(local->GetInt("stat_max_hp"), health + 2);
    GameEvents::RaiseWaveOver();
    // One opening serves both queued levels.
    EXPECT_EQ(page->opened, 1);
    // Waves count from zero, so this is the last regular one, after which the run is over and
    // there is nothing to level up for.
    PlayerRunData::CurrentWave = REGULAR_WAVES - 1;
    GameEvents::RaiseWaveOver();
    EXPECT_EQ(page->opened, 1) << "the last wave opens no page";
}

/// How one watched ad ends.
struct AdEnding {
    const char* name;
    bool shown;
    // Must be false when shown is false, because the closing expectations read it for every
    // ending.
    bool rewarded;
};

class MainServiceRebirthAdEndingTest : public MainServiceRebirthTest, public ::testing::WithParamInterface<AdEnding> {};

TEST_P(MainServiceRebirthAdEndingTest, AWatchWhoseAdEndsWithoutARewardGivesTheOfferUp) {
    auto owned = std::make_unique<HeldAdServices>();
    // Moving the unique_ptr leaves the object where it is, so this reference outlives the move. It
    // is used just for the endings that show an ad.
    HeldAdServices& ads = *owned;
    // An ad that is not shown is the defaults': no services at all.
    Port<ServicesPort>::Install(GetParam().shown ? std::move(owned) : nullptr);
    PlayerRunData::RebirthsLeft = 1;
    KillPlayer();
    ASSERT_TRUE(dialog->shown);
    dialog->yes();
    if (GetParam().shown) {
        EXPECT_FALSE(Finished()) << "the offer waits while the ad plays";
        // The reward comes first, as the close that follows must see that this watch was paid.
        if (GetParam().rewarded) ads.reward();
        ads.close();
    }
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(player->IsDead, !GetParam().rewarded);
    EXPECT_EQ(Finished(), !GetParam().rewarded);
    EXPECT_EQ(dialog->shown, GetParam().rewarded) << "a given-up offer closes at once, a revive's after its frame";
}

// The name becomes part of the test's name, so each must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Endings, MainServiceRebirthAdEndingTest,
                         ::testing::Values(AdEnding{"NothingShown", false, false},
                                           AdEnding{"ClosedWithoutReward", true, false},
                                           AdEnding{"RewardedThenClosed", true, true}),
                         [](const auto& row) { return std::string(row.param.name); });

// A reward counts for its own watch alone. The first watch is rewarded and its close keeps the
// offer open; the second closes unrewarded and must give up, even though one video had been paid
// before.
TEST_F(MainServiceRebirthTest, OnlyTheWatchThatBroughtNoRewardGivesUpAnOfferOfTwoVideos) {
    auto owned = std::make_unique<HeldAdServices>();
    HeldAdServices& ads = *owned;
    Port<ServicesPort>::Install(std::move(owned));
    ClientStaticConfig::Instance().RebirthNeedADCount = 2;
    PlayerRunData::RebirthsLeft = 1;
    KillPlayer();
    dialog->yes();
    ads.reward();
    ads.close();
    EXPECT_TRUE(dialog->shown) << "one of two watched";
    EXPECT_FALSE(Finished());
    // Replaces the held callbacks with those of the second ad.
    dialog->yes();
    ads.close();
    EXPECT_TRUE(Finished());
    EXPECT_EQ(PlayerRunData::RebirthsLeft, 1);
}

TEST_F(MainServiceRebirthTest, ARewardOrAGiveUpAfterTheOfferIsOverChangesNothing) {
    auto owned = std::make_unique<HeldAdServices>();
    HeldAdServices& ads = *owned;
    Port<ServicesPort>::Install(std::move(owned));
    PlayerRunData::RebirthsLeft = 1;
    KillPlayer();
    dialog->yes();
    ads.close();
    ASSERT_TRUE(Finished());
    // Opened after the finish, so it counts the warnings of the two late calls alone: one for the
    // reward, one for the button.
    engine::LogCapture log;
    ads.reward();
    dialog->ClickNo();
    EXPECT_TRUE(player->IsDead);
    EXPECT_EQ(PlayerRunData::RebirthsLeft, 1);
    EXPECT_EQ(PlayerRunData::RebirthAdsWatched, 0);
    EXPECT_EQ(log.Count(engine::LogLevel::WARNING), 2);
}

TEST_F(MainServiceRebirthTest, PressingWatchAgainWhileItsAdIsOnAsksForNoSecondAdAndTheFirstStillRevives) {
    auto owned = std::make_unique<HeldAdServices>();
    HeldAdServices& ads = *owned;
    Port<ServicesPort>::Install(std::move(owned));
    PlayerRunData::RebirthsLeft = 1;
    KillPlayer();
    dialog->yes();
    // Copied before the field is cleared. The empty field then serves as a marker that a second
    // request would fill.
    std::function<void()> firstClose = ads.close;
    ads.close = nullptr;
    dialog->yes();
    EXPECT_FALSE(ads.close) << "no second ad is asked for";
    EXPECT_FALSE(Finished());
    // Still the first ad's callback, since no other request replaced it.
    ads.reward();
    firstClose();
    EXPECT_FALSE(player->IsDead) << "the first ad's reward revives";
    EXPECT_EQ(PlayerRunData::RebirthsLeft, 0);
}

}  // namespace
