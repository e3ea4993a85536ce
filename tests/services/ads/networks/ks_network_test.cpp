/*
 * Runs the three KS ad managers, first against a scripted bridge and finally against a simulated
 * network that plays ads over later frames. In these managers a load only steps the try budget;
 * the show itself sends one call that loads and shows, so a load failure arrives after a show was
 * accepted and has to close the request. The tests loop over one table of managers within a single
 * test, so calls, failures and logs of one manager must not leak into the turn of the next.
 */
#include "services/ads/networks/ks_network.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "core/framework/client_static_config.h"
#include "engine/android/ad_script.h"
#include "engine/android/simulated_ad_networks.h"
#include "engine/core/debug_build.h"
#include "services/ads/ad_show_dispatcher.h"
#include "services/ads/networks/ks_full_screen_ad_mgr.h"
#include "services/ads/networks/ks_interstitial_ad_mgr.h"
#include "services/ads/networks/ks_reward_ad_mgr.h"
#include "tests/services/ads/networks/callback_lines.h"

namespace {

using engine::LogLevel;
using test::CallbackLineCase;
using test::NetworkManager;
using test::Reported;

// The class name under which the fixtures register the bridge; InitSDK has to look up the same
// name.
constexpr std::string_view KS_CLASS = "com.qxv.kssdk.KSADBridge";
// Sent with each callback of the table, though only the OnADLoadFail row expects to see it in its
// lines.
constexpr std::string_view BRIDGE_TEXT = "network says 40029";

struct KSCase {
    NetworkManager manager;
    // The bridge method that ADShow calls with the placement id.
    std::string_view loadAndShow;
    /// The dispatcher's kind for the code "KS".
    int kind;
};

// The reward manager has to stay first, because the skip test takes it by index. The kinds pair
// with the order lists of the client config: 3 reads OrderADReward and 4 reads
// OrderADInterstitial.
const KSCase KS_MANAGERS[] = {
    {test::Manager<KSRewardADMgr>("KSRewardADMgr", 1001), "LoadRewardAd", 3},
    {test::Manager<KSInterstitialADMgr>("KSInterstitialADMgr", 1002), "LoadInterAd", 4},
    {test::Manager<KSFullScreenADMgr>("KSFullScreenADMgr", 1003), "LoadFullScreen", 2},
};

// Passing false leaves the bridge class unregistered, for the tests of a failed lookup.
class KSTest : public test::NetworkTest {
protected:
    explicit KSTest(bool withBridge = true) : NetworkTest(KS_CLASS, withBridge) {}
};

class KSSceneTest : public test::NetworkSceneTest {
protected:
    KSSceneTest() : NetworkSceneTest(KS_CLASS) {}
};

// The lines are built by a function because they depend on the manager. The lambdas capture
// nothing, which is what lets them convert to this plain function pointer.
struct CallbackCase {
    std::string_view callback;
    /// The lines of one manager, `name` standing for its name and `type` for its SDK type.
    std::vector<CallbackLineCase> (*lines)(const std::string& name, int type);
};

// The three managers share one table.
const CallbackCase CALLBACKS[] = {
    {"OnADLoadOk",
     [](const std::string& name, int type) {
         // Name and text are joined without a separator, as in "KSRewardADMgrOnADLoadOk".
         return std::vector<CallbackLineCase>{Reported("OnADLoadOk", type),
                                              {name + "OnADLoadOk", LogLevel::INFO, true}};
     }},
    {"OnADLoadFail",
     [](const std::string& name, int type) {
         // The order is part of the expectation: the failure report, the manager's own line such
         // as "KSRewardADMgrLoadFail:network says 40029", then a close report, since no close
         // callback follows a show that could not load.
         return std::vector<CallbackLineCase>{Reported("OnADLoadFail", type, BRIDGE_TEXT),
                                              {name + "LoadFail:" + std::string(BRIDGE_TEXT), LogLevel::INFO, true},
                                              Reported("OnADClose", type, "ADVIDEO_SHOW_FAIL")};
     }},
    {"OnADShow", [](const std::string&, int type) { return std::vector{Reported("OnADShow", type)}; }},
    {"OnADClicked", [](const std::string&, int type) { return std::vector{Reported("OnADClicked", type)}; }},
    {"OnADComplete", [](const std::string&, int type) { return std::vector{Reported("OnADComplete", type)}; }},
    {"OnADSkip", [](const std::string&, int type) { return std::vector{Reported("OnADSkiped", type)}; }},
    {"OnADClose",
     [](const std::string&, int type) { return std::vector{Reported("OnADClose", type, "ADVIDEO_CLOSE")}; }},
};

// A failing row names its callback rather than its bytes.
void PrintTo(const CallbackCase& c, std::ostream* os) {
    *os << c.callback;
}

class KSCallbackTest : public KSSceneTest, public testing::WithParamInterface<CallbackCase> {};

// Sends the row's callback to each manager in four states, the combinations of isDebug and
// reportLoadFail, which makes twelve rounds in one scene.
TEST_P(KSCallbackTest, ReportsThenWritesItsDebugLineAndNeverTouchesTheBridgeOrTheReward) {
    const CallbackCase& c = GetParam();
    for (const KSCase& ks : KS_MANAGERS) {
        Bound(ks.manager);
        const std::string name(ks.manager.name);
        for (bool isDebug : {true, false}) {
            for (bool reportLoadFail : {true, false}) {
                SCOPED_TRACE(fmt::format("{} isDebug {} reportLoadFail {}", name, isDebug, reportLoadFail));
                test::ManagerFields fields = ks.manager.fields();
                fields.isDebug = isDebug;
                fields.reportLoadFail = reportLoadFail;
                // Refilled in each round, so that a reload after the callback has tries left. The
                // empty call list then shows that it stays off the bridge by design of the load
                // and not for want of tries.
                fields.loadTimesLeft = 3;
                Rewards().clear();
                Side().ClearCalls();
                engine::LogCapture log;
                Send(ks.manager, c.callback, BRIDGE_TEXT);
                // Only isDebug goes into the expectation, so the OnADLoadFail report has to appear
                // even with reportLoadFail false.
                EXPECT_EQ(test::CallbackLines(log, name), test::Expected(c.lines(name, ks.manager.type), isDebug));
                EXPECT_TRUE(CallsMade().empty()) << "a reload only steps the try budget";
                // Holds for the OnADComplete row as well: these managers report the completion
                // without setting the flag.
                EXPECT_FALSE(fields.m_IsCompleted);
                EXPECT_TRUE(Rewards().empty());
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, KSCallbackTest, testing::ValuesIn(CALLBACKS),
                         [](const testing::TestParamInfo<CallbackCase>& row) {
                             return std::string(row.param.callback);
                         });

class KSNetworkTest : public KSSceneTest {};

TEST_F(KSNetworkTest, EveryManagerTakesTheSevenCallbacksAndNoOtherName) {
    for (const KSCase& ks : KS_MANAGERS) {
        SCOPED_TRACE(ks.manager.name);
        auto& receiver = dynamic_cast<engine::android::MessageReceiver&>(ks.manager.instance());
        for (const CallbackCase& c : CALLBACKS)
            EXPECT_TRUE(receiver.ReceiveMessage(c.callback, "")) << c.callback;
        EXPECT_FALSE(receiver.ReceiveMessage("TTADLoadOk", ""));
        // Together with the loop above this rules out a callback that the table has no row for.
        EXPECT_EQ(ks.manager.descriptor().callbacks.size(), std::size(CALLBACKS));
    }
}

// Six loads write five lines. The fresh load starts at 5, four retries step down to 1, and the
// fifth retry reaches 0 and writes nothing.
TEST_F(KSNetworkTest, LoadsOnlyStepTheTryBudgetAndNeverReachTheBridge) {
    for (const KSCase& ks : KS_MANAGERS) {
        SCOPED_TRACE(ks.manager.name);
        IADManager& manager = Bound(ks.manager);
        engine::LogCapture log;
        manager.ADLoad("2", false);
        for (int retry = 0; retry < 5; ++retry)
            manager.ADLoad("UUID", true);
        EXPECT_TRUE(CallsMade().empty());
        const std::string name(ks.manager.name);
        EXPECT_EQ(Logged(log, LogLevel::INFO),
                  (std::vector<std::string>{"ADLoad Times:5 Name:" + name, "ADLoad Times:4 Name:" + name,
                                            "ADLoad Times:3 Name:" + name, "ADLoad Times:2 Name:" + name,
                                            "ADLoad Times:1 Name:" + name}));
        EXPECT_EQ(ks.manager.fields().loadTimesLeft, 0);
    }
}

// The bridge would answer that nothing is cached, yet the show is accepted, and the call list
// holds no readiness query: ADShow does not ask.
TEST_F(KSNetworkTest, AShowSendsTheLoadAndShowCallAndIsAcceptedWhateverTheCacheSays) {
    bridge->answers = {{"hasCachedFinished", false}};
    for (const KSCase& ks : KS_MANAGERS) {
        SCOPED_TRACE(ks.manager.name);
        IADManager& manager = Bound(ks.manager);
        ks.manager.fields().m_IsCompleted = true;
        EXPECT_TRUE(manager.ADShow());
        // The whole list is compared in each turn with no ClearCalls here, so this relies on Bound
        // starting from an empty record.
        EXPECT_EQ(CallsMade(), std::vector<std::string>{fmt::format("{}('pos-5519')", ks.loadAndShow)});
        EXPECT_FALSE(ks.manager.fields().m_IsCompleted) << "each show starts unwatched";
    }
}

// For the reward manager the line reads "KSRewardADMgrADLoad Error: LoadRewardAd refused:
// <posId>", with a placeholder for the placement id. Although ADShow makes the call, the text is
// that of a load error and its level is INFO.
TEST_F(KSNetworkTest, AFailedLoadAndShowIsLoggedAtInformationLevelAndAnsweredFalse) {
    for (const KSCase& ks : KS_MANAGERS) {
        SCOPED_TRACE(ks.manager.name);
        IADManager& manager = Bound(ks.manager);
        bridge->failing = {std::string(ks.loadAndShow)};
        engine::LogCapture log;
        EXPECT_FALSE(manager.ADShow());
        EXPECT_EQ(Logged(log, LogLevel::INFO),
                  std::vector<std::string>{
                      fmt::format("{}ADLoad Error: {} refused: <posId>", ks.manager.name, ks.loadAndShow)});
        EXPECT_EQ(log.Count(LogLevel::ERROR), 0);
    }
}

TEST_F(KSNetworkTest, AllThreeAskTheOneReadinessQueryAndAFailureIsAnErrorAnsweredFalse) {
    for (const KSCase& ks : KS_MANAGERS) {
        SCOPED_TRACE(ks.manager.name);
        IADManager& manager = Bound(ks.manager);
        for (bool cached : {true, false}) {
            bridge->answers = {{"hasCachedFinished", cached}};
            EXPECT_EQ(manager.HasCached(), cached);
        }
        // One call for each of the two answers, under the same method name for all three managers.
        EXPECT_EQ(CallsMade(), std::vector<std::string>(2, "hasCachedFinished()"));
        bridge->failing = {"hasCachedFinished"};
        // The answer is set to true, so the false below can come only from the refused call.
        bridge->answers = {{"hasCachedFinished", true}};
        engine::LogCapture log;
        EXPECT_FALSE(manager.HasCached());
        EXPECT_EQ(Logged(log, LogLevel::ERROR),
                  std::vector<std::string>{std::string(ks.manager.name) +
                                           "[HasCachedAll] error: hasCachedFinished refused:"});
        // The next manager starts with queries that have to succeed, so the refusal must not carry
        // over.
        bridge->failing.clear();
    }
}

TEST_F(KSNetworkTest, CloseCallsNothing) {
    for (const KSCase& ks : KS_MANAGERS) {
        Bound(ks.manager).ADClose();
        EXPECT_TRUE(CallsMade().empty()) << ks.manager.name;
    }
}

// A failed load-and-show must not leave the caller waiting for a close that never comes.
TEST_F(KSNetworkTest, AFailedLoadAndShowEndsTheRequestWithItsCloseAndNoReward) {
    ClientStaticConfig& config = ClientStaticConfig::Instance();
    // Each kind of request reads its own list, so all three are set before the loop goes through
    // the kinds.
    config.OrderADReward = config.OrderADInterstitial = config.OrderADFullScreen = {"KS"};
    config.TestAD = 1;  // no interval stands between the three requests
    for (const KSCase& ks : KS_MANAGERS) {
        SCOPED_TRACE(ks.manager.name);
        Bound(ks.manager);
        std::vector<std::string> heard;
        ASSERT_TRUE(ADShowDispatcher::ShowAD(
            ks.kind, [&] { heard.push_back("reward"); }, [&] { heard.push_back("show"); },
            [&] { heard.push_back("close"); }));
        EXPECT_EQ(CallsMade(), std::vector<std::string>{fmt::format("{}('pos-5519')", ks.loadAndShow)});
        // The show was already accepted, so this is how the caller learns that no ad will play.
        // The manager turns the failure into a close report, and that ends the dispatcher's
        // request.
        Send(ks.manager, "OnADLoadFail", "no fill");
        EXPECT_EQ(heard, std::vector<std::string>{"close"});
    }
}

// The skip handler is the last of the four callbacks, after reward, show and close. A skip does
// not end the request: the close that follows is still heard, and neither the reward callback nor
// the reward listener is reached.
TEST_F(KSNetworkTest, ASkipRunsTheCallersSkipAndGrantsNothing) {
    ClientStaticConfig::Instance().OrderADReward = {"KS"};
    const KSCase& reward = KS_MANAGERS[0];
    Bound(reward.manager);
    std::vector<std::string> heard;
    ASSERT_TRUE(ADShowDispatcher::ShowAD(
        3, [&] { heard.push_back("reward"); }, [&] { heard.push_back("show"); }, [&] { heard.push_back("close"); },
        [&] { heard.push_back("skip"); }));
    Send(reward.manager, "OnADShow");
    Send(reward.manager, "OnADSkip");
    Send(reward.manager, "OnADClose");
    EXPECT_EQ(heard, (std::vector<std::string>{"show", "skip", "close"}));
    EXPECT_TRUE(Rewards().empty());
}

class KSBindTest : public KSTest {};

// Here enableDebug is called in debug builds only, so a release build records bind alone. The
// build is switched before InitSDK, which picks the calls by it.
TEST_F(KSBindTest, BindTakesTheActivityAndTheKeyAfterEnableDebugInDebugBuildsOnly) {
    const std::string activity = "<" + engine::android::CurrentActivity()->javaClass + ">";
    for (bool debugBuild : {true, false}) {
        engine::DebugBuild::Set(debugBuild);
        for (const KSCase& ks : KS_MANAGERS) {
            SCOPED_TRACE(fmt::format("{} debug build {}", ks.manager.name, debugBuild));
            IADManager& manager = ks.manager.instance();
            manager.SetAPPKEY("key-7731");
            // Removes the calls of the previous manager, since the list is compared whole.
            Side().ClearCalls();
            manager.InitSDK();
            std::vector<std::string> expected;
            if (debugBuild) expected.push_back("enableDebug(true, true)");
            expected.push_back(fmt::format("bind({}, 'key-7731')", activity));
            EXPECT_EQ(CallsMade(), expected);
        }
    }
}

// Each manager is asked to show before its InitSDK, while it has no bridge, and only then runs
// into the refused bind. The warning shows a placeholder instead of the key.
TEST_F(KSBindTest, AFailingBindIsAWarningAndAShowWithoutBindingCallsNothing) {
    bridge->failing = {"bind"};
    for (const KSCase& ks : KS_MANAGERS) {
        SCOPED_TRACE(ks.manager.name);
        IADManager& unbound = ks.manager.instance();
        EXPECT_FALSE(unbound.ADShow());
        EXPECT_FALSE(unbound.HasCached());
        EXPECT_TRUE(CallsMade().empty());
        unbound.SetAPPKEY("key-7731");
        engine::LogCapture log;
        unbound.InitSDK();
        EXPECT_EQ(Logged(log, LogLevel::WARNING),
                  std::vector<std::string>{"[KSADMgr] init sdk fail: bind refused: <appKey>"});
        // A refused bind is recorded too, and it would break the next manager's check that an
        // unbound show calls nothing.
        Side().ClearCalls();
    }
}

class KSMissingClassTest : public KSTest {
protected:
    KSMissingClassTest() : KSTest(false) {}
};

// A missing class is logged as an ERROR, whereas a refused bind is a WARNING with the refusal's
// message added. The manager is left without a bridge, so a later show answers false.
TEST_F(KSMissingClassTest, AMissingBridgeClassIsOneErrorAndTheManagerStaysUnbound) {
    for (const KSCase& ks : KS_MANAGERS) {
        SCOPED_TRACE(ks.manager.name);
        engine::LogCapture log;
        IADManager& manager = ks.manager.instance();
        manager.InitSDK();
        EXPECT_EQ(Logged(log, LogLevel::ERROR), std::vector<std::string>{"[KSADMgr] init sdk fail."});
        EXPECT_FALSE(manager.ADShow());
    }
}

class KSSimulatedNetworkTest : public KSSceneTest {
protected:
    KSSimulatedNetworkTest() {
        // Has to come before InitSDK, so that the managers bind to the simulated bridges. The
        // COMPLETE outcome lets each ad play to its end, which gives the full run of reports
        // expected below.
        engine::android::SimulatedAdNetworks::Install(Side(), {.outcome = engine::android::AdOutcome::COMPLETE});
        ADMgr::Instance()->InitSDK(R"({"KSRewardADMgr": {"SetAPPKEY": "key-7731", "SetPOSID": "pos-5519"},
                                       "KSInterstitialADMgr": {"SetAPPKEY": "key-7731", "SetPOSID": "pos-0002"},
                                       "KSFullScreenADMgr": {"SetAPPKEY": "key-7731", "SetPOSID": "pos-0003"}})");
    }

    // Keeps the reports in the order they were logged and drops the managers' own lines, so that
    // the sequence can be compared without regard to debug output.
    static std::vector<std::string> Reports(const engine::LogCapture& log) {
        std::vector<std::string> reports;
        for (const engine::LogEntry& entry : log.Entries()) {
            if (entry.message.starts_with("[report] ")) reports.push_back(entry.message);
        }
        return reports;
    }
};

TEST_F(KSSimulatedNetworkTest, AShowLoadsThenPlaysThroughTheFacadeOnLaterFrames) {
    // Gives the loads started by InitSDK time to reach the bridge, if they ever did; the sum of
    // zero shows that they do not.
    Step(60);
    EXPECT_EQ(CallsOf("LoadRewardAd") + CallsOf("LoadInterAd") + CallsOf("LoadFullScreen"), 0)
        << "the first loads reach nothing";
    for (const KSCase& ks : KS_MANAGERS) {
        SCOPED_TRACE(ks.manager.name);
        const int type = ks.manager.type;
        engine::LogCapture log;
        EXPECT_TRUE(ADMgr::Instance()->ShowADByADType(type));
        // Checked before any further frame is stepped: the simulated network answers later, so a
        // caller cannot count on a report by the time the show returns.
        EXPECT_TRUE(Reports(log).empty()) << "nothing arrives in the frame of the call";
        Step(120);
        EXPECT_EQ(Reports(log),
                  (std::vector<std::string>{test::Report("OnADLoadOk", type, ""), test::Report("OnADShow", type, ""),
                                            test::Report("OnADComplete", type, ""),
                                            test::Report("OnADClose", type, "ADVIDEO_CLOSE")}));
        // Each manager has a bridge method of its own, so one call means that neither the first
        // load nor the end of the ad sent another.
        EXPECT_EQ(CallsOf(ks.loadAndShow), 1);
    }
}

}  // namespace
