/*
 * Checks a rewarded video and a full-screen video manager against a scripted Java bridge, from
 * bind and load through show to the callbacks and the handing over of rewards. Both managers
 * follow the same seven callback rows, so ROWS is written once with type 0 and Expected fills in
 * the real type and drops the lines that a given state silences. A completion or a skip marks the
 * video as watched, the next close hands one request to the listener, and a new show clears a
 * leftover mark. The last tests run a simulated network behind the facade.
 */
#include "services/ads/networks/pv_network.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "core/framework/client_static_config.h"
#include "engine/android/ad_script.h"
#include "engine/android/android_java_class.h"
#include "engine/android/simulated_ad_network.h"
#include "engine/android/simulated_ad_networks.h"
#include "engine/core/debug_build.h"
#include "services/ads/ad_show_dispatcher.h"
#include "services/ads/networks/ad_network_settings.h"
#include "services/ads/networks/pv_fullscreen_ad_mgr.h"
#include "services/ads/networks/pv_reward_ad_mgr.h"
#include "tests/services/ads/networks/network_fixture.h"

namespace {

using engine::LogLevel;
using engine::android::ActivityState;
using test::NetworkManager;
using test::Report;

constexpr std::string_view PV_CLASS = "com.zembrolt.pvsdkbridge.PVSdkBridge";
// The managers write this text unchanged as the debug line of a load failure, so it is also passed
// to Lines, which could not recognise it by a prefix.
constexpr std::string_view BRIDGE_TEXT = "network says 40029";

const NetworkManager REWARD = test::Manager<PVRewardADMgr>("PVRewardADMgr", 201);
const NetworkManager FULLSCREEN = test::Manager<PVFullscreenADMgr>("PVFullscreenADMgr", 202);

std::string Activity() {
    return "<" + engine::android::CurrentActivity()->javaClass + ">";
}

// The debug line of a callback. The load failure row does without it, because that callback logs
// the bridge's text instead.
std::string Debug(std::string_view callback) {
    return std::string(test::DEBUG_LINE) + std::string(callback);
}

/// One manager's bridge methods and what it writes.
struct Methods {
    NetworkManager manager;
    std::string load, show, has;
    /// The load call of user "7", with "{}" for the placement.
    std::string loadCall;
    // Kept as a whole because the two lines follow no common pattern: one says "Reward" and ends
    // in a colon, the other says "Full" and has none.
    std::string showLine;
};

// Only the rewarded load passes the user id on. The full-screen pattern has no '7', so an id that
// slipped into that call would fail the comparison. The order matters too, as a later test picks
// the rows by index.
const Methods METHODS[] = {
    {REWARD, "loadVideoAd", "showVideoAd", "hasVideoCachedFinished", "loadVideoAd('{}', 2, '7')", "PV Reward ADShow:"},
    {FULLSCREEN, "loadFullScreenAd", "showFullScreenAd", "hasFullScreenCachedFinished", "loadFullScreenAd('{}', 2)",
     "PV Full ADShow"},
};

class PVTest : public test::NetworkTest {
protected:
    explicit PVTest(bool withBridge = true) : NetworkTest(PV_CLASS, withBridge) {}
};

class PVSceneTest : public test::NetworkSceneTest {
protected:
    PVSceneTest() : NetworkSceneTest(PV_CLASS) {}

