/*
 * Checks four ad managers from both sides of a Java bridge: the calls they send out, and the
 * reports, log lines and completion flag that follow from the callbacks sent in. FORMATS holds the
 * outgoing method names and CALLBACKS the expected effect of each incoming callback, and most
 * tests loop over one or the other. The first tests drive managers directly against a scripted
 * bridge whose answers and refusals they set; the later ones go through ADShowDispatcher or ADMgr,
 * in part with a simulated network that plays out over frames. A manager must be bound by InitSDK
 * before its loads and shows reach the bridge, and exact call lists hold only for calls recorded
 * since the last clearing.
 */
#include "services/ads/networks/gdt_network.h"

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
#include "tests/services/ads/networks/gdt_fixture.h"

namespace {

using test::Named;

using engine::LogLevel;
using engine::android::ActivityState;
using test::NetworkManager;
using test::Report;

// Sent with each callback in the table test, though only the OnADLoadFail rows expect it back.
// There it stands as a bare line, which Expected() treats as debug output, so the text must not
// begin with "[report] ".
constexpr std::string_view BRIDGE_TEXT = "network says 5004";

/// One GDT manager and the names its format goes by on the bridge.
struct Format {
    NetworkManager manager;
    std::string load, show, has;
    /// The load call of user "7", "{}" standing for the placement.
    std::string loadCall;
};

// The interstitial and the full screen video share their three bridge names, so a call count by
// name cannot tell the two apart. For the rewarded video `loadCall` filled with "pos-5519" gives
// loadRewardAd('pos-5519', '7'). The managers copied here are defined earlier in this translation
// unit, through the fixture header, and so are built first.
const Format FORMATS[] = {
    {test::gdt::REWARD, "loadRewardAd", "showRewardAd", "hasCachedFinished", "loadRewardAd('{}', '7')"},
    {test::gdt::INTER, "loadInter", "showInter", "hasInterCachedFinished", "loadInter('{}')"},
    {test::gdt::BANNER, "loadBanner", "showBanner", "hasBannerCachedFinished", "loadBanner('{}')"},
    {test::gdt::FULL_SCREEN, "loadInter", "showInter", "hasInterCachedFinished", "loadInter('{}')"},
};

// The result must not start with "[report] ", because Expected() takes a line without that prefix
// for debug output and drops it in other builds.
std::string Debug(std::string_view callback) {
    return std::string(test::DEBUG_LINE) + std::string(callback);
}

// One callback sent to one manager, with everything the manager is expected to write and change in
// response.
struct CallbackCase {
    NetworkManager manager;
    std::string callback;
    /// With `isDebug` and `reportLoadFail` set: the debug lines and the reports, in order.
    std::vector<std::string> lines;
    // False means that the callback leaves m_IsCompleted as it was, not that it clears it: a flag
    // set earlier is expected to survive.
    bool setsCompletion = false;
};

// The four managers share every row; only the rewarded video has a skip.
std::vector<CallbackCase> CallbackCases() {
    // Gives 25 rows: six for each of the four managers and one more for the rewarded video.
    std::vector<CallbackCase> cases;
    for (const NetworkManager& m : test::gdt::ALL) {
        // The order inside `lines` is compared too. OnADLoadOk reports before it writes its debug
        // line, while OnADShow, OnADComplete and OnADClose write the debug line first. OnADClicked
        // writes no report at all.
        const std::vector<CallbackCase> rows = {
            {m, "OnADLoadOk", {Report("OnADLoadOk", m.type, "ADVIDEO_LOAD_SUCCESS"), Debug("OnADLoadOk")}},
            {m, "OnADLoadFail", {std::string(BRIDGE_TEXT), Report("OnADLoadFail", m.type, BRIDGE_TEXT)}},
            {m, "OnADShow", {Debug("OnADShow"), Report("OnADShow", m.type, "")}},
            {m, "OnADClicked", {Debug("OnADClicked")}},
            {m, "OnADComplete", {Debug("OnADComplete"), Report("OnADComplete", m.type, "")}, true},
            {m, "OnADClose", {Debug("OnADClose"), Report("OnADClose", m.type, "ADVIDEO_CLOSE")}},
        };
        cases.insert(cases.end(), rows.begin(), rows.end());
        // The report is named OnADSkiped, not OnADSkip like the callback, and no debug line goes
        // with it, so this row expects the same in both builds.
        if (m.name == test::gdt::REWARD.name) cases.push_back({m, "OnADSkip", {Report("OnADSkiped", m.type, "")}});
    }
    return cases;
}

// Read by the parameterised test and by the test that compares the table with the managers' own
// callbacks, so a new row here is checked in both places.
const std::vector<CallbackCase> CALLBACKS = CallbackCases();

// Names a failing row in the test's output.
void PrintTo(const CallbackCase& c, std::ostream* os) {
    *os << c.manager.name << "." << c.callback;
}

// The lines a row writes in another build or with load failures not reported.
std::vector<std::string> Expected(const CallbackCase& c, bool isDebug, bool reportLoadFail) {
    // For OnADLoadFail the four combinations differ: both switches on keep the bridge text and
    // then the report, `isDebug` alone keeps the text, `reportLoadFail` alone keeps the report,
    // and with both off nothing is left.
    std::vector<std::string> lines;
    for (const std::string& line : c.lines) {
        const bool report = line.starts_with("[report] ");
        if (!report && !isDebug) continue;
        // The space at the end of the prefix limits the match to the report of exactly this name.
        if (line.starts_with("[report] OnADLoadFail ") && !reportLoadFail) continue;
        lines.push_back(line);
    }
    return lines;
}

// The fixture already brings the test base class, so only the parameter interface is added here.
class GDTCallbackTest : public test::gdt::GDTSceneTest, public testing::WithParamInterface<CallbackCase> {};

TEST_P(GDTCallbackTest, ReportsAndMarksAsItsRowSays) {
    const CallbackCase& c = GetParam();
    // The body runs once for each combination of build, load failure switch and earlier
    // completion. The log capture is created inside it, so lines written in one state do not count
    // in the next.
    test::ForEachManagerState(c.manager, [&](const test::ManagerState& state) {
        const auto [isDebug, reportLoadFail, completedBefore] = state;
        test::ManagerFields fields = c.manager.fields();
        engine::LogCapture log;
        Send(c.manager, c.callback, BRIDGE_TEXT);
        EXPECT_EQ(Lines(log, BRIDGE_TEXT), Expected(c, isDebug, reportLoadFail));
        // The completion is sticky: with `completedBefore` true the flag stays true for each row,
        // and with it false only an OnADComplete row raises it.
        EXPECT_EQ(fields.m_IsCompleted, c.setsCompletion || completedBefore);
        EXPECT_TRUE(Rewards().empty()) << "no GDT callback queues a reward";
    });
}

INSTANTIATE_TEST_SUITE_P(Rows, GDTCallbackTest, testing::ValuesIn(CALLBACKS),
                         [](const testing::TestParamInfo<CallbackCase>& row) {
                             // Test names must be unique and made of letters, digits and
                             // underscores. Manager and callback together meet both, as in
                             // GDTRewardADMgr_OnADSkip.
                             return std::string(row.param.manager.name) + "_" + row.param.callback;
                         });

class GDTNetworkTest : public test::gdt::GDTTest {};

// Keeps CALLBACKS and the managers in step from both directions. Sending the names of all rows to
// each manager shows that it takes exactly those it has a row for, and the final count shows that
// it has no callback without a row.
TEST_F(GDTNetworkTest, EveryRowOfTheFourManagersIsInTheTableAndNoOtherNameIsTaken) {
    for (const NetworkManager& manager : test::gdt::ALL) {
        SCOPED_TRACE(manager.name);
        // Casting to a reference throws when the manager does not receive messages, so the test
        // fails here instead of going on with a null pointer.
        auto& receiver = dynamic_cast<engine::android::MessageReceiver&>(manager.instance());
        // The managers share most names: a name is taken when the manager has a row of that name.
        std::set<std::string> own;
        for (const CallbackCase& c : CALLBACKS) {
            if (c.manager.name == manager.name) own.insert(c.callback);
        }
        // OnADSkip is in the table through the rewarded video, so sending it to the other three
        // managers checks that they refuse it.
        for (const CallbackCase& c : CALLBACKS)
            EXPECT_EQ(receiver.ReceiveMessage(c.callback, ""), own.contains(c.callback)) << c.callback;
        // Comes to 7 for the rewarded video and 6 for the others. A callback added to a manager
        // without a row in CallbackCases() makes the sizes differ.
        EXPECT_EQ(own.size(), manager.descriptor().callbacks.size());
    }
}

TEST_F(GDTNetworkTest, BindFollowsTheDebugSwitchInEveryBuildAndPassesKeyAndTest) {
    // The recorded calls write an object argument as its class name in angle brackets.
    const std::string activity = "<" + engine::android::CurrentActivity()->javaClass + ">";
    // The same managers are initialised a second time with the switch turned over, so InitSDK has
    // to read the switch and call the bridge again on each run.
    for (bool debugBuild : {true, false}) {
        engine::DebugBuild::Set(debugBuild);
        for (const NetworkManager& m : test::gdt::ALL) {
            SCOPED_TRACE(fmt::format("{} debug build {}", m.name, debugBuild));
            IADManager& manager = m.instance();
            manager.SetAPPKEY("key-7731");
            // The list below is compared whole, so calls left from the previous manager or build
            // must go before InitSDK runs.
            Side().ClearCalls();
            manager.InitSDK();
            const std::string flag = debugBuild ? "true" : "false";
            // The one flag fills both arguments, giving enableDebug(true, true) in a debug build,
            // and this call has to come before bind.
            EXPECT_EQ(CallsMade(), (std::vector<std::string>{fmt::format("enableDebug({0}, {0})", flag),
                                                             "bind(" + activity + ", 'key-7731', 'TEST')"}));
            EXPECT_EQ(m.fields().isDebug, debugBuild);
        }
    }
}

TEST_F(GDTNetworkTest, LoadsCarryThePlacementAndOnlyTheRewardedVideoPassesTheUserId) {
    for (const Format& f : FORMATS) {
        SCOPED_TRACE(f.manager.name);
        IADManager& manager = Bound(f.manager);
        manager.ADLoad("7", false);
        // Changing the placement between two loads, with no new InitSDK, shows that a load takes
        // the placement held at that moment. The first load is expected with pos-5519, which comes
        // from Bound().
        manager.SetPOSID("pos-0042");
        manager.ADLoad("7", false);
        EXPECT_EQ(CallsMade(), (std::vector<std::string>{fmt::format(fmt::runtime(f.loadCall), "pos-5519"),
                                                         fmt::format(fmt::runtime(f.loadCall), "pos-0042")}));
    }
}

TEST_F(GDTNetworkTest, AFailedLoadIsLoggedAtInformationLevelWithThePlacementMasked) {
    for (const Format& f : FORMATS) {
        SCOPED_TRACE(f.manager.name);
        IADManager& manager = Bound(f.manager);
        bridge->failing = {f.load};
        engine::LogCapture log;
        EXPECT_NO_THROW(manager.ADLoad("7", false));
        // The rewarded video's refused call also carries the user id, and that part is logged
        // unmasked after the masked placement: "loadRewardAd refused: <posId> 7".
        const std::string userId = f.manager.name == test::gdt::REWARD.name ? " 7" : "";
        EXPECT_EQ(Logged(log, LogLevel::INFO),
                  std::vector<std::string>{
                      Named(f.manager, fmt::format(" ADLoad Error: {} refused: <posId>{}", f.load, userId))});
        // The loop's managers share one bridge, so the refusal is lifted before the next one is
        // bound.
        bridge->failing.clear();
    }
}

TEST_F(GDTNetworkTest, AFreshLoadAndFiveRetriesReachTheBridgeFiveTimes) {
    for (const Format& f : FORMATS) {
        SCOPED_TRACE(f.manager.name);
        // Reading the counts in turn: the fresh load makes 1, four retries bring it to 5, the
        // fifth retry leaves it at 5, and the next fresh load makes 6.
        EXPECT_EQ(LoadCallsThroughTheBudget(f.manager, f.load), (std::vector<int>{1, 2, 3, 4, 5, 5, 6}))
            << "the fifth retry only logs; a fresh load restores the budget";
    }
}

TEST_F(GDTNetworkTest, ShowGoesOutOnlyWithAnAdLoadedAndAnswersWhetherItWent) {
    // The name of the query goes before the name of the show call. Both are strings, so swapping
    // them would still compile.
    for (const Format& f : FORMATS)
        ExpectShowsOnlyWithAnAdLoaded(f.manager, f.has, f.show);
}

TEST_F(GDTNetworkTest, HasCachedAnswersTheBridge) {
    for (const Format& f : FORMATS) {
        SCOPED_TRACE(f.manager.name);
        IADManager& manager = Bound(f.manager);
        for (bool cached : {true, false}) {
            bridge->answers = {{f.has, cached}};
            EXPECT_EQ(manager.HasCached(), cached);
        }
        // Two questions led to two bridge calls, so the manager asks each time and does not
        // remember the first answer.
        EXPECT_EQ(CallsOf(f.has), 2);
    }
}

TEST_F(GDTNetworkTest, OnlyTheBannerTakesItsAdDown) {
    IADManager& banner = test::gdt::BANNER.instance();
    // This part has to come before the loop, which binds the banner; from then on a close would
    // reach the bridge.
    engine::LogCapture unbound;
    banner.ADClose();
    EXPECT_TRUE(CallsMade().empty());
    EXPECT_TRUE(unbound.Entries().empty()) << "an unbound banner closes silently";
    for (const NetworkManager& m : test::gdt::ALL) {
        SCOPED_TRACE(m.name);
        Bound(m).ADClose();
        EXPECT_EQ(CallsMade(), m.name == test::gdt::BANNER.name ? std::vector<std::string>{"closeBanner()"}
                                                                : std::vector<std::string>{});
    }
    // The banner is still bound from the loop. A refused close is caught and logged as an error,
    // whereas a refused load is logged at information level.
    bridge->failing = {"closeBanner"};
    engine::LogCapture log;
    EXPECT_NO_THROW(banner.ADClose());
    EXPECT_EQ(Logged(log, LogLevel::ERROR),
              std::vector<std::string>{"GDTBannerADMgr ADClose Error:closeBanner refused:"});
}

TEST_F(GDTNetworkTest, AFailingBridgeCallDuringBindIsAnInitErrorAndLeavesTheBridgeBound) {
    struct Case {
        NetworkManager manager;
        std::string_view failing;
        std::vector<std::string> methods;
        std::string error;
    };
    // The two rows fail at different steps of the same sequence: a refused enableDebug means bind
    // is never attempted, while a refused bind comes after enableDebug went through. The key
    // appears masked in the second message.
    const Case cases[] = {
        {test::gdt::REWARD, "enableDebug", {"enableDebug"}, "GDTRewardADMgr init error: enableDebug refused:"},
        {test::gdt::BANNER, "bind", {"enableDebug", "bind"}, "GDTBannerADMgr init error: bind refused: <appKey> TEST"},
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
        EXPECT_EQ(methods, c.methods);
        EXPECT_EQ(Logged(log, LogLevel::ERROR), std::vector<std::string>{c.error});
        bridge->failing.clear();
        // Both queries are answered so that one setting serves either row. HasCached() is the
        // probe because an unbound manager answers false whatever the bridge would say.
        bridge->answers = {{"hasCachedFinished", true}, {"hasBannerCachedFinished", true}};
        EXPECT_TRUE(manager.HasCached()) << "bound all the same";
    }
}

class GDTWithoutActivityTest : public test::gdt::GDTTest, public testing::WithParamInterface<ActivityState> {};

TEST_P(GDTWithoutActivityTest, NoActivityIsAnInitErrorAndLeavesTheManagerUnbound) {
    // Has to be set before InitSDK, which is where the managers look for the activity.
    Side().SetActivity(GetParam());
    for (const Format& f : FORMATS) {
        SCOPED_TRACE(f.manager.name);
        IADManager& manager = f.manager.instance();
        engine::LogCapture log;
        EXPECT_NO_THROW(manager.InitSDK());
        const std::vector<std::string> errors = Logged(log, LogLevel::ERROR);
        // Stops the test when there is no error, since the next line reads the first element.
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_TRUE(errors[0].starts_with(Named(f.manager, " init error: "))) << errors[0];
        manager.ADLoad("7", false);
        EXPECT_FALSE(manager.ADShow());
        // Covers InitSDK as well as the load and the show. Not even enableDebug went out, so a
        // missing activity ends the initialisation before its first bridge call.
        EXPECT_TRUE(CallsMade().empty());
    }
}

INSTANTIATE_TEST_SUITE_P(States, GDTWithoutActivityTest,
                         testing::Values(ActivityState::Absent, ActivityState::Throwing));

class GDTWithoutBridgeTest : public test::gdt::GDTTest {
protected:
    GDTWithoutBridgeTest() : GDTTest(false) {}
};

TEST_F(GDTWithoutBridgeTest, AMissingBridgeClassIsLoggedByItsOwnTextAndLeavesTheManagerSilent) {
    for (const Format& f : FORMATS) {
        SCOPED_TRACE(f.manager.name);
        IADManager& manager = f.manager.instance();
        engine::LogCapture log;
        manager.InitSDK();
        // The text is compared whole and has neither the manager's name nor "init error", unlike
        // the failures of the activity or of a bridge call.
        EXPECT_EQ(Logged(log, LogLevel::ERROR), std::vector<std::string>{"Can't find GDTADBridge"});
        manager.ADLoad("7", false);
        EXPECT_FALSE(manager.ADShow());
        EXPECT_FALSE(manager.HasCached());
        manager.ADClose();
        // The capture spans all the calls above, so the count of 1 shows that loading, showing,
        // querying and closing added no error of their own.
        EXPECT_EQ(log.Count(LogLevel::ERROR), 1);
        EXPECT_TRUE(CallsMade().empty());
    }
}

// Starts only the rewarded video through the facade and makes its network the sole entry in the
// reward order, so a request to the dispatcher can go to no other manager.
class GDTSkipTest : public test::gdt::GDTSceneTest {
protected:
    GDTSkipTest() {
        ClientStaticConfig::Instance().OrderADReward = {"GDT"};
        ADMgr::Instance()->InitSDK(R"({"GDTRewardADMgr": {"SetPOSID": "pos-5519"}})");
        // A show goes out only with an ad loaded, and the scripted bridge has to claim one.
        bridge->answers = {{"hasCachedFinished", true}};
    }

