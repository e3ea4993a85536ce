/*
 * Checks an interstitial and a rewarded video manager against a scripted Java bridge: which bridge
 * methods they call, what they log, and what they report when the network calls back. CALLBACKS
 * lists the outcome of each callback, METHODS the bridge names and log texts of each manager, and
 * INIT_FAILURES the ways a bind can go wrong. The scene fixture serves the tests that involve the
 * ADMgr facade, the plain one those that drive a manager directly. Recorded calls and refusals
 * belong to a bridge that both managers share within a test, so a loop over both must not let one
 * round's leftovers reach the next.
 */
#include "services/ads/networks/oppo_network.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/android/ad_script.h"
#include "engine/android/android_java_class.h"
#include "engine/android/simulated_ad_networks.h"
#include "engine/core/debug_build.h"
#include "services/ads/networks/ad_network_settings.h"
#include "services/ads/networks/oppo_interstitial_ad_mgr.h"
#include "services/ads/networks/oppo_reward_ad_mgr.h"
#include "tests/services/ads/networks/network_fixture.h"

namespace {

using engine::LogLevel;
using engine::android::ActivityState;
using test::NetworkManager;
using test::Report;

constexpr std::string_view OPPO_CLASS = "com.qxv.oppoad.OppoUnionADBridge";
// Sent along with every callback in the table test. Only the load failure rows expect it back,
// joined to a prefix, as in "AD Interstitial LoadFail:network says 40029".
constexpr std::string_view BRIDGE_TEXT = "network says 40029";

const NetworkManager INTERSTITIAL = test::Manager<OppoInterstitialADMgr>("OppoInterstitialADMgr", 1201);
const NetworkManager REWARD = test::Manager<OppoRewardADMgr>("OppoRewardADMgr", 1202);
const NetworkManager ALL_OPPO[] = {INTERSTITIAL, REWARD};

// Builds the text by which a recorded bind call shows its activity argument. It reads the current
// activity at the time of the call and dereferences it, so it is usable only while an activity is
// present.
std::string Activity() {
    return "<" + engine::android::CurrentActivity()->javaClass + ">";
}

/// The manager's bridge methods, and the texts its failures are written under.
struct Methods {
    NetworkManager manager;
    std::string load, show, has;
    // Failure lines do not use the manager's own name: OppoRewardADMgr writes its errors under
    // "OppoADUnionRewardADMgr". Expected lines therefore take this prefix for failures and
    // manager.name for the rest.
    std::string failurePrefix;
    // HasCachedAll is called on the concrete class, while the tests hold their managers as
    // IADManager, so each row brings a captureless lambda that makes the call.
    bool (*hasCachedAll)();
};

const Methods METHODS[] = {
    {INTERSTITIAL, "LoadInterstitial", "ShowInterstitial", "hasInterstitialCache", "OppoADUnionInterstitialADMgr",
     [] { return OppoInterstitialADMgr::Instance()->HasCachedAll(); }},
    {REWARD, "LoadRewardVideo", "ShowReward", "hasVideoCache", "OppoADUnionRewardADMgr",
     [] { return OppoRewardADMgr::Instance()->HasCachedAll(); }},
};

class OppoTest : public test::NetworkTest {
protected:
    // With `withBridge` false the bridge class is not there to be found, which the "no bridge
    // class" row needs.
    explicit OppoTest(bool withBridge = true) : NetworkTest(OPPO_CLASS, withBridge) {}
};

class OppoSceneTest : public test::NetworkSceneTest {
protected:
    OppoSceneTest() : NetworkSceneTest(OPPO_CLASS) {}

    /// The reports, the callbacks' debug lines and the errors in `log`, in order.
    static std::vector<std::string> Heard(const engine::LogCapture& log) {
        std::vector<std::string> lines;
        for (const engine::LogEntry& entry : log.Entries()) {
            const std::string& message = entry.message;
            // Debug lines are kept although no row expects one, so that a manager that starts
            // writing them fails the comparison. Other lines below error level are dropped.
            if (message.starts_with("[report] ") || message.starts_with(test::DEBUG_LINE) ||
                entry.level == LogLevel::ERROR)
                lines.push_back(message);
        }
        return lines;
    }

