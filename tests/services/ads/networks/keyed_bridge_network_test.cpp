/*
 * Runs seven ad managers of the MetaAd and ADUnion networks against a scripted Java bridge that
 * records each call and can be told, by method name, what to answer or refuse. Callback rows send
 * one message in each manager state and compare the lines and the completion. Manager rows drive
 * binding, loading, showing and readiness from a table of method names and log texts, and
 * show-failure rows go through the dispatcher before the failure is delivered. Calls and lines are
 * largely compared as whole lists, so a test clears the recorded calls or starts its log capture
 * just before the step it measures.
 */
#include "services/ads/networks/keyed_bridge_network.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "core/framework/client_static_config.h"
#include "engine/core/debug_build.h"
#include "services/ads/ad_show_dispatcher.h"
#include "tests/services/ads/networks/keyed_bridge_fixture.h"

namespace {

using engine::LogLevel;
using test::Completion;
using test::KeyedCallbackTest;
using test::KeyedManager;
using test::Report;

// The lines a row writes in another build or with load failures not reported.
std::vector<std::string> Expected(const test::CallbackCase& c, bool isDebug, bool reportLoadFail) {
    // Keeps the row's order, because the caller compares whole lists. Take a row with an
    // OnADLoadFail report, a plain debug line and an everyBuild line: with isDebug and
    // reportLoadFail both false just the everyBuild line is left, and with isDebug true the last
    // two are.
    std::vector<std::string> lines;
    for (const test::ExpectedLine& line : c.lines) {
        const bool report = line.text.starts_with("[report] ");
        if (!report && !line.everyBuild && !isDebug) continue;
        // The space after the name ends the match there, so a report whose name merely begins the
        // same way would be kept.
        if (line.text.starts_with("[report] OnADLoadFail ") && !reportLoadFail) continue;
        lines.push_back(line.text);
    }
    return lines;
}

// Sends the row's callback once in each state of its manager. The states share one scene, so the
// rewards are cleared and a new capture is started each time to keep an earlier state's results
// out of the comparison.
TEST_P(KeyedCallbackTest, WritesReportsMarksAndHandsOverAsItsRowSays) {
    const test::CallbackCase& c = GetParam();
    test::ForEachManagerState(c.keyed.manager, [&](const test::ManagerState& state) {
        const auto [isDebug, reportLoadFail, completedBefore] = state;
        Rewards().clear();
        engine::LogCapture log;
        Send(c.keyed.manager, c.callback, test::BRIDGE_TEXT);
        const std::vector<std::string> expected = Expected(c, isDebug, reportLoadFail);
        EXPECT_EQ(Lines(log, test::BRIDGE_TEXT), expected);
        for (const test::ExpectedLine& line : c.lines) {
            // A line dropped for this state is not logged, so its level is checked only if it was
            // expected. Comparing with a one-element list also means that a state can expect at
            // most one line of each level other than INFO.
            if (line.level != LogLevel::INFO && std::ranges::count(expected, line.text) > 0) {
                EXPECT_EQ(Logged(log, line.level), std::vector<std::string>{line.text});
            }
        }
        ExpectCompletion(c.keyed.manager, c.completion, completedBefore);
    });
}

/// What one manager does with the calls the two networks share.
struct ManagerCase {
    KeyedManager keyed;
    ADStyle style;
    // Bridge method names. The load method is called with the placement id, the other two without
    // arguments.
    std::string_view load, has, show;
    /// The placement id the manager holds before the ad network table sets one.
    std::string_view defaultPosId;
    /// The failure texts, without the failure's message.
    std::string initFailure, loadFailure, showFailure, hasFailure;
    // The whole error line, unlike the failure texts above, to which the refused call's message is
    // appended.
    std::string missingClass;
    /// Written after a successful bind.
    std::vector<std::string> initLogs;
    /// Written at every load; written at every load with a try left.
    std::vector<std::string> everyLoad, loadWithTries;
    // The only INFO line of a show that finds something cached.
    std::string showLog;
    /// `has` is asked by `HasCached` (else by `HasCachedAll`, which `HasCached` answers).
    bool hasCachedAsks;
    /// A show with nothing cached loads afresh (else it only answers false).
    bool loadsWhenNothingCached;
};

// The texts are compared character by character, so spaces and missing spaces count, and a prefix
// need not be the manager's own name: the failure texts of META_FULL begin with MetaAdVideoADMgr.
// A line listed under both everyLoad and loadWithTries is written twice by a load with a try left.
const ManagerCase MANAGERS[] = {
    {test::META_BANNER,
     ADStyle::Banner,
     "adLoadBannerAd",
     "hasBannerAdCachedFinished",
     "adShowBannerAd",
     "",
     "MetaAdBannerADMgr init error: ",
     "MetaAdBannerADMgr ADLoad Error: ",
     "MetaAdBannerADMgr ADShow Error:",
     "MetaAdBannerADMgr HasCached Error:",
     "Can't find MetaAdBridge",
     {},
     {"MetaAdBannerADMgr loadAd"},
     {"MetaAdBannerADMgr loadAd"},
     "MetaAdBannerADMgr Meta BannerAd show",
     true,
     true},
    {test::META_FULL,
     ADStyle::FullScreenVideo,
     "adLoadFullAd",
     "hasFullAdCachedFinished",
     "adShowFullAd",
     "",
     "MetaAdVideoADMgr init error: ",
     "MetaAdVideoADMgr ADLoad Error: ",
     "MetaAdVideoADMgr ADShow Error:",
     "MetaAdVideoADMgr HasCached Error:",
     "Can't find MetaAdBridge",
     {"MetaAdVideoADMgr Init"},
     {"MetaAdFullscreenMgr loadAd"},
     {},
     "MetaAdFullscreenMgr loadAd",
     true,
     true},
    {test::META_INTER,
     ADStyle::Interstitial,
     "adLoadInterAd",
     "hasInterAdCachedFinished",
     "adShowInterAd",
     "",
     "MetaAdInterADMgr init error: ",
     "MetaAdInterADMgr ADLoad Error: ",
     "MetaAdInterADMgr ADShow Error:",
     "MetaAdInterADMgr HasCached Error:",
     "Can't find MetaAdBridge",
     {},
     {"MetaAdInterstitialADMgr loadAd"},
     {},
     "MetaAdInterstitialADMgr showAd",
     true,
     true},
    {test::META_VIDEO,
     ADStyle::RewardVideo,
     "adLoadVideoAd",
     "hasVideoAdCachedFinished",
     "adShowVideoAd",
     "",
     "MetaAdVideoADMgr init error: ",
     "MetaAdVideoADMgr ADLoad Error: ",
     "MetaAdVideoADMgr ADShow Error:",
     "MetaAdVideoADMgr HasCached Error:",
     "Can't find MetaAdBridge",
     {},
     {"MetaAdVideoADMgr loadAd"},
     {},
     "MetaAdVideoADMgr showAd",
     true,
     true},
    {test::UNION_BANNER,
     ADStyle::Banner,
     "adLoadBanner",
     "hasBannerCachedFinished",
     "adShowBanner",
     "7391",
     "ADUnionBannerADMgr init error: ",
     "ADUnionBannerADMgrADLoad Error: ",
     "ADUnionBannerADMgr ADShow Error:",
     "ADUnionBannerADMgr[HasCachedAll] error: ",
     "Can't find AdUnionBridge",
     {},
     {},
     {"ADUnionBannerADMgr loadAd"},
     "Adunion adShowBanner",
     false,
     false},
    {test::UNION_INTER,
     ADStyle::Interstitial,
     "adLoadInterstitialAd",
     "hasInterstitialCachedFinished",
     "adShowInterstitialAd",
     "6172",
     "ADUnionInterstitialADMgr init error: ",
     "ADUnionInterstitialADMgr ADLoad Error: ",
     "ADUnionInterstitialADMgr ADShow Error:",
     "ADUnionInterstitialADMgr HasCached Error:",
     "Can't find AdUnionBridge",
     {},
     {},
     {"ADUnionInterstitialADMgr loadAd"},
     "Adunion adShowInterstitialAd",
     true,
     true},
    {test::UNION_VIDEO,
     ADStyle::RewardVideo,
     "adLoadVideoAd",
     "hasVideoAdCachedFinished",
     "adShowVideoAd",
     "9153",
     "ADUnionVideoADMgr init error: ",
     "ADUnionVideoADMgr ADLoad Error: ",
     "ADUnionVideoADMgr ADShow Error:",
     "ADUnionVideoADMgr HasCached Error:",
     "Can't find AdUnionBridge",
     {},
     {},
     {"ADUnionVideoADMgr loadAd"},
     "ADUnionVideoADMgr loadAd",
     true,
     true},
};

// Googletest finds this overload through the argument's namespace, so it has to stay beside
// ManagerCase.
void PrintTo(const ManagerCase& c, std::ostream* os) {
    *os << c.keyed.manager.name;
}

// Googletest wants unique names made of letters, digits and underscores, so a second row for the
// same manager would clash.
std::string ManagerCaseName(const testing::TestParamInfo<ManagerCase>& row) {
    return std::string(row.param.keyed.manager.name);
}

// An activity argument is recorded as its class name in angle brackets, without the quotes that
// string arguments get.
std::string Activity() {
    return "<" + engine::android::CurrentActivity()->javaClass + ">";
}

/// How many of `lines` are `line`.
int CountOf(const std::vector<std::string>& lines, std::string_view line) {
    return static_cast<int>(std::ranges::count(lines, line));
}

// Shortens access to the row and spells calls the way the bridge records them, so that
// expectations can be compared as plain strings.
class KeyedManagerTest : public test::KeyedSceneTest<ManagerCase> {
protected:
    const ManagerCase& Case() const { return GetParam(); }
    const test::NetworkManager& M() const { return GetParam().keyed.manager; }
    /// A recorded call without arguments.
    static std::string Call(std::string_view method) { return fmt::format("{}()", method); }
    // The default is the placement id that loads send after Bound. For META_VIDEO the result is
    // adLoadVideoAd('pos-5519').
    std::string LoadCall(std::string_view posId = "pos-5519") const {
        return fmt::format("{}('{}')", Case().load, posId);
    }
};

TEST_P(KeyedManagerTest, AnswersItsTypeAndStyle) {
    EXPECT_EQ(static_cast<int>(M().instance().SDKType()), M().type);
    EXPECT_EQ(M().instance().ADStyle(), Case().style);
}

// The same manager is initialised twice, first as a debug build and then as a release build. Both
// rounds expect enableDebug before bind, with the build's flag passed for both arguments, and
// isDebug has to follow the build each time.
TEST_P(KeyedManagerTest, BindsWithTheActivityAndTheKeyAfterEnableDebugInEveryBuild) {
    for (bool debugBuild : {true, false}) {
        SCOPED_TRACE(fmt::format("debug build {}", debugBuild));
        engine::DebugBuild::Set(debugBuild);
        IADManager& manager = M().instance();
        manager.SetAPPKEY("key-7731");
        // Without this the second round would still see the enableDebug and bind calls of the
        // first.
        Side().ClearCalls();
        engine::LogCapture log;
        manager.InitSDK();
        const std::string flag = debugBuild ? "true" : "false";
        EXPECT_EQ(CallsMade(), (std::vector<std::string>{fmt::format("enableDebug({0}, {0})", flag),
                                                         fmt::format("bind({}, 'key-7731')", Activity())}));
        EXPECT_EQ(M().fields().isDebug, debugBuild);
        EXPECT_EQ(Logged(log, LogLevel::INFO), Case().initLogs);
    }
}

TEST_P(KeyedManagerTest, AFailedEnableDebugOrBindIsAnErrorAndLeavesTheManagerBound) {
    for (std::string_view failing : {"enableDebug", "bind"}) {
        SCOPED_TRACE(failing);
        // Assigning replaces the whole set, so just one of the two methods refuses in each round.
        bridge->failing = {std::string(failing)};
        IADManager& manager = M().instance();
        manager.SetAPPKEY("key-7731");
        manager.SetPOSID("pos-5519");
        engine::LogCapture log;
        EXPECT_NO_THROW(manager.InitSDK());
        // The refusal names the argument by a placeholder instead of its value. For META_BANNER
        // the line reads "MetaAdBannerADMgr init error: bind refused: <appKey>", while a refused
        // enableDebug ends at the colon.
        const std::string echoed = failing == "bind" ? " <appKey>" : "";
        EXPECT_EQ(Logged(log, LogLevel::ERROR),
                  std::vector<std::string>{Case().initFailure + std::string(failing) + " refused:" + echoed});
        EXPECT_EQ(Logged(log, LogLevel::INFO), std::vector<std::string>{}) << "no init log after a failure";
        Side().ClearCalls();
        manager.ADLoad("2", false);
        EXPECT_EQ(CallsOf(Case().load), 1) << "bound all the same";
    }
}

// A fresh load sets the budget to 5 and each retry lowers it by one before trying. The fresh load
// and four retries therefore reach the bridge with 5, 4, 3, 2 and 1 left, and the fifth and sixth
// retries find nothing left.
TEST_P(KeyedManagerTest, AFreshLoadAndItsRetriesReachTheBridgeAtMostFiveTimes) {
    IADManager& manager = Bound(M());
    engine::LogCapture log;
    std::vector<int> counts;
    manager.ADLoad("2", false);
    counts.push_back(CallsOf(Case().load));
    for (int retry = 0; retry < 6; ++retry) {
        manager.ADLoad("UUID", true);
        counts.push_back(CallsOf(Case().load));
    }
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 3, 4, 5, 5, 5}));
    // The flag decides what counts as a retry, not the first argument: the same "UUID" with false
    // refills the budget, and the bridge call count goes from 5 to 6.
    manager.ADLoad("UUID", false);
    EXPECT_EQ(CallsOf(Case().load), 6) << "a fresh load restores the budget";
    EXPECT_EQ(CallsMade().back(), LoadCall());

    // Eight loads, six of them with a try left.
    const std::vector<std::string> info = Logged(log, LogLevel::INFO);
    // A line found in both lists is written 8 + 6 = 14 times, one found only in everyLoad 8 times.
    for (const std::string& line : Case().everyLoad)
        EXPECT_EQ(CountOf(info, line), 8 + (std::ranges::count(Case().loadWithTries, line) > 0 ? 6 : 0)) << line;
    for (const std::string& line : Case().loadWithTries) {
        // Lines that are in both lists were already counted by the loop above.
        if (std::ranges::count(Case().everyLoad, line) == 0) {
            EXPECT_EQ(CountOf(info, line), 6) << line;
        }
    }
}

