#include "services/ads/networks/bridged_ad_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/android/android_java_class.h"
#include "engine/core/debug_build.h"
#include "tests/services/ads/networks/network_fixture.h"

namespace {

using engine::LogLevel;
using Follow = CallbackRow::Follow;
using Kind = BridgeArg::Kind;

constexpr std::string_view TEST_CLASS = "com.example.TestAdBridge";

/// A manager whose descriptor each test writes: the shapes the networks' managers pick from, one at a time.
class ProbeADMgr final : public BridgedADManager<ProbeADMgr> {
public:
    static const BridgedManagerDescriptor& Descriptor() { return Editable(); }
    static BridgedManagerDescriptor& Editable() {
        static BridgedManagerDescriptor descriptor;
        return descriptor;
    }
};

BridgedManagerDescriptor Plain() {
    return {.network = {.javaClass = std::string(TEST_CLASS),
                        .bind = {"bind", {{Kind::Activity}, {Kind::AppKey}}},
                        .initFailure = {" init error: "}},
            .type = ADSDKType::GDTReward,
            .style = ADStyle::RewardVideo,
            .calls = {.load = BridgeCall{"load", {{Kind::PosId}}},
                      .show = BridgeCall{"show", {}},
                      .has = BridgeCall{"has", {}}},
            .callbacks = {{.name = "Closed", .trigger = &ADMgr::TriggerADClose, .message = "ADVIDEO_CLOSE"},
                          {.name = "Done", .completion = CallbackRow::Completion::Set}}};
}

const test::NetworkManager PROBE = test::Manager<ProbeADMgr>("ProbeADMgr", 701);

class BridgedADManagerTest : public test::NetworkSceneTest {
protected:
    BridgedADManagerTest() : NetworkSceneTest(TEST_CLASS) { ProbeADMgr::Editable() = Plain(); }