    /// A rewarded video requested through the dispatcher, then the callbacks the bridge sends; what the caller
    /// heard.
    std::vector<std::string> Play(const std::vector<std::string_view>& callbacks) {
        std::vector<std::string> heard;
        // Each returned closure keeps its own copy of `what`, because it runs after note() has
        // returned. It refers to the local `heard`, so the callbacks passed to Play should run
        // through to the close that ends the request.
        const auto note = [&heard](std::string what) { return [&heard, what] { heard.push_back(what); }; };
        EXPECT_TRUE(ADShowDispatcher::ShowAD(3, note("reward"), note("show"), note("close"), note("skip")));
        for (std::string_view callback : callbacks)
            Send(test::gdt::REWARD, callback);
        return heard;
    }
};

TEST_F(GDTSkipTest, ASkippedVideoGrantsNothingAndAWatchedOneDoes) {
    engine::LogCapture log;
    EXPECT_EQ(Play({"OnADShow", "OnADSkip", "OnADClose"}), (std::vector<std::string>{"show", "skip", "close"}));
    std::vector<std::string> reports;
    for (const std::string& line : Lines(log, "")) {
        if (line.starts_with("[report] ")) reports.push_back(line);
    }
    EXPECT_EQ(reports, (std::vector<std::string>{Report("OnADShow", 701, ""), Report("OnADSkiped", 701, ""),
                                                 Report("OnADClose", 701, "ADVIDEO_CLOSE")}));
    // Has to be checked before the second play, whose OnADComplete sets the flag.
    EXPECT_FALSE(test::gdt::REWARD.fields().m_IsCompleted);

    // Played on the same manager right after the skip, which shows that a skipped video does not
    // hold back the reward of the next one.
    EXPECT_EQ(Play({"OnADShow", "OnADComplete", "OnADClose"}), (std::vector<std::string>{"show", "reward", "close"}));
}

class GDTSimulatedNetworkTest : public test::gdt::GDTSceneTest {
protected:
    void Install(engine::android::AdOutcome outcome, std::string_view table) {
        // The network goes in before InitSDK, so that it already answers when the managers bind
        // and start their first loads.
        engine::android::SimulatedAdNetworks::Install(Side(), {.outcome = outcome});
        ADMgr::Instance()->InitSDK(std::string(table));
    }

