/*
 * Checks how the four MetaAd managers turn bridge callbacks into facade reports, log lines and
 * rewards. A table of expected callback results feeds a parameterised suite, and a coverage check
 * compares that table with the managers. One test drives the banner by hand over a scripted
 * bridge, sending each callback itself. The last tests run against a simulated network, where
 * callbacks arrive as frames are stepped. They share the engine's Android side, the manager
 * singletons and the listener's reward queue, so calls, rewards and log captures are reset just
 * before what they measure.
 */
#include "services/ads/networks/meta_ad_network.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/android/ad_script.h"
#include "engine/android/simulated_ad_network.h"
#include "engine/android/simulated_ad_networks.h"
#include "tests/services/ads/networks/keyed_bridge_fixture.h"

namespace {

using engine::LogLevel;
using test::BRIDGE_TEXT;
using test::CallbackCase;
using test::Completion;
using test::Debug;
using test::KeyedCallbackTest;
using test::Report;

// Both the full-screen and the video row expect this same text, so the line alone does not tell
// which of the two loaded. The prefix becomes a std::string first because a string_view cannot be
// joined to a literal with +.
const std::string VIDEO_LOADED = std::string(test::DEBUG_LINE) + "MetaAd Reward LoadOk Msg:" + std::string(BRIDGE_TEXT);
const test::ExpectedLine INIT_RESULT{std::string(BRIDGE_TEXT), LogLevel::ERROR};

// Lines are listed in the order they must appear, debug line before report. Message spellings are
// matched exactly and differ between formats: a skip reads "ADVIDEO_SKIP" for 804 but
// "ADVideoSkip" for 802. A failed show of the banner or interstitial is reported as OnADClose,
// while a failed load passes the bridge's own text on. Closing hands over a reward only if
// completion was flagged earlier; for 802 that leaves one 802 entry in the queue and the flag
// cleared.
const CallbackCase CALLBACKS[] = {
    {test::META_BANNER,
     "MetaAdBannerAdShow",
     {Debug("MetaAd Banner VideoShow"), {Report("OnADShow", 803, "ADVIDEO_SHOW")}}},
    {test::META_BANNER, "MetaAdBannerAdClick", {Debug("MetaAd Banner Clicked")}},
    {test::META_BANNER, "MetaAdBannerAdShowFail", {{Report("OnADClose", 803, "ADVIDEO_SHOW_FAIL")}}},
    {test::META_BANNER,
     "MetaAdBannerAdClosed",
     {Debug("MetaAd BannerAdClosed"), {Report("OnADClose", 803, "ADVIDEO_CLOSE")}},
     Completion::HandsOver},

    {test::META_FULL,
     "MetaAdFullAdShow",
     {Debug("MetaAd Reward VideoShow"), {Report("OnADShow", 804, "ADVIDEO_SHOW")}}},
    {test::META_FULL, "MetaAdFullAdClick", {Debug("MetaAd Reward VideoClicked")}},
    {test::META_FULL, "MetaAdFullAdLoaded", {{VIDEO_LOADED}}},
    {test::META_FULL, "MetaAdFullAdFailed", {{Report("OnADLoadFail", 804, BRIDGE_TEXT)}}},
    {test::META_FULL, "MetaAdFullAdSkip", {{Report("OnADSkiped", 804, "ADVIDEO_SKIP")}}},
    {test::META_FULL,
     "MetaAdVideoAdComplete",
     {Debug("MetaAd Reward VideoComplete"), {Report("OnADComplete", 804, "ADVideoComplete")}},
     Completion::Sets},
    {test::META_FULL,
     "MetaAdFullAdClosed",
     {Debug("MetaAd FullAdClosed"), {Report("OnADClose", 804, "ADVIDEO_CLOSE")}},
     Completion::HandsOver},
    {test::META_FULL, "MetaFullAdInitResult", {INIT_RESULT}},

    {test::META_INTER,
     "MetaAdInterAdShow",
     {Debug("MetaAd inter VideoShow"), {Report("OnADShow", 801, "ADVIDEO_SHOW")}}},
    {test::META_INTER, "MetaAdInterAdClick", {Debug("MetaAd Inter Clicked")}},
    {test::META_INTER, "MetaAdInterAdShowFail", {{Report("OnADClose", 801, "ADVIDEO_SHOW_FAIL")}}},
    {test::META_INTER,
     "MetaAdInterAdClosed",
     {Debug("MetaAd InterAdClosed"), {Report("OnADClose", 801, "ADVIDEO_CLOSE")}},
     Completion::HandsOver},

    {test::META_VIDEO,
     "MetaAdVideoAdShow",
     {Debug("MetaAd Reward VideoShow"), {Report("OnADShow", 802, "ADVIDEO_SHOW")}}},
    {test::META_VIDEO, "MetaAdVideoAdClick", {Debug("MetaAd Reward VideoClicked")}},
    {test::META_VIDEO, "MetaAdVideoAdLoaded", {{VIDEO_LOADED}}},
    {test::META_VIDEO, "MetaAdVideoAdFailed", {{Report("OnADLoadFail", 802, BRIDGE_TEXT)}}},
    {test::META_VIDEO, "MetaAdVideoAdSkiped", {{Report("OnADSkiped", 802, "ADVideoSkip")}}},
    {test::META_VIDEO,
     "MetaAdVideoAdComplete",
     {Debug("MetaAd Reward VideoComplete"), {Report("OnADComplete", 802, "ADVideoComplete")}},
     Completion::Sets},
    {test::META_VIDEO,
     "MetaAdVideoAdClosed",
     {Debug("MetaAd ADVideoClose"), {Report("OnADClose", 802, "ADVIDEO_CLOSE")}},
     Completion::HandsOver},
    {test::META_VIDEO, "MetaAdInitResult", {INIT_RESULT}},
};

INSTANTIATE_TEST_SUITE_P(MetaAd, KeyedCallbackTest, testing::ValuesIn(CALLBACKS), test::CallbackCaseName);

// A new manager belongs here as well as in CALLBACKS, since the coverage check is given only
// these.
const test::KeyedManager ALL_METAAD[] = {test::META_BANNER, test::META_FULL, test::META_INTER, test::META_VIDEO};

class MetaAdNetworkTest : public test::NetworkSceneTest {
protected:
    MetaAdNetworkTest() : NetworkSceneTest(test::METAAD_CLASS) {}
};

TEST_F(MetaAdNetworkTest, EveryRowOfTheFourManagersIsInTheTable) {
    test::ExpectTableCoversEveryRow(ALL_METAAD, CALLBACKS);
}

// Four closes still allow a show; the fifth brings closeCount to 5 and blocks it.
TEST_F(MetaAdNetworkTest, FromItsFifthCloseOnTheBannerShowsNothingAndSaysNothing) {
    const test::NetworkManager& banner = test::META_BANNER.manager;
    IADManager& manager = Bound(banner);
    // The banner stays cached for the whole test, so the refusal at the end cannot come from an
    // empty cache.
    bridge->answers = {{"hasBannerAdCachedFinished", true}};
    for (int closes = 0; closes < 4; ++closes)
        Send(banner, "MetaAdBannerAdClosed");
    EXPECT_TRUE(manager.ADShow()) << "after four closes it still shows";
    EXPECT_EQ(CallsOf("adShowBannerAd"), 1);

    // The fifth close counts without a facade to report to.
    engine::DestroyImmediate(ADMgr::Instance()->GetSceneObject());
    Send(banner, "MetaAdBannerAdClosed");
    EXPECT_EQ(MetaAdBannerADMgr::Instance()->closeCount, 5);
    Side().ClearCalls();
    banner.fields().loadTimesLeft = 2;
    banner.fields().m_IsCompleted = true;
    // Capturing starts after the fifth close, so lines logged by that callback are not held
    // against the show.
    engine::LogCapture log;
    EXPECT_FALSE(manager.ADShow());
    // Checked before HasCached below, which may query the bridge: the refused show must not even
    // ask about the cache.
    EXPECT_TRUE(CallsMade().empty());
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_EQ(banner.fields().loadTimesLeft, 2) << "no load was asked for";
    EXPECT_TRUE(manager.HasCached()) << "it still has a banner it will not show";
}

class MetaAdSimulatedNetworkTest : public MetaAdNetworkTest {
protected:
    void Install(engine::android::AdOutcome outcome) {
        engine::android::SimulatedAdNetworks::Install(Side(), {.outcome = outcome});
        // Outer keys name the managers and inner keys the setters that receive the values.
        ADMgr::Instance()->InitSDK(R"({"MetaAdBannerADMgr": {"SetPOSID": "pos-banner-1"},
                                       "MetaAdFullscreenMgr": {"SetPOSID": "pos-full-2"},
                                       "MetaAdInterstitialADMgr": {"SetPOSID": "pos-inter-3"},
                                       "MetaAdVideoADMgr": {"SetAPPKEY": "key-7731", "SetPOSID": "pos-video-4"}})");
    }