    // Passes an empty text to Lines and then keeps only the reports, so debug lines do not disturb
    // tests that care about the facade alone.
    static std::vector<std::string> Reports(const engine::LogCapture& log) {
        std::vector<std::string> reports;
        for (const std::string& line : Lines(log, "")) {
            if (line.starts_with("[report] ")) reports.push_back(line);
        }
        return reports;
    }
};

using test::Completion;

struct CallbackRowCase {
    std::string_view callback;
    /// With `isDebug` and `reportLoadFail` set: the debug lines and the reports, in order; "{}" for the type.
    std::vector<std::string> lines;
    Completion completion = Completion::None;
};

// Both managers have the same seven rows under their own types.
const CallbackRowCase ROWS[] = {
    {"OnADLoadOk", {Report("OnADLoadOk", 0, "ADVIDEO_LOAD_SUCCESS"), Debug("OnADLoadOk")}},
    {"OnADLoadFail", {Report("OnADLoadFail", 0, "ADVideoLoadFail"), std::string(BRIDGE_TEXT)}},
    {"OnADShow", {Debug("OnADShow"), Report("OnADShow", 0, "ADVIDEO_SHOW")}},
    {"OnADComplete", {Debug("OnADComplete"), Report("OnADComplete", 0, "ADVideoComplete")}, Completion::Sets},
    {"OnADSkiped",
     {Debug("OnADSkiped"), Debug("OnADComplete"), Report("OnADComplete", 0, "ADVideoComplete")},
     Completion::Sets},
    {"OnADClose", {Debug("OnADClose"), Report("OnADClose", 0, "ADVIDEO_CLOSE")}, Completion::HandsOver},
    {"OnADClicked", {Debug("OnADClicked")}},
};

struct CallbackCase {
    NetworkManager manager;
    CallbackRowCase row;
};

// Pairs each of the two managers with each of the seven rows, which gives 14 cases.
std::vector<CallbackCase> Callbacks() {
    std::vector<CallbackCase> cases;
    for (const NetworkManager& manager : {REWARD, FULLSCREEN}) {
        for (const CallbackRowCase& row : ROWS)
            cases.push_back({manager, row});
    }
    return cases;
}

// The lines of a row as `manager` writes them in another build or with load failures not reported.
std::vector<std::string> Expected(const CallbackCase& c, bool isDebug, bool reportLoadFail) {
    // The space before and the quote after tie the match to the type field, so a 0 elsewhere in a
    // line is left alone. For the rewarded video " 0 '" becomes " 201 '".
    const std::string untyped = " 0 '";
    const std::string typed = fmt::format(" {} '", c.manager.type);
    std::vector<std::string> lines;
    // Each line is taken by copy, because the replacement below would otherwise alter the shared
    // table for the other manager.
    for (std::string line : c.row.lines) {
        const bool report = line.starts_with("[report] ");
        // Everything that is not a report counts as debug output. This includes the bare text of a
        // load failure, which is therefore missing when `isDebug` is off.
        if (!report && !isDebug) continue;
        if (line.starts_with("[report] OnADLoadFail ") && !reportLoadFail) continue;
        // Relies on Report writing the type in exactly this form. If the text were not found,
        // replace would throw std::out_of_range.
        if (report) line.replace(line.find(untyped), untyped.size(), typed);
        lines.push_back(line);
    }
    return lines;
}

void PrintTo(const CallbackCase& c, std::ostream* os) {
    *os << c.manager.name << " " << c.row.callback;
}

class PVCallbackTest : public PVSceneTest, public testing::WithParamInterface<CallbackCase> {};

TEST_P(PVCallbackTest, ReportsMarksAndHandsOverAsItsRowSays) {
    const CallbackCase& c = GetParam();
    test::ForEachManagerState(c.manager, [&](const test::ManagerState& state) {
        const auto [isDebug, reportLoadFail, completedBefore] = state;
        // The body runs once for each state of the manager, so a reward handed over in one round
        // must not be counted in the next.
        Rewards().clear();
        engine::LogCapture log;
        Send(c.manager, c.row.callback, BRIDGE_TEXT);
        EXPECT_EQ(Lines(log, BRIDGE_TEXT), Expected(c, isDebug, reportLoadFail));
        // Compares the flag and the reward queue with the state before the callback: a close hands
        // over a reward only if a completion came first.
        ExpectCompletion(c.manager, c.row.completion, completedBefore);
    });
}

INSTANTIATE_TEST_SUITE_P(Rows, PVCallbackTest, testing::ValuesIn(Callbacks()),
                         [](const testing::TestParamInfo<CallbackCase>& row) {
                             return std::string(row.param.manager.name) + "_" + std::string(row.param.row.callback);
                         });

class PVNetworkTest : public PVSceneTest {};

TEST_F(PVNetworkTest, EveryRowIsInTheTableAndNoOtherNameIsTaken) {
    for (const NetworkManager& manager : {REWARD, FULLSCREEN}) {
        SCOPED_TRACE(manager.name);
        auto& receiver = dynamic_cast<engine::android::MessageReceiver&>(manager.instance());
        for (const CallbackRowCase& row : ROWS)
            EXPECT_TRUE(receiver.ReceiveMessage(row.callback, "")) << row.callback;
        // Together with the accepted rows above this rules out an eighth callback that the table
        // does not know.
        EXPECT_EQ(std::size(ROWS), manager.descriptor().callbacks.size());
        // "OnADSkipped" is refused because the callback is spelled "OnADSkiped". Correcting the
        // spelling on one side only would lose the skip.
        for (std::string_view other : {"OnADSkipped", "ADClose", "OnADReward"})
            EXPECT_FALSE(receiver.ReceiveMessage(other, "")) << other;
    }
}

TEST_F(PVNetworkTest, ACompletionAfterItsCloseIsNotHandedOverAtTheNextShowsClose) {
    for (const Methods& m : METHODS) {
        SCOPED_TRACE(m.manager.name);
        IADManager& manager = Bound(m.manager);
        bridge->answers = {{m.show, true}};
        Rewards().clear();
        // The close comes before its completion here, so the mark is set when nothing is left to
        // hand it over. The next show has to clear it, or the following close would reward a video
        // nobody finished.
        Send(m.manager, "OnADClose");
        Send(m.manager, "OnADComplete");
        EXPECT_TRUE(manager.ADShow());
        EXPECT_FALSE(m.manager.fields().m_IsCompleted);
        Send(m.manager, "OnADClose");
        EXPECT_TRUE(Rewards().empty());

        // A completion and a skip set the same flag and do not count up. The first close uses the
        // flag and clears it, so the second close finds nothing to hand over.
        Send(m.manager, "OnADComplete");
        Send(m.manager, "OnADSkiped");
        Send(m.manager, "OnADClose");
        Send(m.manager, "OnADClose");
        EXPECT_EQ(Rewards(), std::deque<ADSDKType>{static_cast<ADSDKType>(m.manager.type)})
            << "two completions before one close hand over one request";
    }
}

TEST_F(PVNetworkTest, WithoutFacadeOrListenerTheRestOfTheCallbackStillRuns) {
    // Obtained before the facade is destroyed and used until the end, as it follows the manager's
    // own fields.
    test::ManagerFields fields = REWARD.fields();
    engine::DestroyImmediate(ADMgr::Instance()->GetSceneObject());
    engine::LogCapture log;
    Send(REWARD, "OnADSkiped");
    Send(REWARD, "OnADClose");
    // The skip counts as a completion, and the reward goes to the listener directly, so it arrives
    // without the facade.
    EXPECT_EQ(Rewards(), std::deque<ADSDKType>{ADSDKType::PVReward});
    engine::DestroyImmediate(ADMgrListener::Instance()->GetSceneObject());
    Send(REWARD, "OnADComplete");
    EXPECT_TRUE(fields.m_IsCompleted);
    // With no listener left the reward has nowhere to go, but the flag must still be cleared, or
    // the mark would outlive its video.
    Send(REWARD, "OnADClose");
    EXPECT_FALSE(fields.m_IsCompleted);
    EXPECT_TRUE(Reports(log).empty());
}

TEST_F(PVNetworkTest, TheRewardedLoadsCarryTheFacadesUserIds) {
    // The order of the entries decides the user ids: the first manager loads as '2', the second as
    // '3'. The rewarded one comes second here so that its id differs from that of a first entry.
    ADMgr::Instance()->InitSDK(R"({"PVFullscreenADMgr": {"SetPOSID": "pos-0001"},
                                   "PVRewardADMgr": {"SetPOSID": "pos-0002"}})");
    std::vector<std::string> loads;
    for (const std::string& call : CallsMade()) {
        // Leaves out the bind and debug calls that InitSDK also makes.
        if (call.starts_with("load")) loads.push_back(call);
    }
    EXPECT_EQ(loads, (std::vector<std::string>{"loadFullScreenAd('pos-0001', 2)", "loadVideoAd('pos-0002', 2, '3')"}))
        << "the second manager of the table loads as user 3";
    Side().ClearCalls();
    // The facade answers a completion and a load failure alike, with a new load for 'UUID'. The id
    // is visible only in the rewarded call.
    Send(REWARD, "OnADComplete");
    Send(REWARD, "OnADLoadFail", "no fill");
    Send(FULLSCREEN, "OnADComplete");
    EXPECT_EQ(CallsMade(),
              (std::vector<std::string>{"loadVideoAd('pos-0002', 2, 'UUID')", "loadVideoAd('pos-0002', 2, 'UUID')",
                                        "loadFullScreenAd('pos-0001', 2)"}));
}