// Without InitSDK the manager has no bridge to call. Each request still has to return normally,
// and the loads keep stepping the budget and writing their lines without an error.
TEST_P(KeyedManagerTest, AnUnboundManagerCallsNothingAndAnswersFalseButStillLogsItsLoads) {
    IADManager& manager = M().instance();
    manager.SetPOSID("pos-5519");
    engine::LogCapture log;
    manager.ADLoad("2", false);
    manager.ADLoad("UUID", true);
    EXPECT_FALSE(manager.ADShow());
    EXPECT_FALSE(manager.HasCached());
    EXPECT_FALSE(GetParam().keyed.hasCachedAll());
    manager.ADClose();
    EXPECT_TRUE(CallsMade().empty());
    // The fresh load leaves 5 and the retry 4. Had the show started a fresh load, the budget would
    // be back at 5.
    EXPECT_EQ(M().fields().loadTimesLeft, 4) << "the show started no load";
    const std::vector<std::string> info = Logged(log, LogLevel::INFO);
    // A lower bound, because a line in both lists is written twice by each of the two loads and so
    // comes four times.
    for (const std::string& line : Case().everyLoad)
        EXPECT_GE(CountOf(info, line), 2) << line;
    for (const std::string& line : Case().loadWithTries)
        EXPECT_GE(CountOf(info, line), 2) << line;
    EXPECT_EQ(log.Count(LogLevel::ERROR), 0);
}