    /// Steps until `line` is logged, for at most `frames` frames; whether it was.
    bool StepUntil(const engine::LogCapture& log, const std::string& line, int frames) {
        // The log is checked before each step, so a line already present costs no frames.
        for (int frame = 0; frame < frames && !log.Contains(line); ++frame)
            Step();
        // Asked again because the line may have arrived in the very last step.
        return log.Contains(line);
    }

    /// The reports of `type` in `log`: another format's reload may report meanwhile.
    static std::vector<std::string> Reports(const engine::LogCapture& log, int type) {
        // For type 803 this is " 803 '", which matches "[report] OnADShow 803 'ADVIDEO_SHOW'" by
        // its type field.
        const std::string own = fmt::format(" {} '", type);
        std::vector<std::string> reports;
        for (const std::string& line : Lines(log, "")) {
            // Lines also returns debug lines, hence the prefix test.
            if (line.starts_with("[report] ") && line.find(own) != std::string::npos) reports.push_back(line);
        }
        return reports;
    }
};

TEST_F(MetaAdSimulatedNetworkTest, EachFormatLoadsShowsAndReportsThroughTheFacade) {
    struct Case {
        test::NetworkManager manager;
        std::vector<std::string> reports;
        bool rewarded;
    };
    // The close must stay last in each list, because the test waits for the final entry before
    // comparing.
    const Case cases[] = {
        {test::META_BANNER.manager,
         {Report("OnADShow", 803, "ADVIDEO_SHOW"), Report("OnADClose", 803, "ADVIDEO_CLOSE")},
         false},
        {test::META_FULL.manager,
         {Report("OnADShow", 804, "ADVIDEO_SHOW"), Report("OnADComplete", 804, "ADVideoComplete"),
          Report("OnADClose", 804, "ADVIDEO_CLOSE")},
         true},
        {test::META_INTER.manager,
         {Report("OnADShow", 801, "ADVIDEO_SHOW"), Report("OnADClose", 801, "ADVIDEO_CLOSE")},
         false},
        {test::META_VIDEO.manager,
         {Report("OnADShow", 802, "ADVIDEO_SHOW"), Report("OnADComplete", 802, "ADVideoComplete"),
          Report("OnADClose", 802, "ADVIDEO_CLOSE")},
         true},
    };
    Install(engine::android::AdOutcome::COMPLETE);
    // Gives the loads started by InitSDK time to finish before the first cache check.
    Step(60);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.manager.name);
        ASSERT_TRUE(ADMgr::Instance()->HasCahced(c.manager.type, ADStyle::None));
        // The queue is shared by all formats, so an earlier format's reward must not count for
        // this one.
        Rewards().clear();
        engine::LogCapture log;
        EXPECT_TRUE(ADMgr::Instance()->ShowADByADType(c.manager.type));
        ASSERT_TRUE(StepUntil(log, c.reports.back(), 120));
        EXPECT_EQ(Reports(log, c.manager.type), c.reports);
        EXPECT_EQ(Rewards().size(), c.rewarded ? 1u : 0u);
    }
}