    /// Steps until `line` is logged, for at most `frames` frames; whether it was.
    bool StepUntil(const engine::LogCapture& log, const std::string& line, int frames) {
        // The log is looked at before each step, so a line that is already there costs no frame,
        // and the final check below covers the last step.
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

    // Leaves out the full screen video, which loads through loadInter like the interstitial. With
    // both in the table, counting calls by that name would add the two together.
    static constexpr std::string_view THREE_FORMATS = R"({"GDTRewardADMgr": {"SetPOSID": "pos-7101"},
                                                          "GDTInterADMgr": {"SetPOSID": "pos-7102"},
                                                          "GDTBannerADMgr": {"SetPOSID": "pos-7103"}})";
};

TEST_F(GDTSimulatedNetworkTest, EachFormatLoadsShowsAndPlaysThroughTheFacade) {
    // Capturing starts before Install because the load reports are part of what is checked.
    engine::LogCapture loads;
    Install(engine::android::AdOutcome::COMPLETE, THREE_FORMATS);
    Step(60);
    EXPECT_EQ(Reports(loads), (std::vector<std::string>{Report("OnADLoadOk", 701, "ADVIDEO_LOAD_SUCCESS"),
                                                        Report("OnADLoadOk", 702, "ADVIDEO_LOAD_SUCCESS"),
                                                        Report("OnADLoadOk", 703, "ADVIDEO_LOAD_SUCCESS")}));
    for (const NetworkManager& m : {test::gdt::REWARD, test::gdt::INTER, test::gdt::BANNER}) {
        SCOPED_TRACE(m.name);
        ASSERT_TRUE(ADMgr::Instance()->HasCahced(m.type, ADStyle::None));
        engine::LogCapture log;
        EXPECT_TRUE(ADMgr::Instance()->ShowADByADType(m.type));
        ASSERT_TRUE(StepUntil(log, Report("OnADClose", m.type, "ADVIDEO_CLOSE"), 120));
        EXPECT_EQ(Reports(log),
                  (std::vector<std::string>{Report("OnADShow", m.type, ""), Report("OnADComplete", m.type, ""),
                                            Report("OnADClose", m.type, "ADVIDEO_CLOSE")}));
        // Has to be asked before the next Step(60), which gives a replacement ad time to load.
        EXPECT_FALSE(ADMgr::Instance()->HasCahced(m.type, ADStyle::None)) << "the shown ad is used up";
        Step(60);
    }
}