TEST_P(KeyedManagerTest, AMissingBridgeClassIsAnErrorAndLeavesTheManagerUnbound) {
    // Registering null takes away the bridge that the fixture set up under this class. It has to
    // happen before InitSDK, which looks the class up.
    engine::android::AndroidSide::Get().Register(std::string(GetParam().keyed.javaClass), nullptr);
    IADManager& manager = M().instance();
    engine::LogCapture log;
    EXPECT_NO_THROW(manager.InitSDK());
    EXPECT_EQ(Logged(log, LogLevel::ERROR), std::vector<std::string>{Case().missingClass});
    manager.ADLoad("2", false);
    EXPECT_FALSE(manager.ADShow());
    EXPECT_TRUE(CallsMade().empty());
}

// Where hasCachedAsks is set, HasCached asks the bridge and HasCachedAll answers false without a
// call. Otherwise HasCached goes through HasCachedAll, so both ask and both give the bridge's
// answer.
TEST_P(KeyedManagerTest, HasCachedAsksItsMethodAndHasCachedAllAsItsNetworkSays) {
    Bound(M());
    IADManager& manager = M().instance();
    for (bool cached : {true, false}) {
        bridge->answers = {{std::string(Case().has), cached}};
        EXPECT_EQ(manager.HasCached(), cached);
        EXPECT_EQ(GetParam().keyed.hasCachedAll(), Case().hasCachedAsks ? false : cached);
    }
    // Two rounds with one asking method make 2 calls, and with two asking methods 4.
    const std::vector<std::string> asked(Case().hasCachedAsks ? 2 : 4, Call(Case().has));
    EXPECT_EQ(CallsMade(), asked);
}

