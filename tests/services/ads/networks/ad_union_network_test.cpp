#include "services/ads/networks/ad_union_network.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/framework/client_static_config.h"
#include "engine/android/ad_script.h"
#include "engine/android/simulated_ad_networks.h"
#include "services/ads/ad_show_dispatcher.h"
#include "tests/services/ads/networks/keyed_bridge_fixture.h"

namespace {

using engine::LogLevel;
using test::BRIDGE_TEXT;
using test::CallbackCase;
using test::Completion;
using test::Debug;
using test::KeyedCallbackTest;
using test::Report;

std::string WithText(std::string_view debugText) {
    return std::string(test::DEBUG_LINE) + std::string(debugText) + std::string(BRIDGE_TEXT);
}

const CallbackCase CALLBACKS[] = {
    {test::UNION_BANNER, "OnADLoadOk", {{Report("OnADLoadOk", 503, "ADVIDEO_LOAD_SUCCESS")}, Debug("OnADLoadOk")}},
    {test::UNION_BANNER, "OnADShow", {Debug("OnADShow"), {Report("OnADShow", 503, "ADVIDEO_SHOW")}}},
    {test::UNION_BANNER, "OnADClicked", {Debug("OnADClicked")}},
    {test::UNION_BANNER,
     "OnADComplete",
     {Debug("OnADComplete"), {Report("OnADComplete", 503, "ADVideoComplete")}},
     Completion::Sets},
    {test::UNION_BANNER, "OnADClose", {Debug("OnADClose"), {Report("OnADClose", 503, "ADVIDEO_CLOSE")}}},
    {test::UNION_BANNER,
     "OnADLoadFail",
     {{Report("OnADLoadFail", 503, "ADVideoLoadFail")}, {std::string(BRIDGE_TEXT)}}},

    {test::UNION_INTER,
     "AdInterstitialShow",
     {Debug("ADUnion FullADVideoShow"), {Report("OnADShow", 501, "ADVIDEO_SHOW")}}},
    {test::UNION_INTER, "AdInterstitialClick", {Debug("ADUnion FullADVideoClicked")}},
    {test::UNION_INTER, "AdInterstitialLoaded", {{WithText("ADUnion FullADLoadOk:")}}},
    {test::UNION_INTER, "AdInterstitialLoadFailed", {{Report("OnADLoadFail", 501, "ADVideoLoadFail")}}},
    {test::UNION_INTER,
     "AdInterstitialComplete",
     {Debug("ADUnion FullADVideoComplete"), {Report("OnADComplete", 501, "ADVideoComplete")}},
     Completion::Sets},
    {test::UNION_INTER,
     "AdInterstitialClosed",
     {Debug("ADUnion FullADVideoClose"), {Report("OnADClose", 501, "ADVIDEO_CLOSE")}},
     Completion::HandsOver},
    {test::UNION_INTER, "AdInterstitialShowFail", {{Report("OnADClose", 501, "ADVIDEO_SHOW_FAIL")}}},
    {test::UNION_INTER, "AdUnionInitResult", {{std::string(BRIDGE_TEXT), LogLevel::ERROR, true}}},

    {test::UNION_VIDEO,
     "AdUnionVideoAdShow",
     {Debug("ADUnion Reward VideoShow"), {Report("OnADShow", 502, "ADVIDEO_SHOW")}}},
    {test::UNION_VIDEO, "AdUnionVideoAdClick", {Debug("ADUnion Reward VideoClicked")}},
    {test::UNION_VIDEO, "AdUnionVideoAdLoaded", {{WithText("ADUnion Reward LoadOk Msg:")}}},
    {test::UNION_VIDEO, "AdUnionVideoAdFailed", {{Report("OnADLoadFail", 502, "ADVideoLoadFail")}}},
    {test::UNION_VIDEO,
     "AdUnionVideoAdComplete",
     {Debug("ADUnion Reward VideoComplete"), {Report("OnADComplete", 502, "ADVideoComplete")}},
     Completion::Sets},
    {test::UNION_VIDEO,
     "AdUnionVideoAdClosed",
     {Debug("ADUnion ADVideoClose"), {Report("OnADClose", 502, "ADVIDEO_CLOSE")}},
     Completion::HandsOver},
    {test::UNION_VIDEO, "AdUnionVideoAdShowFail", {{Report("OnADClose", 502, "ADVIDEO_SHOW_FAIL")}}},
    {test::UNION_VIDEO, "AdUnionInitResult", {{std::string(BRIDGE_TEXT), LogLevel::ERROR}}},
};

INSTANTIATE_TEST_SUITE_P(ADUnion, KeyedCallbackTest, testing::ValuesIn(CALLBACKS), test::CallbackCaseName);

const test::KeyedManager ALL_ADUNION[] = {test::UNION_BANNER, test::UNION_INTER, test::UNION_VIDEO};

class ADUnionNetworkTest : public test::NetworkSceneTest {
protected:
    ADUnionNetworkTest() : NetworkSceneTest(test::ADUNION_CLASS) {}
};

TEST_F(ADUnionNetworkTest, EveryRowOfTheThreeManagersIsInTheTable) {
    test::ExpectTableCoversEveryRow(ALL_ADUNION, CALLBACKS);
}

TEST_F(ADUnionNetworkTest, TheBannersCloseEndsTheCallersRequestAndHandsNoRewardOver) {
    ADMgr::Instance()->InitSDK(R"({"ADUnionBannerADMgr": {}})");
    ClientStaticConfig::Instance().OrderADBanner = {"M4399"};
    bridge->answers = {{"hasBannerCachedFinished", true}};
    int closes = 0;
    ASSERT_TRUE(ADShowDispatcher::ShowAD(1, {}, {}, [&] { ++closes; }));
    Send(test::UNION_BANNER.manager, "OnADComplete");
    Send(test::UNION_BANNER.manager, "OnADClose");
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(Rewards().empty());
    EXPECT_TRUE(test::UNION_BANNER.manager.fields().m_IsCompleted) << "only its next show clears it";
}

TEST_F(ADUnionNetworkTest, TheInterstitialIsFoundAsAnInterstitial) {
    ADMgr::Instance()->InitSDK(R"({"ADUnionInterstitialADMgr": {}})");
    bridge->answers = {{"hasInterstitialCachedFinished", true}};
    EXPECT_TRUE(ADMgr::Instance()->HasCahced(501, ADStyle::Interstitial));
    EXPECT_FALSE(ADMgr::Instance()->HasCahced(501, ADStyle::FullScreenVideo));
    EXPECT_TRUE(ADMgr::Instance()->HasCached(static_cast<int>(ADStyle::Interstitial)));
}

class ADUnionSimulatedNetworkTest : public ADUnionNetworkTest {
protected:
    void Install(engine::android::AdOutcome outcome) {
        engine::android::SimulatedAdNetworks::Install(Side(), {.outcome = outcome});
        ADMgr::Instance()->InitSDK(R"({"ADUnionBannerADMgr": {"SetAPPKEY": "key-7731"},
                                       "ADUnionInterstitialADMgr": {"SetPOSID": "pos-inter-3"},
                                       "ADUnionVideoADMgr": {}})");
    }