TEST_F(MetaAdSimulatedNetworkTest, AShowTheNetworkCannotMakeEndsWithAFreshLoadThatShowsNextTime) {
    Install(engine::android::AdOutcome::COMPLETE);
    auto* network = engine::android::SimulatedAdNetworks::Of(Side(), test::METAAD_CLASS);
    ASSERT_NE(network, nullptr);
    // Only the interstitial is made to fail, and before any frame is stepped; the others keep
    // COMPLETE.
    network->SetScript("interstitial", engine::android::AdScript::For(engine::android::AdOutcome::SHOW_FAIL));
    Step(60);
    const test::NetworkManager& inter = test::META_INTER.manager;
    engine::LogCapture log;
    // Drops the initial load from the record, so the single adLoadInterAd counted below is the
    // reload after the failure.
    Side().ClearCalls();
    // True says only that the call was made; the failure arrives later as a callback.
    EXPECT_TRUE(ADMgr::Instance()->ShowADByADType(inter.type)) << "the show call went out";
    ASSERT_TRUE(StepUntil(log, Report("OnADClose", 801, "ADVIDEO_SHOW_FAIL"), 60));
    EXPECT_EQ(CallsOf("adLoadInterAd"), 1) << "a fresh load";
    // One report in total: a failed show must not raise OnADShow first.
    EXPECT_EQ(Reports(log, inter.type), std::vector<std::string>{Report("OnADClose", 801, "ADVIDEO_SHOW_FAIL")});
}

}  // namespace