TEST_F(GDTSimulatedNetworkTest, AClosedBannerComesDownAtOnce) {
    Install(engine::android::AdOutcome::COMPLETE, THREE_FORMATS);
    Step(60);
    ASSERT_TRUE(ADMgr::Instance()->ShowADByADType(703));
    engine::LogCapture log;
    // Five frames are enough for the show report but not for the completion, so the close lands in
    // the middle of the ad.
    Step(5);
    ADMgr::Instance()->ADForceClose(703);
    Step();
    EXPECT_EQ(Reports(log),
              (std::vector<std::string>{Report("OnADShow", 703, ""), Report("OnADClose", 703, "ADVIDEO_CLOSE")}));
    // Runs as many frames as the tests above allow for a whole show, so a late completion or a
    // second close would turn up in the count.
    Step(120);
    EXPECT_EQ(Reports(log).size(), 2u) << "the rest of the closed banner's show is dropped";
}

TEST_F(GDTSimulatedNetworkTest, TheFullScreenVideoPlaysThroughTheInterstitialCallsUnderItsOwnName) {
    engine::LogCapture log;
    Install(engine::android::AdOutcome::COMPLETE, R"({"GDTFullScreenADMgr": {"SetPOSID": "pos-fullscreen-7104"}})");
    ASSERT_TRUE(StepUntil(log, Report("OnADLoadOk", 704, "ADVIDEO_LOAD_SUCCESS"), 60));
    EXPECT_TRUE(ADMgr::Instance()->ShowADByADType(704));
    ASSERT_TRUE(StepUntil(log, Report("OnADClose", 704, "ADVIDEO_CLOSE"), 120));
    EXPECT_EQ(Reports(log),
              (std::vector<std::string>{Report("OnADLoadOk", 704, "ADVIDEO_LOAD_SUCCESS"), Report("OnADShow", 704, ""),
                                        Report("OnADComplete", 704, ""), Report("OnADClose", 704, "ADVIDEO_CLOSE")}));
    // This exact count relies on the full screen manager being the only one in the table, since
    // the interstitial would add its own loadInter calls.
    EXPECT_EQ(CallsOf("loadInter"), 2) << "the first load and the reload after the completion";
}