TEST_F(PVNetworkTest, WithNoSettingsBothBindAndLoadWithTheBuiltInKeysThatNoLogLineShows) {
    const AdNetworkSettings& settings = AdNetworkSettings::Instance();
    // Loads are made to fail because a failure line repeats the arguments of its call, which is
    // where an id could get into the log.
    bridge->failing = {"loadVideoAd", "loadFullScreenAd"};
    engine::LogCapture log;
    ADMgr::Instance()->InitSDK(R"({"PVRewardADMgr": {}, "PVFullscreenADMgr": {}})");
    const std::string bind = fmt::format("bind({}, '{}', 'Forvanik')", Activity(), settings.PVAppKey);
    // Both managers bind before either loads.
    EXPECT_EQ(CallsMade(),
              (std::vector<std::string>{"enableDebug(true, true)", bind, "enableDebug(true, true)", bind,
                                        fmt::format("loadVideoAd('{}', 2, '2')", settings.PVRewardPosId),
                                        fmt::format("loadFullScreenAd('{}', 2)", settings.PVFullscreenPosId)}));
    ASSERT_EQ(Logged(log, LogLevel::INFO).size(), 4u) << "two load lines and two failures";
    for (const engine::LogEntry& entry : log.Entries()) {
        EXPECT_EQ(entry.message.find(settings.PVAppKey), std::string::npos) << entry.message;
        EXPECT_EQ(entry.message.find(settings.PVRewardPosId), std::string::npos) << entry.message;
        EXPECT_EQ(entry.message.find(settings.PVFullscreenPosId), std::string::npos) << entry.message;
    }
}