TEST_P(KeyedManagerTest, AShowWritesItsLogClearsTheCompletionAndShowsWhatIsCached) {
    IADManager& manager = Bound(M());
    bridge->answers = {{std::string(Case().has), true}};
    // Set beforehand, so that finding it false afterwards proves that the show cleared it.
    M().fields().m_IsCompleted = true;
    engine::LogCapture log;
    EXPECT_TRUE(manager.ADShow());
    EXPECT_FALSE(M().fields().m_IsCompleted);
    EXPECT_EQ(CallsMade(), (std::vector<std::string>{Call(Case().has), Call(Case().show)}));
    EXPECT_EQ(Logged(log, LogLevel::INFO), std::vector<std::string>{Case().showLog});
}

TEST_P(KeyedManagerTest, AShowWithNothingCachedAnswersFalseAndLoadsAfreshOnlyWhereItsNetworkDoes) {
    IADManager& manager = Bound(M());
    bridge->answers = {{std::string(Case().has), false}};
    // A starting value of 2 tells the outcomes apart: a fresh load leaves 5, a retry would leave 1
    // and no load leaves 2.
    M().fields().loadTimesLeft = 2;
    EXPECT_FALSE(manager.ADShow());
    std::vector<std::string> expected{Call(Case().has)};
    if (Case().loadsWhenNothingCached) expected.push_back(LoadCall());
    EXPECT_EQ(CallsMade(), expected);
    EXPECT_EQ(M().fields().loadTimesLeft, Case().loadsWhenNothingCached ? 5 : 2) << "a fresh load, not a retry";
}