TEST_F(GDTSimulatedNetworkTest, ASkippedVideoIsReportedAsSkippedAndNeverAsComplete) {
    Install(engine::android::AdOutcome::SKIP, THREE_FORMATS);
    Step(60);
    engine::LogCapture log;
    EXPECT_TRUE(ADMgr::Instance()->ShowADByADType(701));
    ASSERT_TRUE(StepUntil(log, Report("OnADClose", 701, "ADVIDEO_CLOSE"), 120));
    // The skip report stands where a watched video has OnADComplete.
    EXPECT_EQ(Reports(log), (std::vector<std::string>{Report("OnADShow", 701, ""), Report("OnADSkiped", 701, ""),
                                                      Report("OnADClose", 701, "ADVIDEO_CLOSE")}));
}

TEST_F(GDTSimulatedNetworkTest, LoadsThatKeepFailingReachTheNetworkFiveTimes) {
    // 600 frames leave room for the retries to run out. The exact count of 5 is the first load
    // plus four retries, so a retry too many would fail as well.
    Install(engine::android::AdOutcome::LOAD_FAIL, THREE_FORMATS);
    Step(600);
    for (const Format& f : FORMATS) {
        // It is not in THREE_FORMATS, and counting its load name would only count the
        // interstitial's calls again.
        if (f.manager.name == test::gdt::FULL_SCREEN.name) continue;
        SCOPED_TRACE(f.manager.name);
        EXPECT_EQ(CallsOf(f.load), 5);
        EXPECT_FALSE(ADMgr::Instance()->HasCahced(f.manager.type, ADStyle::None));
    }
}

}  // namespace