class PVManagerTest : public PVTest {};

TEST_F(PVManagerTest, BindSwitchesDebugOnInDebugBuildsOnly) {
    for (bool debugBuild : {true, false}) {
        engine::DebugBuild::Set(debugBuild);
        for (const Methods& m : METHODS) {
            SCOPED_TRACE(fmt::format("{} debug build {}", m.manager.name, debugBuild));
            IADManager& manager = m.manager.instance();
            // Has to come before InitSDK, which passes the key on in the bind call.
            manager.SetAPPKEY("key-7731");
            Side().ClearCalls();
            manager.InitSDK();
            std::vector<std::string> expected;
            // The debug switch goes out ahead of bind, and the comparison is exact in its order.
            if (debugBuild) expected.push_back("enableDebug(true, true)");
            expected.push_back(fmt::format("bind({}, 'key-7731', 'Forvanik')", Activity()));
            EXPECT_EQ(CallsMade(), expected);
            EXPECT_EQ(m.manager.fields().isDebug, debugBuild);
        }
    }
}

TEST_F(PVManagerTest, AFreshLoadAndItsRetriesReachTheBridgeAtMostFiveTimesEachWithItsLine) {
    // With debug off, the five ADLoad lines counted below cannot depend on the debug flag.
    engine::DebugBuild::Set(false);
    for (const Methods& m : METHODS) {
        SCOPED_TRACE(m.manager.name);
        IADManager& manager = Bound(m.manager);
        engine::LogCapture log;
        std::vector<int> counts;
        manager.ADLoad("7", false);
        counts.push_back(CallsOf(m.load));
        for (int retry = 0; retry < 6; ++retry) {
            manager.ADLoad("7", true);
            counts.push_back(CallsOf(m.load));
        }
        // Call 1 is the fresh load and calls 2 to 5 are retries; the remaining two retries have no
        // try left.
        EXPECT_EQ(counts, (std::vector<int>{1, 2, 3, 4, 5, 5, 5}));
        EXPECT_EQ(CallsMade(), std::vector<std::string>(5, fmt::format(fmt::runtime(m.loadCall), "pos-5519")));
        const std::vector<std::string> infos = Logged(log, LogLevel::INFO);
        EXPECT_EQ(std::count(infos.begin(), infos.end(), std::string(m.manager.name) + " ADLoad:"), 5)
            << "a load without a try left writes no line";
    }
}