// A refused load is logged at INFO, a refused show or readiness query at ERROR. The placement id
// appears in the load's message as a placeholder.
TEST_P(KeyedManagerTest, FailingCallsAreLoggedWithTheManagersTextsAndAnsweredFalse) {
    IADManager& manager = Bound(M());
    bridge->answers = {{std::string(Case().has), true}};
    bridge->failing = {std::string(Case().load), std::string(Case().show)};
    engine::LogCapture log;
    EXPECT_NO_THROW(manager.ADLoad("2", false));
    EXPECT_FALSE(manager.ADShow());
    // The readiness method may refuse only now: ADShow asks it first, and an earlier refusal would
    // keep the show method from being reached.
    bridge->failing = {std::string(Case().has)};
    EXPECT_FALSE(manager.HasCached());

    std::vector<std::string> loadFailures;
    // The INFO lines also hold the ordinary load and show lines, so the load failure is picked out
    // by the word "Error" that each row's loadFailure contains.
    for (const std::string& line : Logged(log, LogLevel::INFO)) {
        if (line.find("Error") != std::string::npos) loadFailures.push_back(line);
    }
    EXPECT_EQ(loadFailures,
              std::vector<std::string>{Case().loadFailure + std::string(Case().load) + " refused: <posId>"});
    EXPECT_EQ(Logged(log, LogLevel::ERROR),
              (std::vector<std::string>{Case().showFailure + std::string(Case().show) + " refused:",
                                        Case().hasFailure + std::string(Case().has) + " refused:"}));
}

