/*
 * Drives PlatformServices over the fake ad networks and the analytics singleton and checks what
 * its callers get back. The ad tests pass in callbacks that append labels to one shared list, so
 * the list shows which callbacks ran and in what order. Showing an ad pays nothing by itself: the
 * tests raise the network's complete and close notifications by hand.
 */
#include "services/platform_services.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/framework/client_static_config.h"
#include "engine/analytics/analytics_sdk.h"
#include "services/ads/advertisement.h"
#include "services/analytics/umeng_sdk_host.h"
#include "tests/services/ads/fake_ad_managers.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// The game's services over the fake networks; rewarded videos show through KS at once.
class PlatformServicesTest : public fake::AdsTest {
protected:
    // The order sits in a singleton, and one test empties it, so it is set again for each test.
    PlatformServicesTest() { ClientStaticConfig::Instance().OrderADReward = {"KS"}; }

    std::function<void()> Note(std::string what) {
        return [this, what] { heard.push_back(what); };
    }

    PlatformServices services;
    std::vector<std::string> heard;
};

TEST_F(PlatformServicesTest, AShownAdPaysThroughTheDispatcherAndClosesWhenItsNetworkSaysSo) {
    ASSERT_TRUE(services.ShowAD(3, Note("reward"), Note("close")));
    EXPECT_THAT(heard, IsEmpty());
    Ads().TriggerADComplete(ADSDKType::KSReward, "");
    Ads().TriggerADClose(ADSDKType::KSReward, "");
    // A second close of the same ad must not reach the callback again.
    Ads().TriggerADClose(ADSDKType::KSReward, "");
    EXPECT_THAT(heard, ElementsAre("reward", "close"));
}

TEST_F(PlatformServicesTest, ARequestThatShowsNothingClosesAtOnceAndNeverAgain) {
    EXPECT_FALSE(services.ShowAD(0, Note("reward"), Note("no kind")));
    ClientStaticConfig::Instance().OrderADReward = {};
    EXPECT_FALSE(services.ShowAD(3, Note("reward"), Note("no network")));
    EXPECT_FALSE(static_cast<ServicesPort&>(services).ShowAD(3, Note("reward"))) << "without a close";
    // Neither refused request may leave callbacks behind, so these late notifications add nothing
    // to the list.
    Ads().TriggerADComplete(ADSDKType::KSReward, "");
    Ads().TriggerADClose(ADSDKType::KSReward, "");
    EXPECT_THAT(heard, ElementsAre("no kind", "no network"));
}

TEST_F(PlatformServicesTest, ThePausePointHoldsAdsBackByTheNoAdsFlagItSets) {
    engine::Component& owner = Create().AddComponent<engine::Component>();
    services.SetNoAds(true);
    EXPECT_TRUE(Advertisement::NOAD);
    // The flag is still set during this step, so the first callback is dropped for good, not run
    // once ads are allowed again.
    owner.StartRoutine(services.PlayAD(Note("held back")));
    Step();
    services.SetNoAds(false);
    owner.StartRoutine(services.PlayAD(Note("asked")));
    Step();
    EXPECT_THAT(heard, ElementsAre("asked"));
}

TEST_F(PlatformServicesTest, EventsReachTheAnalyticsHostOnceItIsReady) {
    std::vector<std::string> events;
    engine::AnalyticsSdk::Current().Recorded.Add([&](const engine::AnalyticsRecord& record) {
        if (record.kind == engine::AnalyticsRecord::Kind::EVENT) events.push_back(record.id + "/" + record.label);
    });
    // Sent before any host exists, this event is lost and not queued: it is missing from the list
    // even after the host wakes.
    services.SendEvent("Dropped", "");
    Create("UmengSDKHost").AddComponent<UmengSDKHost>();
    services.SendEvent("GameWin", "Single_Normal_Normal");
    EXPECT_THAT(events, ElementsAre("GameWin/Single_Normal_Normal"));
}

}  // namespace
