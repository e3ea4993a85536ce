#include "services/ads/networks/ad_bridge_link.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/android/android_java_class.h"
#include "engine/core/debug_build.h"
#include "tests/services/ads/networks/csj_fixture.h"

namespace {

using engine::LogLevel;
using engine::android::ActivityState;
using test::CSJManager;

class ADBridgeLinkTest : public test::CSJTest {};

TEST_F(ADBridgeLinkTest, BindTakesActivityKeyAndAppNameAfterEnableDebugInDebugBuildsOnly) {
    struct Case {
        CSJManager manager;
        std::string_view appName;
    };
    const Case cases[] = {{test::REWARD, "Forvanik"},
                          {test::FULLSCREEN, "Tessmarik"},
                          {test::BANNER, "Tessmarik"},
                          {test::INTERSTITIAL, "Tessmarik"},
                          {test::NEW_INTERSTITIAL, "Tessmarik"}};
    const std::string activity = "<" + engine::android::CurrentActivity()->javaClass + ">";
    for (bool debugBuild : {true, false}) {
        engine::DebugBuild::Set(debugBuild);
        for (const Case& c : cases) {
            SCOPED_TRACE(fmt::format("{} debug build {}", c.manager.name, debugBuild));
            IADManager& manager = c.manager.instance();
            manager.SetAPPKEY("key-7731");
            Side().ClearCalls();
            manager.InitSDK();
            std::vector<std::string> expected;
            if (debugBuild) expected.push_back("enableDebug(true, true)");
            expected.push_back(fmt::format("bind({}, 'key-7731', '{}')", activity, c.appName));
            EXPECT_EQ(CallsMade(), expected);
            EXPECT_EQ(c.manager.fields().isDebug, debugBuild);
        }
    }
}

TEST_F(ADBridgeLinkTest, ANewKeyWaitsForTheNextBindAndANewPlacementForTheNextLoad) {
    IADManager& manager = Bound(test::BANNER);
    manager.SetAPPKEY("key-0002");
    manager.SetPOSID("pos-0002");
    EXPECT_TRUE(CallsMade().empty());
    manager.ADLoad("2", false);
    manager.InitSDK();
    EXPECT_EQ(CallsMade(), (std::vector<std::string>{"loadBanner('pos-0002')", "enableDebug(true, true)",
                                                     "bind(<" + engine::android::CurrentActivity()->javaClass +
                                                         ">, 'key-0002', 'Tessmarik')"}));
}

enum class Unbound { NotInitialised, NoActivity, ActivityFails, NoBridgeClass };

class UnboundManagerTest : public test::CSJTest, public testing::WithParamInterface<Unbound> {
protected:
    UnboundManagerTest() : CSJTest(GetParam() != Unbound::NoBridgeClass) {}
};

TEST_P(UnboundManagerTest, MakesNoBridgeCallAnswersFalseAndKeepsItsFailureToAWarning) {
    if (GetParam() == Unbound::NoActivity) Side().SetActivity(ActivityState::Absent);
    if (GetParam() == Unbound::ActivityFails) Side().SetActivity(ActivityState::Throwing);
    for (const CSJManager& c : test::ALL_CSJ) {
        SCOPED_TRACE(c.name);
        IADManager& manager = c.instance();
        manager.SetAPPKEY("key-7731");
        manager.SetPOSID("pos-5519");
        engine::LogCapture log;
        if (GetParam() != Unbound::NotInitialised) {
            EXPECT_NO_THROW(manager.InitSDK());
            const std::vector<std::string> warnings = Logged(log, LogLevel::WARNING);
            ASSERT_EQ(warnings.size(), 1u);
            EXPECT_TRUE(warnings[0].starts_with("[TTADMgr] init sdk fail: ")) << warnings[0];
        }
        manager.ADLoad("2", false);
        manager.ADLoad("UUID", true);
        EXPECT_FALSE(manager.ADShow());
        EXPECT_FALSE(manager.HasCached());
        manager.ADClose();
        EXPECT_TRUE(CallsMade().empty());
        EXPECT_EQ(log.Count(LogLevel::ERROR), 0) << "an unbound manager answers silently";
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, UnboundManagerTest,
                         testing::Values(Unbound::NotInitialised, Unbound::NoActivity, Unbound::ActivityFails,
                                         Unbound::NoBridgeClass));

TEST_F(ADBridgeLinkTest, AFailedEnableDebugOrBindIsAWarningAndLeavesTheBridgeBound) {
    struct Case {
        CSJManager manager;
        std::string_view failing;
        std::vector<std::string> calls;
        std::string warning;
        std::string_view load;
    };
    const Case cases[] = {
        {test::REWARD, "enableDebug", {"enableDebug"}, "[TTADMgr] init sdk fail: enableDebug refused:", "loadAd"},
        {test::BANNER,
         "bind",
         {"enableDebug", "bind"},
         "[TTADMgr] init sdk fail: bind refused: <appKey> Tessmarik",
         "loadBanner"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.manager.name);
        bridge->failing = {std::string(c.failing)};
        IADManager& manager = c.manager.instance();
        manager.SetAPPKEY("key-7731");
        Side().ClearCalls();
        engine::LogCapture log;
        EXPECT_NO_THROW(manager.InitSDK());
        std::vector<std::string> methods;
        for (const engine::android::JavaCall& call : Side().Calls())
            methods.push_back(call.method);
        EXPECT_EQ(methods, c.calls);
        EXPECT_EQ(Logged(log, LogLevel::WARNING), std::vector<std::string>{c.warning});
        manager.ADLoad("2", false);
        EXPECT_EQ(CallsOf(c.load), 1) << "bound all the same";
    }
}

struct LoadCase {
    CSJManager manager;
    std::string_view method;
    /// The call of a fresh load by user "7", with "{}" for the placement.
    std::string_view call;
    bool logsLoadAd;
};

const LoadCase LOADS[] = {
    {test::REWARD, "loadAd", "loadAd('{}', 2, '7')", false},
    {test::FULLSCREEN, "loadFullScreenAd", "loadFullScreenAd('{}', 2)", false},
    {test::BANNER, "loadBanner", "loadBanner('{}')", false},
    {test::INTERSTITIAL, "loadInteraction", "loadInteraction('{}')", true},
    {test::NEW_INTERSTITIAL, "loadFullScreenAd", "loadFullScreenAd('{}', 2)", true},
};

TEST_F(ADBridgeLinkTest, AFreshLoadAndItsRetriesReachTheBridgeAtMostFiveTimes) {
    for (const LoadCase& c : LOADS) {
        SCOPED_TRACE(c.manager.name);
        IADManager& manager = Bound(c.manager);
        engine::LogCapture log;
        std::vector<int> counts;
        manager.ADLoad("2", false);
        counts.push_back(CallsOf(c.method));
        for (int retry = 0; retry < 6; ++retry) {
            manager.ADLoad("UUID", true);
            counts.push_back(CallsOf(c.method));
        }
        EXPECT_EQ(counts, (std::vector<int>{1, 2, 3, 4, 5, 5, 5}));
        EXPECT_TRUE(log.Contains(fmt::format("ADLoad Times:1 Name:{}", c.manager.name)));
        manager.ADLoad("UUID", false);
        EXPECT_EQ(CallsOf(c.method), 6) << "a fresh load restores the budget";
    }
}

TEST_F(ADBridgeLinkTest, LoadsCarryThePlacementAndTheirOwnArguments) {
    for (const LoadCase& c : LOADS) {
        SCOPED_TRACE(c.manager.name);
        IADManager& manager = Bound(c.manager);
        manager.ADLoad("7", false);
        manager.SetPOSID("pos-0042");
        manager.ADLoad("7", false);
        EXPECT_EQ(CallsMade(), (std::vector<std::string>{fmt::format(fmt::runtime(c.call), "pos-5519"),
                                                         fmt::format(fmt::runtime(c.call), "pos-0042")}));
    }
}

TEST_F(ADBridgeLinkTest, TheInterstitialsLogTheirLoadAtEveryLoadInEveryBuild) {
    engine::DebugBuild::Set(false);
    for (const LoadCase& c : LOADS) {
        SCOPED_TRACE(c.manager.name);
        IADManager& manager = Bound(c.manager);
        engine::LogCapture log;
        manager.ADLoad("2", false);
        for (int retry = 0; retry < 7; ++retry)
            manager.ADLoad("UUID", true);
        const std::string line = std::string(c.manager.name) + " loadAd";
        int lines = 0;
        for (const std::string& message : Logged(log, LogLevel::INFO))
            lines += message == line ? 1 : 0;
        EXPECT_EQ(lines, c.logsLoadAd ? 8 : 0);
    }
}

TEST_F(ADBridgeLinkTest, HasCachedAsksItsMethodAndAFailureAnswersFalseWithTheManagersText) {
    struct Case {
        CSJManager manager;
        std::string method;
        std::string error;
    };
    const Case cases[] = {
        {test::REWARD, "hasCachedFinished", "[CSJ Reward HasCachedAll] error: hasCachedFinished refused:"},
        {test::FULLSCREEN, "hasFullScreenCachedFinished",
         "[CSJ FullScreen HasCachedAll] error: hasFullScreenCachedFinished refused:"},
        {test::BANNER, "hasBannerCachedFinished",
         "CSJBannerADMgr[HasCachedAll] error: hasBannerCachedFinished refused:"},
        {test::INTERSTITIAL, "hasInteractionFinished",
         "[CSJ Interaction HasCachedAll] error: hasInteractionFinished refused:"},
        {test::NEW_INTERSTITIAL, "hasFullScreenCachedFinished",
         "[CSJ FullScreen HasCachedAll] error: hasFullScreenCachedFinished refused:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.manager.name);
        IADManager& manager = Bound(c.manager);
        bridge->answers = {{c.method, true}};
        EXPECT_TRUE(manager.HasCached());
        bridge->answers = {{c.method, false}};
        EXPECT_FALSE(manager.HasCached());
        EXPECT_EQ(CallsMade(), (std::vector<std::string>{c.method + "()", c.method + "()"}));
        bridge->answers = {{c.method, true}};
        bridge->failing = {c.method};
        engine::LogCapture log;
        EXPECT_FALSE(manager.HasCached());
        EXPECT_EQ(Logged(log, LogLevel::ERROR), std::vector<std::string>{c.error});
        bridge->failing.clear();
    }
}

TEST_F(ADBridgeLinkTest, ShowAnswersAsItsNetworkDoesAndAFailureIsLoggedNotThrown) {
    struct Case {
        CSJManager manager;
        std::string method;
        bool answersBridge;
        bool logsResult;
    };
    const Case cases[] = {
        {test::REWARD, "showAd", true, false},
        {test::FULLSCREEN, "showFullScreenAd", true, true},
        {test::BANNER, "showBanner", false, false},
        {test::INTERSTITIAL, "showInteractionAd", false, false},
        {test::NEW_INTERSTITIAL, "showFullScreenAd", true, true},
    };
    engine::DebugBuild::Set(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.manager.name);
        IADManager& manager = Bound(c.manager);
        for (bool shown : {true, false}) {
            if (c.answersBridge) bridge->answers = {{c.method, shown}};
            engine::LogCapture log;
            EXPECT_EQ(manager.ADShow(), c.answersBridge ? shown : true);
            const std::vector<std::string> expected =
                c.logsResult ? std::vector<std::string>{shown ? "True" : "False"} : std::vector<std::string>{};
            EXPECT_EQ(Logged(log, LogLevel::INFO), expected);
        }
        bridge->failing = {c.method};
        engine::LogCapture log;
        bool answer = true;
        EXPECT_NO_THROW(answer = manager.ADShow());
        EXPECT_FALSE(answer);
        EXPECT_EQ(Logged(log, LogLevel::ERROR),
                  std::vector<std::string>{fmt::format("{} ADShow Error:{} refused:", c.manager.name, c.method)});
        EXPECT_EQ(CallsOf(c.method), 3);
        bridge->failing.clear();
    }
}

TEST_F(ADBridgeLinkTest, AFailedLoadIsLoggedNotThrown) {
    const std::string_view errors[] = {
        "CSJRewardADMgr ADLoad Error: loadAd refused: <posId> 7",
        "CSJFullscreenADMgr ADLoad Error: loadFullScreenAd refused: <posId>",
        "CSJBannerADMgrADLoad Error: loadBanner refused: <posId>",
        "CSJInterstitialADMgrADLoad Error: loadInteraction refused: <posId>",
        "CSJNewInterstitialADMgr ADLoad Error: loadFullScreenAd refused: <posId>",
    };
    for (size_t i = 0; i < std::size(LOADS); ++i) {
        const LoadCase& c = LOADS[i];
        SCOPED_TRACE(c.manager.name);
        IADManager& manager = Bound(c.manager);
        bridge->failing = {std::string(c.method)};
        engine::LogCapture log;
        EXPECT_NO_THROW(manager.ADLoad("7", false));
        std::vector<std::string> failures;
        for (const std::string& message : Logged(log, LogLevel::INFO)) {
            if (message.find("Error") != std::string::npos) failures.push_back(message);
        }
        EXPECT_EQ(failures, std::vector<std::string>{std::string(errors[i])});
        bridge->failing.clear();
    }
}

}  // namespace