TEST_P(KeyedManagerTest, TheBuiltInKeysServeWhenTheTableSetsNoneAndAreNeverLogged) {
    engine::LogCapture log;
    // Refusing bind, load, show and the readiness query makes each of them log a failure, which is
    // where a key or placement id could slip into the log.
    bridge->failing = {"bind", std::string(Case().load), std::string(Case().show), std::string(Case().has)};
    // Doubled braces are literal ones to fmt, so the text becomes {"MetaAdBannerADMgr": {}} for
    // META_BANNER: the manager is listed but given no key and no placement id.
    ADMgr::Instance()->InitSDK(fmt::format(R"({{"{}": {{}}}})", M().name));
    EXPECT_EQ(CallsMade(),
              (std::vector<std::string>{"enableDebug(true, true)", fmt::format("bind({}, '7384')", Activity()),
                                        LoadCall(Case().defaultPosId)}));
    M().instance().ADShow();
    M().instance().HasCached();
    // Makes sure that there are failure lines to search; with an empty log the loop below would
    // prove nothing.
    ASSERT_GE(log.Count(LogLevel::ERROR), 2);
    for (const engine::LogEntry& entry : log.Entries()) {
        EXPECT_EQ(entry.message.find("7384"), std::string::npos) << entry.message;
        // An empty id would be found at position 0 of any message, so the search is made only for
        // a row that has one.
        if (!Case().defaultPosId.empty()) {
            EXPECT_EQ(entry.message.find(Case().defaultPosId), std::string::npos) << entry.message;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Managers, KeyedManagerTest, testing::ValuesIn(MANAGERS), ManagerCaseName);

/// A show the network could not make, and the dispatcher's request that led to it.
struct ShowFailCase {
    KeyedManager keyed;
    std::string_view callback;
    int kind;
    // The config list that the dispatcher reads for this kind. It has to match kind, or the
    // request would not find the code placed in the list.
    std::vector<std::string> ClientStaticConfig::*order;
    std::string_view code;
    /// The calls of the request's show (the dispatcher and the manager both ask `has`) and of the load that
    /// follows its failure.
    std::vector<std::string> calls;
};

// The first entry of calls has to be the readiness query, since the test takes from it the name of
// the method that answers true.
const ShowFailCase SHOW_FAILURES[] = {
    {test::META_BANNER,
     "MetaAdBannerAdShowFail",
     1,
     &ClientStaticConfig::OrderADBanner,
     "M233",
     {"hasBannerAdCachedFinished()", "hasBannerAdCachedFinished()", "adShowBannerAd()", "adLoadBannerAd('pos-5519')"}},
    {test::META_INTER,
     "MetaAdInterAdShowFail",
     4,
     &ClientStaticConfig::OrderADInterstitial,
     "M233",
     {"hasInterAdCachedFinished()", "hasInterAdCachedFinished()", "adShowInterAd()", "adLoadInterAd('pos-5519')"}},
    {test::UNION_INTER,
     "AdInterstitialShowFail",
     4,
     &ClientStaticConfig::OrderADInterstitial,
     "M4399",
     {"hasInterstitialCachedFinished()", "hasInterstitialCachedFinished()", "adShowInterstitialAd()",
      "adLoadInterstitialAd('pos-5519')"}},
    {test::UNION_VIDEO,
     "AdUnionVideoAdShowFail",
     3,
     &ClientStaticConfig::OrderADReward,
     "M4399",
     {"hasVideoAdCachedFinished()", "hasVideoAdCachedFinished()", "adShowVideoAd()", "adLoadVideoAd('pos-5519')"}},
};

void PrintTo(const ShowFailCase& c, std::ostream* os) {
    *os << c.callback;
}

// The base class reads the bridge class from the parameter's keyed member, so a row type needs one
// of that name.
class KeyedShowFailTest : public test::KeyedSceneTest<ShowFailCase> {};

// Makes a real request through the dispatcher, then delivers the network's show failure. The
// request has to end with one close and no reward, and the reload that follows has to be a fresh
// one.
TEST_P(KeyedShowFailTest, EndsTheRequestWithItsCloseAndLoadsAfreshWithoutAFailureOrATry) {
    const ShowFailCase& c = GetParam();
    const test::NetworkManager& manager = c.keyed.manager;
    ADMgr::Instance()->InitSDK(fmt::format(R"({{"{}": {{"SetPOSID": "pos-5519"}}}})", manager.name));
    ClientStaticConfig::Instance().TestAD = 1;
    ClientStaticConfig::Instance().*c.order = {std::string(c.code)};
    // Cuts the recorded form at the parenthesis: "hasInterAdCachedFinished()" becomes
    // "hasInterAdCachedFinished".
    bridge->answers = {{c.calls.front().substr(0, c.calls.front().find('(')), true}};
    // Starting at 2, a fresh load ends at 5, while a retry would end at 1.
    manager.fields().loadTimesLeft = 2;
    manager.fields().isDebug = true;
    // Drops the calls made by InitSDK, so that the list compared at the end starts with the
    // dispatcher's readiness query.
    Side().ClearCalls();
    int closes = 0;
    int rewards = 0;
    ASSERT_TRUE(ADShowDispatcher::ShowAD(
        c.kind, [&] { ++rewards; }, {}, [&] { ++closes; }));
    // Started after the show, so that it holds just what the failure callback writes.
    engine::LogCapture log;
    Send(manager, c.callback, "cannot show now");
    EXPECT_EQ(Lines(log, "cannot show now"),
              std::vector<std::string>{Report("OnADClose", manager.type, CallbackRow::SHOW_FAILED)})
        << "no load failure is reported";
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(rewards, 0);
    EXPECT_TRUE(Rewards().empty());
    EXPECT_EQ(manager.fields().loadTimesLeft, 5) << "no try is spent";
    EXPECT_FALSE(log.Contains("ADLoad Times:"));
    EXPECT_EQ(CallsMade(), c.calls) << "a fresh load follows";
}

INSTANTIATE_TEST_SUITE_P(Rows, KeyedShowFailTest, testing::ValuesIn(SHOW_FAILURES),
                         [](const testing::TestParamInfo<ShowFailCase>& row) {
                             return std::string(row.param.callback);
                         });

}  // namespace