    static BridgedManagerDescriptor& Descriptor() { return ProbeADMgr::Editable(); }
    static std::vector<std::string> Reports(const engine::LogCapture& log) {
        std::vector<std::string> reports;
        for (const engine::LogEntry& entry : log.Entries()) {
            if (entry.message.starts_with("[report] ")) reports.push_back(entry.message);
        }
        return reports;
    }
};

TEST_F(BridgedADManagerTest, BindPassesLiteralsAndSwitchesDebugInEveryBuildWhenAlways) {
    Descriptor().network.bind.args = {{Kind::Activity}, BridgeArg::Literal("TEST"), BridgeArg::Flag(false)};
    Descriptor().network.debugSwitch = BridgedNetwork::DebugSwitch::Always;
    const std::string activity = "<" + engine::android::CurrentActivity()->javaClass + ">";
    for (bool debugBuild : {true, false}) {
        SCOPED_TRACE(debugBuild ? "debug build" : "release build");
        engine::DebugBuild::Set(debugBuild);
        IADManager& manager = PROBE.instance();
        manager.SetAPPKEY("key-1");
        Side().ClearCalls();
        manager.InitSDK();
        const std::string flag = debugBuild ? "true" : "false";
        EXPECT_EQ(CallsMade(), (std::vector<std::string>{fmt::format("enableDebug({}, {})", flag, flag),
                                                         fmt::format("bind({}, 'TEST', false)", activity)}));
    }
}

class BridgedADManagerWithoutClassTest : public test::NetworkTest {
protected:
    BridgedADManagerWithoutClassTest() : NetworkTest(TEST_CLASS, false) { ProbeADMgr::Editable() = Plain(); }
};

TEST_F(BridgedADManagerWithoutClassTest, AMissingClassIsLoggedWithItsOwnLineAndLeavesTheManagerUnbound) {
    BridgedManagerDescriptor& descriptor = ProbeADMgr::Editable();
    descriptor.network.missingClass = LogLine{"Can't find TestAdBridge", LogLevel::ERROR, false};
    descriptor.initLog = LogLine{" Init"};
    engine::LogCapture log;
    IADManager& manager = PROBE.instance();
    manager.InitSDK();
    EXPECT_EQ(Logged(log, LogLevel::ERROR), std::vector<std::string>{"Can't find TestAdBridge"});
    EXPECT_TRUE(Logged(log, LogLevel::INFO).empty()) << "no init line without a bind";
    EXPECT_FALSE(manager.ADShow());
}

TEST_F(BridgedADManagerTest, TheInitLineFollowsASuccessfulBindOnly) {
    Descriptor().initLog = LogLine{" Init"};
    for (bool bindFails : {false, true}) {
        SCOPED_TRACE(bindFails ? "bind fails" : "bind succeeds");
        if (bindFails) bridge->failing.insert("bind");
        engine::LogCapture log;
        PROBE.instance().InitSDK();
        const std::vector<std::string> info = Logged(log, LogLevel::INFO);
        EXPECT_EQ(std::count(info.begin(), info.end(), "ProbeADMgr Init"), bindFails ? 0 : 1);
    }
}

TEST_F(BridgedADManagerTest, LoadLinesStandWhereTheDescriptorPutsThem) {
    using At = PlacementCalls::LoadLogAt;
    Descriptor().calls.loadLogs = {
        {{" before"}, At::BeforeBudget}, {{" tries"}, At::WithTries}, {{" call"}, At::WithCall}};
    struct Case {
        const char* name;
        bool bound;
        int triesLeft;  // before a retry
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        // Unbound first: a manager once bound stays bound.
        {"unbound with tries", false, 5, {"ProbeADMgr before", "ProbeADMgr tries"}},
        {"bound with tries", true, 5, {"ProbeADMgr before", "ProbeADMgr tries", "ProbeADMgr call"}},
        {"no try left", true, 1, {"ProbeADMgr before"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        IADManager& manager = c.bound ? Bound(PROBE) : PROBE.instance();
        PROBE.fields().loadTimesLeft = c.triesLeft;
        engine::LogCapture log;
        manager.ADLoad("u", true);
        std::vector<std::string> lines = Logged(log, LogLevel::INFO);
        std::erase_if(lines, [](const std::string& line) { return line.starts_with("ADLoad Times:"); });
        EXPECT_EQ(lines, c.lines);
    }
}

TEST_F(BridgedADManagerTest, WithNothingCachedAShowIsRefusedOrBecomesAFreshLoad) {
    using When = PlacementCalls::WhenNothingCached;
    struct Case {
        When when;
        bool cached;
        bool answer;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {When::Show, false, true, {"show()"}},           {When::Refuse, false, false, {"has()"}},
        {When::Refuse, true, true, {"has()", "show()"}}, {When::Load, false, false, {"has()", "load('pos-5519')"}},
        {When::Load, true, true, {"has()", "show()"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("when {} cached {}", static_cast<int>(c.when), c.cached));
        Descriptor().calls.nothingCached = c.when;
        bridge->answers["has"] = c.cached;
        IADManager& manager = Bound(PROBE);
        PROBE.fields().loadTimesLeft = 0;
        EXPECT_EQ(manager.ADShow(), c.answer);
        EXPECT_EQ(CallsMade(), c.calls);
        if (c.when == When::Load && !c.cached) {
            EXPECT_EQ(PROBE.fields().loadTimesLeft, 5) << "a fresh load";
        }
    }
}

TEST_F(BridgedADManagerTest, TheCacheQuestionIsAskedByTheOperationTheDescriptorNames) {
    bridge->answers["has"] = true;
    ProbeADMgr& manager = *ProbeADMgr::Instance();
    Bound(PROBE);
    EXPECT_TRUE(manager.HasCached());
    EXPECT_TRUE(manager.HasCachedAll());
    Descriptor().calls.cacheQuery = PlacementCalls::CacheQuery::HasCached;
    EXPECT_TRUE(manager.HasCached());
    EXPECT_FALSE(manager.HasCachedAll());
    Descriptor().calls.has.reset();
    EXPECT_FALSE(manager.HasCached()) << "a format with no cache call is never ready";
}

TEST_F(BridgedADManagerTest, AManagerThatNeedsAPlacementIdLoadsNothingWithoutOne) {
    Descriptor().calls.loadNeedsPosId = true;
    IADManager& manager = Bound(PROBE, "key", "");
    engine::LogCapture log;
    manager.ADLoad("u", false);
    EXPECT_TRUE(CallsMade().empty());
    EXPECT_EQ(Logged(log, LogLevel::WARNING), std::vector<std::string>{"ProbeADMgr: no placement id is set; "
                                                                       "nothing is loaded"});
    manager.SetPOSID("pos-1");
    manager.ADLoad("u", false);
    EXPECT_EQ(CallsMade(), std::vector<std::string>{"load('pos-1')"});
}

TEST_F(BridgedADManagerTest, AnUnboundManagerSaysSoAtALoadWithATryLeftAndAtAShow) {
    Descriptor().calls.unboundLog = LogLine{"_plugin == null:", LogLevel::INFO, false};
    IADManager& manager = PROBE.instance();
    engine::LogCapture log;
    manager.ADLoad("u", false);
    EXPECT_FALSE(manager.ADShow());
    PROBE.fields().loadTimesLeft = 1;
    manager.ADLoad("u", true);  // spends the last try
    const std::vector<std::string> info = Logged(log, LogLevel::INFO);
    EXPECT_EQ(std::count(info.begin(), info.end(), "_plugin == null:"), 2);
}

TEST_F(BridgedADManagerTest, WhatFollowsACallbackEndsTheRequestOrReloads) {
    struct Case {
        Follow follow;
        bool completed;
        std::vector<std::string> reports;
        int loads;
        std::string userId;
    };
    const std::string failed = test::Report("OnADClose", 701, CallbackRow::SHOW_FAILED);
    const Case cases[] = {
        {Follow::None, false, {}, 0, ""},
        {Follow::EndRequest, false, {failed}, 0, ""},
        {Follow::EndRequestAndReload, false, {failed}, 1, std::string(ADMgr::DEFAULT_USER)},
        {Follow::ReloadUnlessCompleted, false, {}, 1, ""},
        {Follow::ReloadUnlessCompleted, true, {}, 0, ""},
    };
    Descriptor().calls.load = BridgeCall{"load", {{Kind::UserId}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("follow {} completed {}", static_cast<int>(c.follow), c.completed));
        Descriptor().callbacks = {{.name = "Ended", .debugLine = CallbackRow::DebugLine::None, .follow = c.follow}};
        Bound(PROBE);
        PROBE.fields().m_IsCompleted = c.completed;
        PROBE.fields().loadTimesLeft = 0;
        engine::LogCapture log;
        Send(PROBE, "Ended");
        EXPECT_EQ(Reports(log), c.reports);
        EXPECT_EQ(CallsOf("load"), c.loads);
        if (c.loads > 0) {
            EXPECT_EQ(CallsMade().back(), fmt::format("load('{}')", c.userId));
            EXPECT_EQ(PROBE.fields().loadTimesLeft, 5) << "a fresh load";
        }
    }
}

TEST_F(BridgedADManagerTest, ACallbackLineHasItsPlaceBuildAndLevel) {
    struct Case {
        CallbackLine line;
        bool debugBuild;
        std::vector<std::string> lines;
    };
    const std::string report = test::Report("OnADClose", 701, "ADVIDEO_CLOSE");
    const Case cases[] = {
        {{.text = "-Fail:", .named = true, .withMessage = true, .debugOnly = false, .afterReport = true},
         false,
         {report, "ProbeADMgr-Fail:net 7"}},
        {{.text = "from android/ios, Probe Closed"}, true, {"from android/ios, Probe Closed", report}},
        {{.text = "from android/ios, Probe Closed"}, false, {report}},
        {{.text = "Msg:", .withMessage = true, .afterReport = true}, true, {report, "Msg:net 7"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line.text);
        engine::DebugBuild::Set(c.debugBuild);
        Descriptor().callbacks = {{.name = "Closed",
                                   .trigger = &ADMgr::TriggerADClose,
                                   .message = "ADVIDEO_CLOSE",
                                   .debugLine = CallbackRow::DebugLine::None,
                                   .line = c.line}};
        Bound(PROBE);
        engine::LogCapture log;
        Send(PROBE, "Closed", "net 7");
        std::vector<std::string> lines;
        for (const engine::LogEntry& entry : log.Entries()) {
            const std::string& message = entry.message;
            if (message.starts_with("[report] ") || message.ends_with("net 7") ||
                message.starts_with("from android/ios, "))
                lines.push_back(entry.message);
        }
        EXPECT_EQ(lines, c.lines);
    }
}

TEST_F(BridgedADManagerTest, BuiltInKeysComeFromTheSettingsUntilTheTableSetsItsOwn) {
    AdNetworkSettings::Instance().OppoAppKey = "app-from-settings";
    AdNetworkSettings::Instance().OppoPosId = "pos-from-settings";
    Descriptor().defaultAppKey = &AdNetworkSettings::OppoAppKey;
    Descriptor().defaultPosId = &AdNetworkSettings::OppoPosId;
    IADManager& manager = PROBE.instance();
    manager.InitSDK();
    manager.ADLoad("u", false);
    const std::string activity = "<" + engine::android::CurrentActivity()->javaClass + ">";
    EXPECT_EQ(CallsMade(), (std::vector<std::string>{fmt::format("bind({}, 'app-from-settings')", activity),
                                                     "load('pos-from-settings')"}));
}

}  // namespace