    /// Steps until `line` is logged, for at most `frames` frames; whether it was.
    bool StepUntil(const engine::LogCapture& log, const std::string& line, int frames) {
        for (int frame = 0; frame < frames && !log.Contains(line); ++frame)
            Step();
        return log.Contains(line);
    }
};

TEST_F(ADUnionSimulatedNetworkTest, EachFormatLoadsShowsAndReportsThroughTheFacade) {
    struct Case {
        test::NetworkManager manager;
        int reportType;
        bool rewarded;
    };
    const Case cases[] = {
        {test::UNION_BANNER.manager, 503, false},
        {test::UNION_INTER.manager, 501, true},
        {test::UNION_VIDEO.manager, 502, true},
    };
    Install(engine::android::AdOutcome::COMPLETE);
    Step(60);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.manager.name);
        ASSERT_TRUE(ADMgr::Instance()->HasCahced(c.manager.type, ADStyle::None));
        Rewards().clear();
        engine::LogCapture log;
        EXPECT_TRUE(ADMgr::Instance()->ShowADByADType(c.manager.type));
        const std::vector<std::string> expected{Report("OnADShow", c.reportType, "ADVIDEO_SHOW"),
                                                Report("OnADComplete", c.reportType, "ADVideoComplete"),
                                                Report("OnADClose", c.reportType, "ADVIDEO_CLOSE")};
        ASSERT_TRUE(StepUntil(log, expected.back(), 120));
        // Another format's reload may report meanwhile.
        const std::string own = fmt::format(" {} '", c.reportType);
        std::vector<std::string> reports;
        for (const std::string& line : Lines(log, "")) {
            if (line.starts_with("[report] ") && line.find(own) != std::string::npos) reports.push_back(line);
        }
        EXPECT_EQ(reports, expected);
        EXPECT_EQ(Rewards().size(), c.rewarded ? 1u : 0u);
    }
}

TEST_F(ADUnionSimulatedNetworkTest, LoadsThatKeepFailingReachTheNetworkFiveTimes) {
    Install(engine::android::AdOutcome::LOAD_FAIL);
    Step(600);
    EXPECT_EQ(CallsOf("adLoadBanner"), 5);
    EXPECT_EQ(CallsOf("adLoadInterstitialAd"), 5);
    EXPECT_EQ(CallsOf("adLoadVideoAd"), 5);
    EXPECT_FALSE(ADMgr::Instance()->HasCahced(502, ADStyle::None));
}

}  // namespace