TEST_F(PVManagerTest, ShowLogsItsLineInEveryBuildAndAnswersTheBridge) {
    for (bool debugBuild : {true, false}) {
        engine::DebugBuild::Set(debugBuild);
        for (const Methods& m : METHODS) {
            SCOPED_TRACE(fmt::format("{} debug build {}", m.manager.name, debugBuild));
            IADManager& manager = Bound(m.manager);
            for (bool shown : {true, false}) {
                bridge->answers = {{m.show, shown}};
                // Set before each show, so that clearing it can be observed. The flag is cleared
                // even when the bridge answers that nothing was shown.
                m.manager.fields().m_IsCompleted = true;
                engine::LogCapture log;
                EXPECT_EQ(manager.ADShow(), shown);
                EXPECT_FALSE(m.manager.fields().m_IsCompleted) << "each show starts unwatched";
                EXPECT_EQ(Logged(log, LogLevel::INFO), std::vector<std::string>{m.showLine});
            }
            EXPECT_EQ(CallsMade(), std::vector<std::string>(2, m.show + "()"));
        }
    }
}

TEST_F(PVManagerTest, HasCachedAndHasCachedAllBothAskTheBridge) {
    // Each lambda has to fit the manager of its row: METHODS[0] is the rewarded video, METHODS[1]
    // the full-screen one.
    const std::pair<Methods, bool (*)()> cases[] = {
        {METHODS[0], [] { return PVRewardADMgr::Instance()->HasCachedAll(); }},
        {METHODS[1], [] { return PVFullscreenADMgr::Instance()->HasCachedAll(); }},
    };
    for (const auto& [m, hasCachedAll] : cases) {
        SCOPED_TRACE(m.manager.name);
        IADManager& manager = Bound(m.manager);
        for (bool cached : {true, false}) {
            bridge->answers = {{m.has, cached}};
            EXPECT_EQ(manager.HasCached(), cached);
            EXPECT_EQ(hasCachedAll(), cached);
        }
        // Two answers, each asked for through both methods, make four bridge calls. Neither method
        // keeps an answer for the other.
        EXPECT_EQ(CallsOf(m.has), 4);
        bridge->failing = {m.has};
        engine::LogCapture log;
        EXPECT_FALSE(manager.HasCached());
        // The line says HasCachedAll although the test called HasCached.
        EXPECT_EQ(Logged(log, LogLevel::ERROR),
                  std::vector<std::string>{fmt::format("{}[HasCachedAll] error: {} refused:", m.manager.name, m.has)});
        bridge->failing.clear();
    }
}