    static std::vector<std::string> Reports(const engine::LogCapture& log) {
        std::vector<std::string> reports;
        for (const engine::LogEntry& entry : log.Entries()) {
            if (entry.message.starts_with("[report] ")) reports.push_back(entry.message);
        }
        return reports;
    }
};

// What a callback does to m_IsCompleted: None leaves the flag as it was, Sets turns it on. There
// is no value for clearing it, because the close leaves it alone and only a show resets it.
enum class Completion { None, Sets };

struct CallbackCase {
    NetworkManager manager;
    std::string_view callback;
    /// With `reportLoadFail` set, in either build: the reports and the error lines, in order.
    std::vector<std::string> lines;
    Completion completion = Completion::None;
    /// The close of a video that was not watched loads the next one.
    bool reloadsUnlessCompleted = false;
};

// The rows copy INTERSTITIAL and REWARD, so this table has to stay below them: objects of one
// source file are initialised in the order of their definitions. The interstitial has five rows
// and the video six, ADReward being the extra one.
const CallbackCase CALLBACKS[] = {
    {INTERSTITIAL, "ADLoadOk", {Report("OnADLoadOk", 1201, "ADInterstitial_LoadOk")}},
    {INTERSTITIAL,
     "ADLoadFail",
     {Report("OnADLoadFail", 1201, "ADInterstitialLoadFail"), "AD Interstitial LoadFail:" + std::string(BRIDGE_TEXT)}},
    {INTERSTITIAL, "ADShow", {Report("OnADShow", 1201, "ADInterstitial_SHOW")}},
    {INTERSTITIAL, "ADClick", {Report("OnADClicked", 1201, "ADInterstitial_Click")}},
    {INTERSTITIAL, "ADClose", {Report("OnADClose", 1201, "ADInterstitial_Close")}},

    {REWARD, "ADLoadOk", {Report("OnADLoadOk", 1202, "ADVideoLoadOK")}},
    {REWARD,
     "ADLoadFail",
     {Report("OnADLoadFail", 1202, "ADVideoLoadFail"), "AD RewardVideo LoadFail:" + std::string(BRIDGE_TEXT)}},
    {REWARD, "ADShow", {Report("OnADShow", 1202, "ADVIDEO_SHOW")}},
    {REWARD, "ADClick", {Report("OnADClicked", 1202, "ADClick")}},
    {REWARD, "ADReward", {Report("OnADComplete", 1202, "ADVideoComplete")}, Completion::Sets},
    {REWARD, "ADClose", {Report("OnADClose", 1202, "ADVIDEO_CLOSE")}, Completion::None, true},
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to name the row in a
// failure instead of dumping the bytes of the struct.
void PrintTo(const CallbackCase& c, std::ostream* os) {
    *os << c.manager.name << " " << c.callback;
}

class OppoCallbackTest : public OppoSceneTest, public testing::WithParamInterface<CallbackCase> {};

TEST_P(OppoCallbackTest, ReportsAsItsRowSaysWithNoDebugLineAndNoHandOver) {
    const CallbackCase& c = GetParam();
    // Binding comes first because an unbound manager never reaches the bridge, and the reload
    // expected below carries the placement id 'pos-5519' that Bound sets.
    Bound(c.manager);
    test::ForEachManagerState(c.manager, [&](const test::ManagerState& state) {
        // The names are bound by position, so their order must match the members of ManagerState.
        const auto [isDebug, reportLoadFail, completedBefore] = state;
        // Taken before the callback and read after it, so its members have to refer to the
        // manager's own fields; a snapshot would miss the change made by ADReward.
        test::ManagerFields fields = c.manager.fields();
        Rewards().clear();
        Side().ClearCalls();
        engine::LogCapture log;
        Send(c.manager, c.callback, BRIDGE_TEXT);
        std::vector<std::string> expected;
        for (const std::string& line : c.lines) {
            // Switching reportLoadFail off silences only the report. For the interstitial's
            // ADLoadFail the two expected lines shrink to one, the error "AD Interstitial
            // LoadFail:network says 40029".
            if (!reportLoadFail && line.starts_with("[report] OnADLoadFail ")) continue;
            expected.push_back(line);
        }
        // `isDebug` plays no part in the expected lines: the same list has to hold with the flag
        // on and off.
        EXPECT_EQ(Heard(log), expected);
        // A flag that was set before stays set after every callback, the close included. Only
        // ADReward turns a cleared flag on.
        EXPECT_EQ(fields.m_IsCompleted, c.completion == Completion::Sets || completedBefore);
        EXPECT_TRUE(Rewards().empty()) << "the dispatcher grants the reward, not the listener";
        // True for one combination only, the video's ADClose with the flag clear. When the video
        // was completed the manager leaves the reload to the facade, or the same ad would be
        // loaded twice.
        const bool reloads = c.reloadsUnlessCompleted && !completedBefore;
        EXPECT_EQ(CallsMade(),
                  reloads ? std::vector<std::string>{"LoadRewardVideo('pos-5519')"} : std::vector<std::string>{})
            << "no callback calls the bridge but the reload after an early close";
    });
}

INSTANTIATE_TEST_SUITE_P(Rows, OppoCallbackTest, testing::ValuesIn(CALLBACKS),
                         [](const testing::TestParamInfo<CallbackCase>& row) {
                             // GoogleTest accepts only letters, digits and underscores here and
                             // wants each name once; manager and callback together give for
                             // example OppoRewardADMgr_ADClose.
                             return std::string(row.param.manager.name) + "_" + std::string(row.param.callback);
                         });

class OppoNetworkTest : public OppoSceneTest {};

// Compares the table with the managers in both directions: each row must be accepted, and the
// number of rows must equal the number of callbacks in the descriptor. A callback added to a
// manager without a row here therefore fails the count.
TEST_F(OppoNetworkTest, EveryRowOfBothManagersIsInTheTableAndNoOtherNameIsTaken) {
    for (const NetworkManager& manager : ALL_OPPO) {
        SCOPED_TRACE(manager.name);
        // The cast to a reference throws std::bad_cast if the manager does not receive messages,
        // which ends the test instead of going on with a null pointer.
        auto& receiver = dynamic_cast<engine::android::MessageReceiver&>(manager.instance());
        int own = 0;
        for (const CallbackCase& c : CALLBACKS) {
            if (c.manager.name != manager.name) continue;
            own += 1;
            EXPECT_TRUE(receiver.ReceiveMessage(c.callback, "")) << c.callback;
        }
        EXPECT_EQ(own, static_cast<int>(manager.descriptor().callbacks.size()));
        // "OnADClose" is the name of the report. This network's own callback is "ADClose", and the
        // two must not be interchangeable.
        EXPECT_FALSE(receiver.ReceiveMessage("OnADClose", ""));
        EXPECT_FALSE(receiver.ReceiveMessage("ADSkip", ""));
    }
    auto& interstitial = dynamic_cast<engine::android::MessageReceiver&>(INTERSTITIAL.instance());
    EXPECT_FALSE(interstitial.ReceiveMessage("ADReward", "")) << "only the video has a reward";
}

TEST_F(OppoNetworkTest, AForceCloseFromTheFacadeReportsNothingAndLoadsNothing) {
    ADMgr& ads = *ADMgr::Instance();
    ads.InitSDK(R"({"OppoInterstitialADMgr": {"SetPOSID": "pos-0001"}, "OppoRewardADMgr": {"SetPOSID": "pos-0002"}})");
    // Drops whatever InitSDK sent to the bridge, so that the checks below see only what the force
    // closes cause.
    Side().ClearCalls();
    engine::LogCapture log;
    ads.ADForceClose(1202);
    ads.ADForceClose(1201);
    // Runs a frame before checking, so that a report or load put off to the next frame would be
    // caught as well.
    Step();
    EXPECT_TRUE(Reports(log).empty());
    EXPECT_TRUE(CallsMade().empty());

    Send(REWARD, "ADClose");
    // The same capture is still running, so finding exactly one report also confirms that the two
    // force closes added none.
    EXPECT_EQ(Reports(log), std::vector<std::string>{Report("OnADClose", 1202, "ADVIDEO_CLOSE")});
    EXPECT_EQ(CallsMade(), std::vector<std::string>{"LoadRewardVideo('pos-0002')"})
        << "the network's close of an unwatched video reloads";
}

TEST_F(OppoNetworkTest, AWatchedVideoIsReloadedOnceByTheFacadeAndAnEarlyCloseOnceByTheManager) {
    ADMgr::Instance()->InitSDK(R"({"OppoRewardADMgr": {"SetPOSID": "pos-0002"}})");
    struct Case {
        std::string_view name;
        std::vector<std::string_view> callbacks;
        std::vector<std::string> calls;
    };
    // Both rows expect the same calls, but the load comes from different places. In the first
    // ADReward makes the facade load and the close finds the flag set; in the second the flag is
    // clear and the manager loads at the close. A load from both would show up as a third call.
    const Case cases[] = {
        {"watched", {"ADShow", "ADReward", "ADClose"}, {"ShowReward()", "LoadRewardVideo('pos-0002')"}},
        {"closed early", {"ADShow", "ADClose"}, {"ShowReward()", "LoadRewardVideo('pos-0002')"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Side().ClearCalls();
        // The show also resets m_IsCompleted. Without that the flag left over from the "watched"
        // row would suppress the reload expected in the "closed early" row.
        ASSERT_TRUE(ADMgr::Instance()->ShowADByADType(1202));
        for (std::string_view callback : c.callbacks)
            Send(REWARD, callback);
        EXPECT_EQ(CallsMade(), c.calls);
    }
}

TEST_F(OppoNetworkTest, WithoutFacadeTheCallbacksStillMarkReloadAndLogTheirFailures) {
    Bound(INTERSTITIAL);
    IADManager& reward = Bound(REWARD);
    // From here on there is nobody to report to, so Heard can contain only error lines. The
    // managers have to keep their own state and reload without the facade.
    engine::DestroyImmediate(ADMgr::Instance()->GetSceneObject());
    engine::LogCapture log;
    Send(REWARD, "ADReward");
    EXPECT_TRUE(REWARD.fields().m_IsCompleted);
    // The completion just marked holds the reload back, even though no facade is left to load in
    // the manager's place.
    Send(REWARD, "ADClose");
    EXPECT_TRUE(CallsMade().empty());
    // Clears the completion mark, which turns the next close into that of an unwatched video. The
    // recorded ShowReward() is dropped afterwards, so only the reload remains to be compared.
    reward.ADShow();
    Side().ClearCalls();
    Send(REWARD, "ADClose");
    EXPECT_EQ(CallsMade(), std::vector<std::string>{"LoadRewardVideo('pos-5519')"});
    Send(REWARD, "ADLoadFail", "no fill");
    Send(INTERSTITIAL, "ADLoadFail", "no fill");
    EXPECT_EQ(Heard(log),
              (std::vector<std::string>{"AD RewardVideo LoadFail:no fill", "AD Interstitial LoadFail:no fill"}));
}

class OppoManagerTest : public OppoTest {};

// Runs each manager twice: first with a willing bridge, to see that the ids from the settings
// really are passed on, then with a refusing one, because a failure line is where an argument
// could end up in the log.
TEST_F(OppoManagerTest, WithNoSettingsBothBindAndLoadWithTheBuiltInIdsThatNoLogLineShows) {
    const AdNetworkSettings& settings = AdNetworkSettings::Instance();
    for (const Methods& m : METHODS) {
        SCOPED_TRACE(m.manager.name);
        IADManager& manager = m.manager.instance();
        Side().ClearCalls();
        manager.InitSDK();
        manager.ADLoad("7", false);
        EXPECT_EQ(CallsMade(), (std::vector<std::string>{fmt::format("bind({}, '{}')", Activity(), settings.OppoAppKey),
                                                         fmt::format("{}('{}')", m.load, settings.OppoPosId)}))
            << "no debug switch, and no user id in the load";

        bridge->failing = {"bind", m.load};
        engine::LogCapture log;
        manager.InitSDK();
        manager.ADLoad("7", false);
        // One line per refused call. The count is asserted first because the loop below would pass
        // on an empty log without having checked anything.
        ASSERT_EQ(log.Entries().size(), 2u);
        for (const engine::LogEntry& entry : log.Entries()) {
            EXPECT_EQ(entry.message.find(settings.OppoAppKey), std::string::npos) << entry.message;
            EXPECT_EQ(entry.message.find(settings.OppoPosId), std::string::npos) << entry.message;
        }
        // The next manager uses the same bridge and would start with its bind and its load
        // refused.
        bridge->failing.clear();
    }
}

TEST_F(OppoManagerTest, AFreshLoadAndItsRetriesReachTheBridgeAtMostFiveTimes) {
    for (const Methods& m : METHODS) {
        SCOPED_TRACE(m.manager.name);
        IADManager& manager = Bound(m.manager);
        engine::LogCapture log;
        std::vector<int> counts;
        manager.ADLoad("2", false);
        counts.push_back(CallsOf(m.load));
        for (int retry = 0; retry < 6; ++retry) {
            manager.ADLoad("UUID", true);
            counts.push_back(CallsOf(m.load));
        }
        // The fresh load makes call 1 and the first four retries make calls 2 to 5. The last two
        // retries find the budget spent and leave the count at 5.
        EXPECT_EQ(counts, (std::vector<int>{1, 2, 3, 4, 5, 5, 5}));
        EXPECT_TRUE(log.Contains(fmt::format("ADLoad Times:0 Name:{}", m.manager.name)));
        // The second argument marks a retry, and the budget depends on it rather than on the user
        // id: the same "UUID" gets through as soon as the load counts as fresh.
        manager.ADLoad("UUID", false);
        EXPECT_EQ(CallsOf(m.load), 6) << "a fresh load restores the budget";
    }
}

TEST_F(OppoManagerTest, ShowLogsItsNameInEveryBuildAndAnswersTrueOnceTheCallWentOut) {
    for (bool debugBuild : {true, false}) {
        engine::DebugBuild::Set(debugBuild);
        for (const Methods& m : METHODS) {
            SCOPED_TRACE(fmt::format("{} debug build {}", m.manager.name, debugBuild));
            IADManager& manager = Bound(m.manager);
            m.manager.fields().m_IsCompleted = true;
            engine::LogCapture log;
            // No answer is scripted for the show method, so the true can only mean that the call
            // went out without failing.
            EXPECT_TRUE(manager.ADShow());
            EXPECT_FALSE(m.manager.fields().m_IsCompleted);
            EXPECT_EQ(Logged(log, LogLevel::INFO), std::vector<std::string>{std::string(m.manager.name) + " ADShow"});
            EXPECT_EQ(CallsMade(), std::vector<std::string>{m.show + "()"});
        }
    }
}

TEST_F(OppoManagerTest, HasCachedAsksTheBridgeWhileHasCachedAllAnswersFalse) {
    for (const Methods& m : METHODS) {
        SCOPED_TRACE(m.manager.name);
        IADManager& manager = Bound(m.manager);
        for (bool cached : {true, false}) {
            // The answer is changed between two calls on the same manager, so a result remembered
            // from the first call would fail the second.
            bridge->answers = {{m.has, cached}};
            EXPECT_EQ(manager.HasCached(), cached);
        }
        EXPECT_EQ(CallsOf(m.has), 2);
        bridge->answers = {{m.has, true}};
        // The bridge is set to answer true at this point, so the false cannot have come from it;
        // the unchanged count of 2 confirms that it was not asked.
        EXPECT_FALSE(m.hasCachedAll());
        EXPECT_EQ(CallsOf(m.has), 2) << "HasCachedAll does not ask";
    }
}

TEST_F(OppoManagerTest, FailingBridgeCallsAreLoggedUnderTheNetworksNamesAndAnswered) {
    for (const Methods& m : METHODS) {
        SCOPED_TRACE(m.manager.name);
        IADManager& manager = Bound(m.manager);
        bridge->failing = {m.load, m.show, m.has};
        engine::LogCapture log;
        // Both start as the opposite of the expected answer, so the checks below fail if the calls
        // do not assign them.
        bool shown = true;
        bool cached = true;
        EXPECT_NO_THROW(manager.ADLoad("7", false));
        EXPECT_NO_THROW(shown = manager.ADShow());
        EXPECT_NO_THROW(cached = manager.HasCached());
        EXPECT_FALSE(shown);
        EXPECT_FALSE(cached);
        // A refused load is logged as INFO with a space after "Error:", while refused shows and
        // cache queries are ERROR lines without it. The placement id appears only as the text
        // <posId>.
        EXPECT_TRUE(
            log.Contains(fmt::format("{} ADLoad Error: {} refused: <posId>", m.failurePrefix, m.load), LogLevel::INFO));
        EXPECT_EQ(Logged(log, LogLevel::ERROR),
                  (std::vector<std::string>{fmt::format("{} ADShow Error:{} refused:", m.failurePrefix, m.show),
                                            fmt::format("{} HasCached Error:{} refused:", m.failurePrefix, m.has)}));
        bridge->failing.clear();
    }
}

TEST_F(OppoManagerTest, AnUnboundRewardManagerSaysSoAtLoadsWithTriesAndAtShowsTheInterstitialStaysSilent) {
    for (const Methods& m : METHODS) {
        SCOPED_TRACE(m.manager.name);
        IADManager& manager = m.manager.instance();
        engine::LogCapture log;
        manager.ADLoad("7", false);
        EXPECT_FALSE(manager.ADShow());
        EXPECT_FALSE(manager.HasCached());
        // With no tries left the retry ends before the manager looks for its bridge. That is why
        // the video expects two lines, from the first load and from the show, and not three.
        m.manager.fields().loadTimesLeft = 0;
        manager.ADLoad("UUID", true);
        std::vector<std::string> expected;
        if (m.manager.name == REWARD.name) expected = {"_plugin == null:", "_plugin == null:"};
        std::vector<std::string> lines;
        for (const std::string& line : Logged(log, LogLevel::INFO)) {
            // Removes the lines that do not concern the missing bridge, which leaves the
            // interstitial with an empty list.
            if (!line.starts_with("ADLoad Times:") && !line.ends_with(" ADShow")) lines.push_back(line);
        }
        EXPECT_EQ(lines, expected);
        EXPECT_TRUE(CallsMade().empty());
    }
}

struct InitFailure {
    std::string_view name;
    bool withBridge;
    ActivityState activity;
    std::string_view failing;
    /// For each manager, the error logged; "{}" for the network's name of the manager.
    std::string error;
    // Whether a later load still reaches the bridge. This stays true when only bind was refused,
    // because the manager has its bridge object by then and keeps it.
    bool bound;
};

const InitFailure INIT_FAILURES[] = {
    {"bind fails", true, ActivityState::Present, "bind", "{} init error: bind refused: <appKey>", true},
    {"no bridge class", false, ActivityState::Present, "", "Can't find OppoUnionADBridge", false},
    {"activity fails", true, ActivityState::Throwing, "", "{} init error: ", false},
    {"no activity", true, ActivityState::Absent, "", "{} init error: ", false},
};

void PrintTo(const InitFailure& c, std::ostream* os) {
    *os << c.name;
}

class OppoInitFailureTest : public OppoTest, public testing::WithParamInterface<InitFailure> {
protected:
    // The base class needs to know about the bridge while it is being constructed, so the row is
    // read here and not in the test body. GoogleTest sets the parameter before it creates the
    // fixture.
    OppoInitFailureTest() : OppoTest(GetParam().withBridge) {}
};

TEST_P(OppoInitFailureTest, IsLoggedAsAnErrorAndNeverThrown) {
    const InitFailure& c = GetParam();
    Side().SetActivity(c.activity);
    if (!c.failing.empty()) bridge->failing = {std::string(c.failing)};
    for (const Methods& m : METHODS) {
        SCOPED_TRACE(m.manager.name);
        IADManager& manager = m.manager.instance();
        engine::LogCapture log;
        EXPECT_NO_THROW(manager.InitSDK());
        const std::vector<std::string> errors = Logged(log, LogLevel::ERROR);
        ASSERT_EQ(errors.size(), 1u);
        // The pattern comes from the table, so it needs fmt::runtime to get past the compile-time
        // check. "Can't find OppoUnionADBridge" has no placeholder and simply ignores the prefix.
        // Only the start is compared, since the activity rows leave the rest of the message open.
        EXPECT_TRUE(errors[0].starts_with(fmt::format(fmt::runtime(c.error), m.failurePrefix))) << errors[0];
        Side().ClearCalls();
        manager.ADLoad("7", false);
        EXPECT_EQ(CallsOf(m.load), c.bound ? 1 : 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, OppoInitFailureTest, testing::ValuesIn(INIT_FAILURES),
                         [](const testing::TestParamInfo<InitFailure>& row) {
                             std::string name(row.param.name);
                             // Turns "bind fails" into "bindfails", because test names must not
                             // contain spaces.
                             std::erase(name, ' ');
                             return name;
                         });

class OppoSimulatedNetworkTest : public OppoSceneTest {
protected:
    void Install(engine::android::AdOutcome outcome) {
        engine::android::SimulatedAdNetworks::Install(Side(), {.outcome = outcome});
        ADMgr::Instance()->InitSDK(R"({"OppoInterstitialADMgr": {"SetPOSID": "pos-0001"},
                                       "OppoRewardADMgr": {"SetPOSID": "pos-0002"}})");
        // Gives the simulated network 60 frames to finish the first loads; ShowAndWatch expects an
        // ad to be ready when it starts.
        Step(60);
    }

    /// Shows the ad of `manager` through the facade and steps until its close is reported; the reports.
    std::vector<std::string> ShowAndWatch(const NetworkManager& manager, const std::string& close) {
        EXPECT_TRUE(ADMgr::Instance()->HasCahced(manager.type, ADStyle::None));
        Side().ClearCalls();
        engine::LogCapture log;
        EXPECT_TRUE(ADMgr::Instance()->ShowADByADType(manager.type));
        // The limit of 120 frames turns a close that never arrives into a failed comparison of the
        // reports instead of an endless loop.
        for (int frame = 0; frame < 120 && !log.Contains(close); ++frame)
            Step();
        return Reports(log);
    }
};

TEST_F(OppoSimulatedNetworkTest, AShownAdPlaysThroughTheFacadeAndAWatchedVideoIsLoadedAgainOnce) {
    Install(engine::android::AdOutcome::COMPLETE);
    const std::string interClose = Report("OnADClose", 1201, "ADInterstitial_Close");
    EXPECT_EQ(ShowAndWatch(INTERSTITIAL, interClose),
              (std::vector<std::string>{Report("OnADShow", 1201, "ADInterstitial_SHOW"), interClose}));
    // ShowAndWatch cleared the record before the show, so the load made by Install is not counted.
    EXPECT_EQ(CallsOf("LoadInterstitial"), 0) << "the interstitial never reloads itself";

    const std::string rewardClose = Report("OnADClose", 1202, "ADVIDEO_CLOSE");
    EXPECT_EQ(ShowAndWatch(REWARD, rewardClose),
              (std::vector<std::string>{Report("OnADShow", 1202, "ADVIDEO_SHOW"),
                                        Report("OnADComplete", 1202, "ADVideoComplete"), rewardClose}));
    EXPECT_EQ(CallsOf("LoadRewardVideo"), 1) << "the facade's reload after the completion, and no other";
    EXPECT_TRUE(Rewards().empty());
    Step(60);
    EXPECT_TRUE(ADMgr::Instance()->HasCahced(1202, ADStyle::None));
}

TEST_F(OppoSimulatedNetworkTest, AVideoClosedBeforeItsEndIsLoadedAgainByItsManager) {
    // With this outcome the video closes without a completion, so the facade has no reason to load
    // and the single load below is the manager's own.
    Install(engine::android::AdOutcome::CLOSE);
    const std::string close = Report("OnADClose", 1202, "ADVIDEO_CLOSE");
    EXPECT_EQ(ShowAndWatch(REWARD, close), (std::vector<std::string>{Report("OnADShow", 1202, "ADVIDEO_SHOW"), close}));
    EXPECT_EQ(CallsMade(), (std::vector<std::string>{"ShowReward()", "LoadRewardVideo('pos-0002')"}));
    Step(60);
    EXPECT_TRUE(ADMgr::Instance()->HasCahced(1202, ADStyle::None));
}

}  // namespace
