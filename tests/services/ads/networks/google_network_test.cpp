/*
 * Checks three ad managers against a Java bridge, from the calls they send to the reports, errors
 * and reloads that their callbacks cause. FORMATS names the bridge methods of each manager and its
 * completion callback, and CALLBACKS is built from it with one row for each callback and manager.
 * The first tests bind managers directly to a scripted bridge; the last ones start them through
 * ADMgr, where failed loads are retried and a simulated network advances frame by frame. Loads
 * reach the bridge only after InitSDK has bound the manager, so the tests bind first and clear the
 * recorded calls before comparing them.
 */
#include "services/ads/networks/google_network.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/framework/client_static_config.h"
#include "engine/android/ad_script.h"
#include "engine/android/simulated_ad_networks.h"
#include "engine/core/debug_build.h"
#include "services/ads/ad_show_dispatcher.h"
#include "tests/services/ads/networks/google_fixture.h"

namespace {

using test::Named;

using engine::LogLevel;
using engine::android::ActivityState;
using test::NetworkManager;
using test::Report;

// Goes out with each callback of the table test, but only the LoadFail and ShowFail rows expect to
// see it again.
constexpr std::string_view BRIDGE_TEXT = "network says 3";

/// One Google manager and the names its format goes by on the bridge.
struct Format {
    NetworkManager manager;
    std::string load, show, has;
    /// The callback that reports the ad watched.
    std::string completion;
};

// The load names differ from one manager to the next, so CallsOf(f.load) counts one manager's
// loads even when all three are running.
const Format FORMATS[] = {
    {test::google::REWARD, "loadReward", "showReward", "hasRewardCache", "OnReward"},
    {test::google::INTER, "loadInter", "showInter", "hasInterCache", "OnADComplete"},
    {test::google::BANNER, "loadBanner", "showBanner", "hasBannerCache", "OnADComplete"},
};

// Carries the whole format, not just the manager, because a row that reloads also needs the name
// of the load call to expect.
struct CallbackCase {
    Format format;
    std::string callback;
    /// The reports and the manager's own lines (all errors), in order, in every build and whatever
    /// `reportLoadFail` holds.
    std::vector<std::string> lines;
    // False leaves the flag as it was before the callback; it does not ask for it to be cleared.
    bool setsCompletion = false;
    /// A fresh load of the manager's placement follows.
    bool reloads = false;
};

// Every manager answers the same seven callbacks; only the name of the completion differs.
std::vector<CallbackCase> CallbackCases() {
    // Gives 21 rows, seven for each of the three managers.
    std::vector<CallbackCase> cases;
    for (const Format& f : FORMATS) {
        const NetworkManager& m = f.manager;
        // The order of the lines counts: LoadFail reports first and then logs its own line, while
        // ShowFail logs first and then reports. ShowFail ends in an OnADClose report, as a normal
        // close does, and the two differ by their text, ADVIDEO_SHOW_FAIL against an empty one.
        const std::vector<CallbackCase> rows = {
            {f, "LoadSuccess", {Report("OnADLoadOk", m.type, "ADVIDEO_LOAD_SUCCESS")}},
            {f,
             "LoadFail",
             {Report("OnADLoadFail", m.type, BRIDGE_TEXT), Named(m, fmt::format("-LoadFail:{}", BRIDGE_TEXT))}},
            {f,
             "ShowFail",
             {Named(m, fmt::format("-ShowFaile:{}", BRIDGE_TEXT)), Report("OnADClose", m.type, "ADVIDEO_SHOW_FAIL")},
             false,
             true},
            {f, "OnShow", {Report("OnADShow", m.type, "")}},
            {f, "OnClose", {Report("OnADClose", m.type, "")}},
            {f, "OnClick", {Report("OnADClicked", m.type, "ADVIDEO_LOAD_SUCCESS")}},
            {f, f.completion, {Report("OnADComplete", m.type, "")}, true},
        };
        cases.insert(cases.end(), rows.begin(), rows.end());
    }
    return cases;
}

// Also serves as the list of names that the table test sends to each manager, so it has to hold a
// row for each callback they answer.
const std::vector<CallbackCase> CALLBACKS = CallbackCases();

// Names a failing row in the test's output.
void PrintTo(const CallbackCase& c, std::ostream* os) {
    *os << c.format.manager.name << "." << c.callback;
}

/// The reports, the debug lines (there should be none) and the lines that start with the manager's name.
std::vector<std::string> Trace(const engine::LogCapture& log, const NetworkManager& manager) {
    std::vector<std::string> lines;
    for (const engine::LogEntry& entry : log.Entries()) {
        const std::string& message = entry.message;
        // Debug lines are let through on purpose. No row expects one, so a manager that wrote one
        // would fail the comparison.
        if (message.starts_with("[report] ") || message.starts_with(test::DEBUG_LINE) ||
            message.starts_with(manager.name))
            lines.push_back(message);
    }
    return lines;
}

class GoogleCallbackTest : public test::google::GoogleSceneTest, public testing::WithParamInterface<CallbackCase> {};

TEST_P(GoogleCallbackTest, ReportsAndLogsAsItsRowSaysInEveryBuildWhateverReportLoadFailHolds) {
    const CallbackCase& c = GetParam();
    const NetworkManager& manager = c.format.manager;
    // The ShowFail rows expect a load call on the bridge, and an unbound manager would send none.
    Bound(manager);
    test::ForEachManagerState(manager, [&](const test::ManagerState& state) {
        const auto [isDebug, reportLoadFail, completedBefore] = state;
        test::ManagerFields fields = manager.fields();
        // Two is neither the full budget of 5 nor an empty one, so both outcomes show: a reload
        // brings it to 5 and the other rows leave it at 2. That includes LoadFail, which spends no
        // try here, unlike in the test that starts the manager through ADMgr::InitSDK.
        fields.loadTimesLeft = 2;
        // Drops the calls of Bound() and of the previous state, so the list below holds only what
        // this callback caused.
        Side().ClearCalls();
        engine::LogCapture log;
        Send(manager, c.callback, BRIDGE_TEXT);
        EXPECT_EQ(Trace(log, manager), c.lines);
        // Sorting the row's lines by prefix and comparing them with the ERROR entries checks the
        // level as well as the text: the manager's own lines are errors and the reports are not.
        std::vector<std::string> errors;
        for (const std::string& line : c.lines) {
            if (!line.starts_with("[report] ")) errors.push_back(line);
        }
        EXPECT_EQ(Logged(log, LogLevel::ERROR), errors);
        EXPECT_EQ(fields.m_IsCompleted, c.setsCompletion || completedBefore);
        EXPECT_EQ(CallsMade(),
                  c.reloads ? std::vector<std::string>{c.format.load + "('pos-5519')"} : std::vector<std::string>{});
        EXPECT_EQ(fields.loadTimesLeft, c.reloads ? 5 : 2);
        EXPECT_TRUE(Rewards().empty()) << "no Google callback queues a reward";
    });
}

INSTANTIATE_TEST_SUITE_P(Rows, GoogleCallbackTest, testing::ValuesIn(CALLBACKS),
                         [](const testing::TestParamInfo<CallbackCase>& row) {
                             // Gives names such as GoogleRewardADMgr_OnReward, unique because no
                             // manager has two rows for one callback.
                             return std::string(row.param.format.manager.name) + "_" + row.param.callback;
                         });

class GoogleNetworkTest : public test::google::GoogleTest {};

TEST_F(GoogleNetworkTest, EveryRowOfTheThreeManagersIsInTheTableAndNoOtherNameIsTaken) {
    for (const NetworkManager& manager : test::google::ALL) {
        SCOPED_TRACE(manager.name);
        auto& receiver = dynamic_cast<engine::android::MessageReceiver&>(manager.instance());
        // The managers share most names: a name is taken when the manager has a row of that name.
        std::set<std::string> own;
        for (const CallbackCase& c : CALLBACKS) {
            if (c.format.manager.name == manager.name) own.insert(c.callback);
        }
        // The completion rows make this a check in both directions: the rewarded video must take
        // OnReward and refuse OnADComplete, and the other two the reverse.
        for (const CallbackCase& c : CALLBACKS)
            EXPECT_EQ(receiver.ReceiveMessage(c.callback, ""), own.contains(c.callback)) << c.callback;
        // Seven for each manager. A callback without a row in the table would make the
        // descriptor's count larger.
        EXPECT_EQ(own.size(), manager.descriptor().callbacks.size());
        // No row has this name, so the loop above never sends it and it is tried separately.
        EXPECT_FALSE(receiver.ReceiveMessage("OnADSkip", "")) << "Google ads cannot be skipped";
    }
}

TEST_F(GoogleNetworkTest, InitPassesTheActivityAloneInEveryBuildAndTheKeyReachesNoCall) {
    const std::string activity = "<" + engine::android::CurrentActivity()->javaClass + ">";
    for (bool debugBuild : {true, false}) {
        engine::DebugBuild::Set(debugBuild);
        for (const Format& f : FORMATS) {
            SCOPED_TRACE(fmt::format("{} debug build {}", f.manager.name, debugBuild));
            IADManager& manager = f.manager.instance();
            // Both keys are expected to give the same two calls, which is how the test shows that
            // the key goes nowhere.
            for (const char* appKey : {"key-7731", ""}) {
                manager.SetAPPKEY(appKey);
                // This test does not go through Bound(), so it has to set the placement that the
                // expected load carries.
                manager.SetPOSID("pos-5519");
                Side().ClearCalls();
                manager.InitSDK();
                manager.ADLoad("7", false);
                EXPECT_EQ(CallsMade(), (std::vector<std::string>{"init(" + activity + ")", f.load + "('pos-5519')"}))
                    << "no debug switch, no key, no user id";
                // The switch is still recorded in the manager, although no bridge call carries it.
                EXPECT_EQ(f.manager.fields().isDebug, debugBuild);
            }
        }
    }
}

TEST_F(GoogleNetworkTest, ShowGoesOutOnlyWithAnAdLoadedAndAnswersWhetherItWent) {
    for (const Format& f : FORMATS)
        ExpectShowsOnlyWithAnAdLoaded(f.manager, f.has, f.show);
}

TEST_F(GoogleNetworkTest, HasCachedAnswersTheBridge) {
    for (const Format& f : FORMATS) {
        SCOPED_TRACE(f.manager.name);
        IADManager& manager = Bound(f.manager);
        for (bool cached : {true, false}) {
            bridge->answers = {{f.has, cached}};
            EXPECT_EQ(manager.HasCached(), cached);
        }
        // One bridge call for each question, so no answer is kept from the time before.
        EXPECT_EQ(CallsOf(f.has), 2);
    }
}

TEST_F(GoogleNetworkTest, AFreshLoadAndFiveRetriesReachTheBridgeFiveTimes) {
    for (const Format& f : FORMATS) {
        SCOPED_TRACE(f.manager.name);
        // The entries count load calls after each step: 1 for the fresh load, 2 to 5 for four
        // retries, 5 again for the fifth, and 6 after another fresh load.
        EXPECT_EQ(LoadCallsThroughTheBudget(f.manager, f.load), (std::vector<int>{1, 2, 3, 4, 5, 5, 6}))
            << "the fifth retry only logs; a fresh load restores the budget";
    }
}

TEST_F(GoogleNetworkTest, AFailedLoadIsLoggedAtInformationLevelWithThePlacementMasked) {
    for (const Format& f : FORMATS) {
        SCOPED_TRACE(f.manager.name);
        IADManager& manager = Bound(f.manager);
        bridge->failing = {f.load};
        engine::LogCapture log;
        EXPECT_NO_THROW(manager.ADLoad("7", false));
        // The rewarded video expects the same form as the others, for example "loadReward refused:
        // <posId>", because no load call here carries the user id.
        EXPECT_EQ(
            Logged(log, LogLevel::INFO),
            std::vector<std::string>{Named(f.manager, fmt::format(" ADLoad Error: {} refused: <posId>", f.load))});
        bridge->failing.clear();
    }
}

TEST_F(GoogleNetworkTest, NoManagerTakesItsAdDown) {
    for (const Format& f : FORMATS) {
        SCOPED_TRACE(f.manager.name);
        // Covers the banner too: closing it sends nothing to this bridge.
        Bound(f.manager).ADClose();
        EXPECT_TRUE(CallsMade().empty());
    }
}

// In the first case the bridge class and the activity are both there and only the init call is
// refused. The other two fail at the activity, which is either missing or throws when asked for.
enum class BindFailure { InitFails, NoActivity, ActivityFails };

class GoogleBindFailureTest : public test::google::GoogleTest, public testing::WithParamInterface<BindFailure> {};

TEST_P(GoogleBindFailureTest, IsAnErrorAndOnlyAFailedInitLeavesTheBridgeBound) {
    if (GetParam() == BindFailure::InitFails) bridge->failing = {"init"};
    if (GetParam() == BindFailure::NoActivity) Side().SetActivity(ActivityState::Absent);
    if (GetParam() == BindFailure::ActivityFails) Side().SetActivity(ActivityState::Throwing);
    // The expected difference between the cases: a refused init comes after the bridge has been
    // bound, while a failing activity ends the initialisation before that.
    const bool bound = GetParam() == BindFailure::InitFails;
    for (const Format& f : FORMATS) {
        SCOPED_TRACE(f.manager.name);
        IADManager& manager = f.manager.instance();
        // Set ahead of InitSDK so that the load below has a placement to carry.
        manager.SetPOSID("pos-5519");
        engine::LogCapture log;
        EXPECT_NO_THROW(manager.InitSDK());
        const std::vector<std::string> errors = Logged(log, LogLevel::ERROR);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_TRUE(errors[0].starts_with(Named(f.manager, " init error: "))) << errors[0];
        Side().ClearCalls();
        manager.ADLoad("7", false);
        // The load works as a probe for the binding: it reaches the bridge once when bound, and
        // otherwise the manager drops it.
        EXPECT_EQ(CallsOf(f.load), bound ? 1 : 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, GoogleBindFailureTest,
                         testing::Values(BindFailure::InitFails, BindFailure::NoActivity, BindFailure::ActivityFails));

// Passing false leaves no class behind the Java name, so it is the lookup of the bridge that fails
// and not a call on it.
class GoogleWithoutBridgeTest : public test::google::GoogleTest {
protected:
    GoogleWithoutBridgeTest() : GoogleTest(false) {}
};

TEST_F(GoogleWithoutBridgeTest, AMissingBridgeClassIsAnInitErrorAndLeavesTheManagerSilent) {
    for (const Format& f : FORMATS) {
        SCOPED_TRACE(f.manager.name);
        IADManager& manager = f.manager.instance();
        engine::LogCapture log;
        manager.InitSDK();
        const std::vector<std::string> errors = Logged(log, LogLevel::ERROR);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_TRUE(errors[0].starts_with(Named(f.manager, " init error: "))) << errors[0];
        manager.ADLoad("7", false);
        EXPECT_FALSE(manager.ADShow());
        EXPECT_FALSE(manager.HasCached());
        // The same capture covers the load, show and query above, so they added no error to the
        // one from InitSDK.
        EXPECT_EQ(log.Count(LogLevel::ERROR), 1);
        EXPECT_TRUE(CallsMade().empty());
    }
}

// Starts the rewarded video alone through the facade and lists its network alone in the reward
// order, so that the dispatcher's request goes to this manager.
class GoogleShowFailTest : public test::google::GoogleSceneTest {
protected:
    GoogleShowFailTest() {
        ClientStaticConfig::Instance().OrderADReward = {"Google"};
        ADMgr::Instance()->InitSDK(R"({"GoogleRewardADMgr": {"SetPOSID": "pos-5519"}})");
    }
};

// Tells a fresh load from a retry by the budget: a retry would lower the 3 tries left, whereas a
// fresh load puts them back to 5.
TEST_F(GoogleShowFailTest, EndsTheRequestWithItsCloseAndLoadsAfreshWithoutSpendingATry) {
    // Each failure is retried and takes one try off the budget, so two of them bring it from 5 to
    // 3.
    Send(test::google::REWARD, "LoadFail", "no fill");
    Send(test::google::REWARD, "LoadFail", "no fill");
    ASSERT_EQ(test::google::REWARD.fields().loadTimesLeft, 3) << "two retries spent";
    // The dispatcher's show goes out only when the bridge says that an ad is loaded.
    bridge->answers = {{"hasRewardCache", true}};
    std::vector<std::string> heard;
    ASSERT_TRUE(ADShowDispatcher::ShowAD(
        3, [&] { heard.push_back("reward"); }, [&] { heard.push_back("show"); }, [&] { heard.push_back("close"); }));
    // Calls and log start afresh after the request has gone out, so what is compared below comes
    // from ShowFail alone.
    Side().ClearCalls();
    engine::LogCapture log;
    Send(test::google::REWARD, "ShowFail", "no ad to show");
    EXPECT_EQ(heard, std::vector<std::string>{"close"}) << "the caller's request ended, with no reward";
    EXPECT_EQ(Trace(log, test::google::REWARD),
              (std::vector<std::string>{"GoogleRewardADMgr-ShowFaile:no ad to show",
                                        Report("OnADClose", 101, "ADVIDEO_SHOW_FAIL")}))
        << "no load failure is raised";
    EXPECT_EQ(CallsMade(), std::vector<std::string>{"loadReward('pos-5519')"}) << "one fresh load, no retry";
    EXPECT_EQ(test::google::REWARD.fields().loadTimesLeft, 5);
    // A retry would write this line, so its absence confirms that the load above was a fresh one.
    EXPECT_FALSE(log.Contains("ADLoad Times:"));
}

class GoogleSimulatedNetworkTest : public test::google::GoogleSceneTest {
protected:
    void Install(engine::android::AdOutcome outcome) {
        // Installed ahead of InitSDK, since the managers bind and begin to load as they are
        // started.
        engine::android::SimulatedAdNetworks::Install(Side(), {.outcome = outcome});
        ADMgr::Instance()->InitSDK(R"({"GoogleRewardADMgr": {"SetPOSID": "pos-1101"},
                                       "GoogleInterADMgr": {"SetPOSID": "pos-1102"},
                                       "GoogleBannerADMgr": {"SetPOSID": "pos-1103"}})");
    }

    /// Steps until `line` is logged, for at most `frames` frames; whether it was.
    bool StepUntil(const engine::LogCapture& log, const std::string& line, int frames) {
        // Looks at the log before stepping, so nothing is stepped when the line is already there.
        for (int frame = 0; frame < frames && !log.Contains(line); ++frame)
            Step();
        return log.Contains(line);
    }

    static std::vector<std::string> Reports(const engine::LogCapture& log) {
        std::vector<std::string> reports;
        for (const engine::LogEntry& entry : log.Entries()) {
            if (entry.message.starts_with("[report] ")) reports.push_back(entry.message);
        }
        return reports;
    }
};

TEST_F(GoogleSimulatedNetworkTest, EachFormatLoadsShowsAndPlaysThroughTheFacade) {
    Install(engine::android::AdOutcome::COMPLETE);
    Step(60);
    for (const Format& f : FORMATS) {
        const int type = f.manager.type;
        SCOPED_TRACE(f.manager.name);
        ASSERT_TRUE(ADMgr::Instance()->HasCahced(type, ADStyle::None));
        engine::LogCapture log;
        EXPECT_TRUE(ADMgr::Instance()->ShowADByADType(type));
        // A normal close reports an empty text here, so this does not match the close of a failed
        // show.
        ASSERT_TRUE(StepUntil(log, Report("OnADClose", type, ""), 120));
        EXPECT_EQ(Reports(log),
                  (std::vector<std::string>{Report("OnADShow", type, ""), Report("OnADComplete", type, ""),
                                            Report("OnADClose", type, "")}));
        // Asked straight after the close, before the 60 frames in which the replacement ad
        // arrives.
        EXPECT_FALSE(ADMgr::Instance()->HasCahced(type, ADStyle::None)) << "the shown ad is used up";
        Step(60);
        EXPECT_TRUE(ADMgr::Instance()->HasCahced(type, ADStyle::None)) << "the facade loaded again";
    }
    EXPECT_TRUE(Rewards().empty());
}

TEST_F(GoogleSimulatedNetworkTest, AShowThatFailsEndsWithAFailedCloseAndAFreshLoad) {
    Install(engine::android::AdOutcome::SHOW_FAIL);
    Step(60);
    for (const Format& f : FORMATS) {
        const int type = f.manager.type;
        SCOPED_TRACE(f.manager.name);
        // Removes the first load and the calls of the previous formats, which leaves the reload as
        // the one load to count.
        Side().ClearCalls();
        engine::LogCapture log;
        EXPECT_TRUE(ADMgr::Instance()->ShowADByADType(type)) << "the show call went out";
        ASSERT_TRUE(StepUntil(log, Report("OnADClose", type, "ADVIDEO_SHOW_FAIL"), 10));
        // The close is the only report: no OnADShow comes before it, because the ad never
        // appeared.
        EXPECT_EQ(Reports(log), std::vector<std::string>{Report("OnADClose", type, "ADVIDEO_SHOW_FAIL")});
        EXPECT_EQ(CallsOf(f.load), 1);
    }
}

TEST_F(GoogleSimulatedNetworkTest, LoadsThatKeepFailingReachTheNetworkFiveTimes) {
    Install(engine::android::AdOutcome::LOAD_FAIL);
    // Long enough for the budget to be used up, so the 5 calls, one first load and four retries,
    // are the final number and not a stage on the way.
    Step(600);
    for (const Format& f : FORMATS) {
        SCOPED_TRACE(f.manager.name);
        EXPECT_EQ(CallsOf(f.load), 5);
        EXPECT_FALSE(ADMgr::Instance()->HasCahced(f.manager.type, ADStyle::None));
    }
}

}  // namespace