TEST_F(PVManagerTest, FailingLoadsAndShowsAreLoggedAndAnsweredNeverThrown) {
    for (const Methods& m : METHODS) {
        SCOPED_TRACE(m.manager.name);
        IADManager& manager = Bound(m.manager);
        // The show would answer true if it got through, so the false below has to come from the
        // refusal.
        bridge->answers = {{m.show, true}};
        bridge->failing = {m.load, m.show};
        engine::LogCapture log;
        bool shown = true;
        EXPECT_NO_THROW(manager.ADLoad("7", false));
        EXPECT_NO_THROW(shown = manager.ADShow());
        EXPECT_FALSE(shown);
        // A refusal repeats the arguments with the placement id masked. The user id is passed only
        // by the rewarded load, hence the extra 7 there.
        const std::string echoed = m.manager.name == REWARD.name ? " <posId> 7" : " <posId>";
        EXPECT_TRUE(log.Contains(fmt::format("{} ADLoad Error: {} refused:{}", m.manager.name, m.load, echoed),
                                 LogLevel::INFO));
        EXPECT_EQ(Logged(log, LogLevel::ERROR),
                  std::vector<std::string>{fmt::format("{} ADShow Error:{} refused:", m.manager.name, m.show)});
        bridge->failing.clear();
    }
}

TEST_F(PVManagerTest, UnboundAShowWritesItsLineAndALoadWritesNothing) {
    for (const Methods& m : METHODS) {
        SCOPED_TRACE(m.manager.name);
        IADManager& manager = m.manager.instance();
        engine::LogCapture log;
        manager.ADLoad("7", false);
        EXPECT_FALSE(manager.ADShow());
        EXPECT_FALSE(manager.HasCached());
        // The show writes its line before it finds that there is no bridge, while the load stays
        // silent.
        EXPECT_EQ(Logged(log, LogLevel::INFO), std::vector<std::string>{m.showLine});
        EXPECT_TRUE(CallsMade().empty());
    }
}

struct InitFailure {
    std::string_view name;
    bool withBridge;
    ActivityState activity;
    std::string_view failing;
    /// After the manager's name.
    std::string_view text;
    // The tests look only at lines of this level. A missing bridge class is an ERROR, while a
    // failure during the calls is a WARNING.
    LogLevel level;
    bool bound;
};

// A refused bind or enableDebug leaves the manager with its bridge, so later loads still go out;
// the other three rows never get that far. The enableDebug row needs a debug build, as the call is
// not made otherwise.
const InitFailure INIT_FAILURES[] = {
    {"bind fails", true, ActivityState::Present, "bind", " init sdk fail: bind refused: <appKey> Forvanik",
     LogLevel::WARNING, true},
    {"enableDebug fails", true, ActivityState::Present, "enableDebug",
     " init sdk fail: enableDebug refused:", LogLevel::WARNING, true},
    {"no bridge class", false, ActivityState::Present, "", " init sdk fail.", LogLevel::ERROR, false},
    {"activity fails", true, ActivityState::Throwing, "", " init sdk fail: ", LogLevel::WARNING, false},
    {"no activity", true, ActivityState::Absent, "", " init sdk fail: ", LogLevel::WARNING, false},
};

void PrintTo(const InitFailure& c, std::ostream* os) {
    *os << c.name;
}

class PVInitFailureTest : public PVTest, public testing::WithParamInterface<InitFailure> {
protected:
    PVInitFailureTest() : PVTest(GetParam().withBridge) {}
};

TEST_P(PVInitFailureTest, IsLoggedUnderTheManagersNameAndNeverThrown) {
    const InitFailure& c = GetParam();
    // The activity and the refusals have to be in place before InitSDK, which reads the one and
    // meets the other.
    Side().SetActivity(c.activity);
    if (!c.failing.empty()) bridge->failing = {std::string(c.failing)};
    for (const Methods& m : METHODS) {
        SCOPED_TRACE(m.manager.name);
        IADManager& manager = m.manager.instance();
        manager.SetAPPKEY("key-7731");
        engine::LogCapture log;
        EXPECT_NO_THROW(manager.InitSDK());
        const std::vector<std::string> lines = Logged(log, c.level);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_TRUE(lines[0].starts_with(std::string(m.manager.name) + std::string(c.text))) << lines[0];
        Side().ClearCalls();
        manager.ADLoad("7", false);
        EXPECT_EQ(CallsOf(m.load), c.bound ? 1 : 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, PVInitFailureTest, testing::ValuesIn(INIT_FAILURES),
                         [](const testing::TestParamInfo<InitFailure>& row) {
                             std::string name(row.param.name);
                             std::erase(name, ' ');
                             return name;
                         });

class PVSimulatedNetworkTest : public PVSceneTest {
protected:
    void Install(engine::android::AdOutcome outcome) {
        engine::android::SimulatedAdNetworks::Install(Side(), {.outcome = outcome});
        ADMgr::Instance()->InitSDK(R"({"PVRewardADMgr": {"SetPOSID": "pos-0002"},
                                       "PVFullscreenADMgr": {"SetPOSID": "pos-0001"}})");
        Step(60);
    }
};

// The rewarded video is watched to its end, the full-screen one skipped.
TEST_F(PVSimulatedNetworkTest, AShownVideoPlaysThroughTheFacadeAndItsCloseHandsOverTheReward) {
    Install(engine::android::AdOutcome::COMPLETE);
    // The script can be replaced only after Install has created the network, and has to be in
    // place before the ad is shown. The rewarded video keeps the COMPLETE outcome.
    engine::android::SimulatedAdNetworks::Of(Side(), PV_CLASS)
        ->SetScript("full-screen", engine::android::AdScript::For(engine::android::AdOutcome::SKIP));
    for (const NetworkManager& manager : {REWARD, FULLSCREEN}) {
        SCOPED_TRACE(manager.name);
        ASSERT_TRUE(ADMgr::Instance()->HasCahced(manager.type, ADStyle::None));
        Rewards().clear();
        const std::string close = Report("OnADClose", manager.type, "ADVIDEO_CLOSE");
        engine::LogCapture log;
        EXPECT_TRUE(ADMgr::Instance()->ShowADByADType(manager.type));
        for (int frame = 0; frame < 120 && !log.Contains(close); ++frame)
            Step();
        // The same three reports are expected of both, because a skipped full-screen video is
        // reported as completed too.
        EXPECT_EQ(Reports(log),
                  (std::vector<std::string>{Report("OnADShow", manager.type, "ADVIDEO_SHOW"),
                                            Report("OnADComplete", manager.type, "ADVideoComplete"), close}));
        EXPECT_EQ(Rewards(), std::deque<ADSDKType>{static_cast<ADSDKType>(manager.type)});
        Step(60);
        EXPECT_TRUE(ADMgr::Instance()->HasCahced(manager.type, ADStyle::None)) << "loaded again after the completion";
    }
}

TEST_F(PVSimulatedNetworkTest, LoadedAdsStayReadyForNoRequestOfTheDispatcherEverShowsThem) {
    Install(engine::android::AdOutcome::COMPLETE);
    ClientStaticConfig& config = ClientStaticConfig::Instance();
    config.TestAD = 1;
    // Every name a list might use for the network.
    const std::vector<std::string> order = {
        "PV", "pv", "PVSDK", "PVReward", "PVFullscreen", "PVRewardADMgr", "PVFullscreenADMgr"};
    // The same list goes to every kind of ad, so no kind can escape the check by having an empty
    // order.
    config.OrderADBanner = config.OrderADFullScreen = config.OrderADReward = config.OrderADInterstitial =
        config.OrderADSplash = config.OrderADNative = order;
    Side().ClearCalls();
    for (int kind = 0; kind <= 7; ++kind) {
        SCOPED_TRACE(kind);
        EXPECT_FALSE(ADShowDispatcher::ShowAD(kind));
        // Gives a show or load that was put off some frames to reach the bridge before the calls
        // are checked.
        Step(60);
    }
    // Cache queries are recorded as well, so an empty record means that the dispatcher did not
    // even ask these managers. For the same reason the two readiness checks come after this line.
    EXPECT_TRUE(CallsMade().empty());
    EXPECT_TRUE(ADMgr::Instance()->HasCahced(201, ADStyle::None));
    EXPECT_TRUE(ADMgr::Instance()->HasCahced(202, ADStyle::None));
}

}  // namespace
