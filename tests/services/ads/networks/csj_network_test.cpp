/*
 * Drives five ad managers through the callbacks their bridge sends and checks what each one logs,
 * how its completion flag moves and what lands in the reward queue. One table of rows feeds the
 * parameterised test, and the same rows are counted against each manager's descriptor so that the
 * two cannot drift apart. The tests after that send callbacks in sequences, where a completion
 * sets the flag, a video's close spends it and a new show clears it. The last group replaces
 * hand-sent callbacks with simulated networks that are stepped frame by frame through the facade.
 */
#include "services/ads/networks/csj_network.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/android/ad_script.h"
#include "engine/android/simulated_ad_networks.h"
#include "tests/services/ads/networks/csj_fixture.h"

namespace {

using engine::LogLevel;
using test::CSJManager;

// Sent as the message of each row's callback. A row that expects it back shows that the manager
// passes the bridge's text on; a row with a fixed text, such as "ADVideoLoadFail" for 402, shows
// that the manager puts its own in its place.
constexpr std::string_view BRIDGE_TEXT = "network says 40029";

// The line carries no level, so it compares equal to the table's plain strings. Both parts become
// std::string first because two string views cannot be joined with +.
std::string Debug(std::string_view callback) {
    return std::string(test::DEBUG_LINE) + std::string(callback);
}

using test::Report;

using test::Completion;

struct CallbackCase {
    // Compared by `name` when the table is checked for completeness, so a row belongs to the
    // manager whose name it carries.
    CSJManager manager;
    std::string_view callback;
    /// With `isDebug` and `reportLoadFail` set: the debug lines and the reports, in order.
    std::vector<std::string> lines;
    // Stays None for a callback that neither marks the ad as watched nor hands a reward over. The
    // closes of the banner and of the interstitial are such rows, unlike the closes of the three
    // video managers.
    Completion completion = Completion::None;
};

// The three video managers, then the banner and the interstitial.
const CallbackCase CALLBACKS[] = {
    {test::REWARD, "TTADLoadOk", {Debug("TTADLoadOk")}},
    {test::REWARD, "TTADLoadFail", {Report("OnADLoadFail", 401, BRIDGE_TEXT)}},
    {test::REWARD, "TTADVideoShow", {Debug("TTADVideoShow"), Report("OnADShow", 401, "ADVIDEO_SHOW")}},
    {test::REWARD,
     "TTADVideoComplete",
     {Debug("TTADVideoComplete"), Report("OnADComplete", 401, "ADVideoComplete")},
     Completion::Sets},
    {test::REWARD,
     "TTADVideoSkip",
     {Debug("TTADVideoSkip"), Debug("TTADVideoComplete"), Report("OnADComplete", 401, "ADVideoComplete")},
     Completion::Sets},
    {test::REWARD,
     "TTADVideoClose",
     {Debug("TTADVideoClose"), Report("OnADClose", 401, "ADVIDEO_CLOSE")},
     Completion::HandsOver},
    {test::REWARD, "TTADClicked", {Debug("TTADClicked")}},

    {test::FULLSCREEN, "TTFullADLoadOk", {Debug("TTFullADLoadOk")}},
    {test::FULLSCREEN, "TTFullADLoadFail", {Report("OnADLoadFail", 402, "ADVideoLoadFail")}},
    {test::FULLSCREEN, "TTFullADVideoShow", {Debug("TTFullADVideoShow"), Report("OnADShow", 402, "ADVIDEO_SHOW")}},
    {test::FULLSCREEN,
     "TTFullADVideoComplete",
     {Debug("TTFullADVideoComplete"), Report("OnADComplete", 402, "ADVideoComplete")},
     Completion::Sets},
    {test::FULLSCREEN,
     "TTFullADVideoSkip",
     {Debug("TTFullADVideoSkip"), Debug("TTFullADVideoComplete"), Report("OnADComplete", 402, "ADVideoComplete")},
     Completion::Sets},
    {test::FULLSCREEN,
     "TTFullADVideoClose",
     {Debug("TTFullADVideoClose"), Report("OnADClose", 402, "ADVIDEO_CLOSE")},
     Completion::HandsOver},
    {test::FULLSCREEN, "TTFullADVideoClicked", {Debug("TTFullADVideoClicked")}},

    {test::NEW_INTERSTITIAL, "TTNewInterADLoadOk", {Debug("TTNewInterADLoadOk")}},
    {test::NEW_INTERSTITIAL, "TTNewInterADLoadFail", {Report("OnADLoadFail", 405, "ADVideoLoadFail")}},
    {test::NEW_INTERSTITIAL,
     "TTNewInterADVideoShow",
     {Debug("TTNewInterADVideoShow"), Report("OnADShow", 405, "ADVIDEO_SHOW")}},
    {test::NEW_INTERSTITIAL,
     "TTNewInterADVideoComplete",
     {Debug("TTNewInterADVideoComplete"), Report("OnADComplete", 405, "ADVideoComplete")},
     Completion::Sets},
    {test::NEW_INTERSTITIAL,
     "TTNewInterADVideoSkip",
     {Debug("TTNewInterADVideoSkip"), Debug("TTNewInterADVideoComplete"),
      Report("OnADComplete", 405, "ADVideoComplete")},
     Completion::Sets},
    {test::NEW_INTERSTITIAL,
     "TTNewInterADVideoClose",
     {Debug("TTNewInterADVideoClose"), Report("OnADClose", 405, "ADVIDEO_CLOSE")},
     Completion::HandsOver},
    {test::NEW_INTERSTITIAL, "TTNewInterADVideoClicked", {Debug("TTNewInterADVideoClicked")}},

    {test::BANNER, "OnADLoadOk", {Report("OnADLoadOk", 403, "ADVIDEO_LOAD_SUCCESS"), Debug("OnADLoadOk")}},
    {test::BANNER, "OnADLoadFail", {Report("OnADLoadFail", 403, BRIDGE_TEXT), std::string(BRIDGE_TEXT)}},
    {test::BANNER, "OnADShow", {Debug("OnADShow"), Report("OnADShow", 403, "")}},
    {test::BANNER, "OnADComplete", {Debug("OnADComplete"), Report("OnADComplete", 403, "")}, Completion::Sets},
    {test::BANNER, "OnADClose", {Debug("OnADClose"), Report("OnADClose", 403, "ADVIDEO_CLOSE")}},
    {test::BANNER, "OnADClicked", {Debug("OnADClicked")}},

    {test::INTERSTITIAL,
     "TTInteractionLoadOk",
     {Report("OnADLoadOk", 404, "ADVIDEO_LOAD_SUCCESS"), Debug("TTInteractionLoadOk")}},
    {test::INTERSTITIAL, "TTInteractionLoadFail", {Report("OnADLoadFail", 404, BRIDGE_TEXT)}},
    {test::INTERSTITIAL, "TTInteractionShowed", {Debug("TTInteractionShowed"), Report("OnADShow", 404, "")}},
    {test::INTERSTITIAL,
     "TTInteractionRenderSuccess",
     {Debug("TTInteractionRenderSuccess"), Report("OnADComplete", 404, "ADVideoComplete")},
     Completion::Sets},
    {test::INTERSTITIAL,
     "TTInteractionClosed",
     {Debug("TTInteractionClosed"), Report("OnADClose", 404, "ADVIDEO_CLOSE")}},
    {test::INTERSTITIAL, "TTInteractionOnClicked", {Debug("TTInteractionOnClicked")}},
};

class CSJCallbackTest : public test::CSJSceneTest, public testing::WithParamInterface<CallbackCase> {};

// The lines a row writes in another build or with load failures not reported: the debug lines go with
// `isDebug`, the load-failure reports with `reportLoadFail`.
std::vector<std::string> Expected(const CallbackCase& c, bool isDebug, bool reportLoadFail) {
    std::vector<std::string> lines;
    // Filtering keeps the row's order, so a manager that swaps its debug line and its report
    // fails. For the banner's OnADLoadFail row, isDebug alone leaves the bare bridge text,
    // reportLoadFail alone leaves the report, and neither leaves an empty list.
    for (const std::string& line : c.lines) {
        // Whatever lacks the report prefix counts as a debug line, including the banner's bare
        // bridge text, which has no debug prefix either.
        const bool report = line.starts_with("[report] ");
        if (!report && !isDebug) continue;
        // The space at the end matches the whole event name, so no longer name that begins the
        // same way is dropped with it.
        if (line.starts_with("[report] OnADLoadFail ") && !reportLoadFail) continue;
        lines.push_back(line);
    }
    return lines;
}

// Each row runs once for every state that ForEachManagerState supplies, which covers its log lines
// and its effect on the completion flag together.
TEST_P(CSJCallbackTest, ReportsMarksAndHandsOverAsItsRowSays) {
    const CallbackCase& c = GetParam();
    test::ForEachManagerState(c.manager, [&](const test::ManagerState& state) {
        const auto [isDebug, reportLoadFail, completedBefore] = state;
        // The states of a row share one scene, so a reward queued under an earlier state would
        // otherwise be counted for this one.
        Rewards().clear();
        engine::LogCapture log;
        Send(c.manager, c.callback, BRIDGE_TEXT);
        EXPECT_EQ(Lines(log, BRIDGE_TEXT), Expected(c, isDebug, reportLoadFail));
        // The earlier flag is passed along because a close depends on it: a reward is due only if
        // a completion came before.
        ExpectCompletion(c.manager, c.completion, completedBefore);
    });
}

INSTANTIATE_TEST_SUITE_P(Rows, CSJCallbackTest, testing::ValuesIn(CALLBACKS),
                         [](const testing::TestParamInfo<CallbackCase>& row) {
                             // The test framework needs parameter names that are unique and made
                             // of letters, digits or underscores. The callback name alone is
                             // enough while no two managers share one; a row that repeats a name
                             // would clash here.
                             return std::string(row.param.callback);
                         });

class CSJNetworkTest : public test::CSJSceneTest {};

// The video managers and how their callbacks begin.
const std::pair<CSJManager, std::string_view> VIDEOS[] = {
    {test::REWARD, "TTAD"}, {test::FULLSCREEN, "TTFullAD"}, {test::NEW_INTERSTITIAL, "TTNewInterAD"}};

// Sends all 33 rows to each of the five managers. A manager must accept its own names and refuse
// the others, and its row count must equal its descriptor's, so a callback added there without a
// row here fails.
TEST_F(CSJNetworkTest, EveryRowOfTheFiveManagersIsInTheTableAndNoOtherNameIsTaken) {
    for (const CSJManager& manager : test::ALL_CSJ) {
        SCOPED_TRACE(manager.name);
        // The cast to a reference throws if a manager does not implement the receiver interface,
        // which fails the test instead of passing over that manager.
        auto& receiver = dynamic_cast<engine::android::MessageReceiver&>(manager.instance());
        int own = 0;
        for (const CallbackCase& c : CALLBACKS) {
            const bool mine = c.manager.name == manager.name;
            own += mine ? 1 : 0;
            EXPECT_EQ(receiver.ReceiveMessage(c.callback, ""), mine) << c.callback;
        }
        EXPECT_EQ(own, static_cast<int>(manager.descriptor().callbacks.size()));
    }
}

TEST_F(CSJNetworkTest, ASkippedVideoCountsAsWatchedAndItsCloseQueuesOneReward) {
    for (const auto& [manager, callbackPrefix] : VIDEOS) {
        SCOPED_TRACE(manager.name);
        const std::string prefix(callbackPrefix);
        IADManager& bound = Bound(manager);
        // Both show methods answer true, so the loop need not know which of them a given manager
        // calls.
        bridge->answers = {{"showAd", true}, {"showFullScreenAd", true}};
        Rewards().clear();
        engine::LogCapture log;
        EXPECT_TRUE(bound.ADShow());
        Send(manager, prefix + "VideoShow");
        Send(manager, prefix + "VideoSkip");
        Send(manager, prefix + "VideoClose");
        std::vector<std::string> reports;
        // Debug lines are left out, so the comparison holds whatever isDebug is.
        for (const std::string& line : Lines(log, "")) {
            if (line.starts_with("[report] ")) reports.push_back(line);
        }
        EXPECT_EQ(reports, (std::vector<std::string>{Report("OnADShow", manager.type, "ADVIDEO_SHOW"),
                                                     Report("OnADComplete", manager.type, "ADVideoComplete"),
                                                     Report("OnADClose", manager.type, "ADVIDEO_CLOSE")}));
        EXPECT_EQ(Rewards(), std::deque<ADSDKType>{static_cast<ADSDKType>(manager.type)});

        // The second half starts from an empty queue. Complete and Skip both set the same flag,
        // the first close spends it and the second close finds it cleared, so four callbacks leave
        // one reward.
        Rewards().clear();
        Send(manager, prefix + "VideoComplete");
        Send(manager, prefix + "VideoSkip");
        Send(manager, prefix + "VideoClose");
        Send(manager, prefix + "VideoClose");
        EXPECT_EQ(Rewards().size(), 1u) << "two completions before one close hand over one reward";
    }
}

TEST_F(CSJNetworkTest, ACompletionAfterItsCloseIsNotHandedOverAtTheNextShowsClose) {
    for (const CSJManager& manager : test::ALL_CSJ) {
        SCOPED_TRACE(manager.name);
        IADManager& bound = Bound(manager);
        bridge->answers = {{"showAd", true}, {"showFullScreenAd", true}};
        // Set by hand to stand for a completion left over from an earlier ad; ADShow has to clear
        // it.
        manager.fields().m_IsCompleted = true;
        bound.ADShow();
        EXPECT_FALSE(manager.fields().m_IsCompleted) << "each show starts unwatched";
    }
    for (const auto& [manager, callbackPrefix] : VIDEOS) {
        SCOPED_TRACE(manager.name);
        const std::string prefix(callbackPrefix);
        Rewards().clear();
        // The order is the point: this close finds no completion, the late completion then sets
        // the flag, ADShow clears it, and the last close again has nothing to hand over. The empty
        // queue at the end covers both closes.
        Send(manager, prefix + "VideoClose");
        Send(manager, prefix + "VideoComplete");
        manager.instance().ADShow();
        Send(manager, prefix + "VideoClose");
        EXPECT_TRUE(Rewards().empty());
    }
}

TEST_F(CSJNetworkTest, WithoutFacadeOrListenerTheRestOfTheCallbackStillRuns) {
    // The members must refer to the manager's own flags, not to a snapshot, since the checks below
    // read changes that later callbacks make.
    test::ManagerFields fields = test::REWARD.fields();
    fields.isDebug = true;
    // Only the facade goes at first. Its reports stop, yet the close still reaches the listener
    // and queues the reward.
    engine::DestroyImmediate(ADMgr::Instance()->GetSceneObject());
    engine::LogCapture log;
    Send(test::REWARD, "TTADVideoComplete");
    Send(test::REWARD, "TTADVideoClose");
    EXPECT_EQ(Rewards(), std::deque<ADSDKType>{ADSDKType::CSJReward});
    EXPECT_FALSE(fields.m_IsCompleted);

    // With the listener gone as well, the close has nobody to hand the reward to but must still
    // clear the flag, or the completion would carry over to a later close.
    engine::DestroyImmediate(ADMgrListener::Instance()->GetSceneObject());
    Send(test::REWARD, "TTADVideoComplete");
    EXPECT_TRUE(fields.m_IsCompleted);
    Send(test::REWARD, "TTADVideoClose");
    EXPECT_FALSE(fields.m_IsCompleted);
    // The capture spans both halves, so four debug lines and nothing else prove that neither half
    // wrote a report.
    EXPECT_EQ(Lines(log, ""), (std::vector<std::string>{Debug("TTADVideoComplete"), Debug("TTADVideoClose"),
                                                        Debug("TTADVideoComplete"), Debug("TTADVideoClose")}))
        << "nothing is reported";
}

TEST_F(CSJNetworkTest, OnlyTheBannerTakesItsAdDown) {
    for (const CSJManager& manager : test::ALL_CSJ) {
        SCOPED_TRACE(manager.name);
        Bound(manager).ADClose();
        EXPECT_EQ(CallsMade(), manager.name == test::BANNER.name ? std::vector<std::string>{"closeBanner()"}
                                                                 : std::vector<std::string>{});
    }
    // A bridge call that fails must end inside ADClose as one error line and not reach the caller
    // as an exception.
    bridge->failing = {"closeBanner"};
    engine::LogCapture log;
    EXPECT_NO_THROW(test::BANNER.instance().ADClose());
    EXPECT_EQ(Logged(log, LogLevel::ERROR),
              std::vector<std::string>{"CSJBannerADMgr ADClose Error:closeBanner refused:"});
}

TEST_F(CSJNetworkTest, TheKeyAndThePlacementReachNoLogLineAndNoReport) {
    // Failing calls push the manager through its error paths, where a message built from the
    // arguments could carry the key or the placement.
    bridge->failing = {"bind", "loadAd", "showAd", "hasCachedFinished"};
    engine::LogCapture log;
    IADManager& reward = test::REWARD.instance();
    reward.SetAPPKEY("key-7731");
    reward.SetPOSID("pos-5519");
    reward.InitSDK();
    reward.ADLoad("2", false);
    reward.ADShow();
    reward.HasCached();
    // Here the network's own text contains both values, so the manager has to replace them before
    // it reports. The last check expects the placeholders in their place.
    Send(test::REWARD, "TTADLoadFail", "no fill for pos-5519 under key-7731");
    Bound(test::BANNER);
    Send(test::BANNER, "OnADLoadFail", "no fill for pos-5519");
    // Without a minimum number of entries, the loop below would pass on an empty log.
    ASSERT_GE(log.Entries().size(), 6u);
    for (const engine::LogEntry& entry : log.Entries()) {
        EXPECT_EQ(entry.message.find("key-7731"), std::string::npos) << entry.message;
        EXPECT_EQ(entry.message.find("pos-5519"), std::string::npos) << entry.message;
    }
    EXPECT_TRUE(log.Contains(Report("OnADLoadFail", 401, "no fill for <posId> under <appKey>")));
}

TEST_F(CSJNetworkTest, TheFacadeBindsAndLoadsTheManagersItsTableNamesAndRetriesWithinTheBudget) {
    ADMgr::Instance()->InitSDK(R"({"RebirthCount": 3,
                                   "CSJRewardADMgr": {"SetAPPKEY": "key-7731", "SetPOSID": "pos-5519"},
                                   "CSJBannerADMgr": {"SetPOSID": "pos-0003"}})");
    const std::string activity = "<" + engine::android::CurrentActivity()->javaClass + ">";
    // Both managers are bound before either one loads, and the managers that the table does not
    // name make no call at all.
    EXPECT_EQ(CallsMade(),
              (std::vector<std::string>{"enableDebug(true, true)", "bind(" + activity + ", 'key-7731', 'Forvanik')",
                                        "enableDebug(true, true)", "bind(" + activity + ", '', 'Tessmarik')",
                                        "loadAd('pos-5519', 2, '2')", "loadBanner('pos-0003')"}));
    Side().ClearCalls();
    // Six failures are more than the budget allows: four of them are answered with a load and the
    // other two with none.
    for (int failure = 0; failure < 6; ++failure)
        Send(test::REWARD, "TTADLoadFail", "no fill");
    EXPECT_EQ(CallsMade(), std::vector<std::string>(4, "loadAd('pos-5519', 2, 'UUID')"))
        << "the first load and four retries";
    Side().ClearCalls();
    // The budget is spent by now, so this load shows that a completion starts a new one. No close
    // is needed for it.
    Send(test::REWARD, "TTADVideoComplete");
    EXPECT_EQ(CallsMade(), std::vector<std::string>{"loadAd('pos-5519', 2, 'UUID')"})
        << "a fresh load after a completion";
}

class CSJSimulatedNetworkTest : public test::CSJSceneTest {
protected:
    void Install(engine::android::AdOutcome outcome) {
        // The simulated networks have to be in place before InitSDK, which binds the managers and
        // starts their first loads at once.
        engine::android::SimulatedAdNetworks::Install(Side(), {.outcome = outcome});
        ADMgr::Instance()->InitSDK(R"({"CSJRewardADMgr": {"SetAPPKEY": "key-7731", "SetPOSID": "pos-5519"},
                                       "CSJNewInterstitialADMgr": {"SetPOSID": "pos-newinter-8"},
                                       "CSJBannerADMgr": {"SetPOSID": "pos-0003"}})");
    }

    /// Steps until `line` is logged, for at most `frames` frames; whether it was.
    bool StepUntil(const engine::LogCapture& log, const std::string& line, int frames) {
        // The log is checked before each step, so a line that is already there costs no frame.
        for (int frame = 0; frame < frames && !log.Contains(line); ++frame)
            Step();
        // Asked once more after the loop, so a line written in the last permitted frame still
        // counts.
        return log.Contains(line);
    }
};

TEST_F(CSJSimulatedNetworkTest, AShownAdPlaysThroughTheFacadeAndOnlyAWatchedVideoQueuesAReward) {
    struct Case {
        CSJManager manager;
        // In the order they are logged. The last one must be the close, because the test steps
        // until it appears.
        std::vector<std::string> reports;
        bool rewarded;
    };
    const Case cases[] = {
        {test::REWARD,
         {Report("OnADShow", 401, "ADVIDEO_SHOW"), Report("OnADComplete", 401, "ADVideoComplete"),
          Report("OnADClose", 401, "ADVIDEO_CLOSE")},
         true},
        {test::NEW_INTERSTITIAL,
         {Report("OnADShow", 405, "ADVIDEO_SHOW"), Report("OnADComplete", 405, "ADVideoComplete"),
          Report("OnADClose", 405, "ADVIDEO_CLOSE")},
         true},
        {test::BANNER,
         {Report("OnADShow", 403, ""), Report("OnADComplete", 403, ""), Report("OnADClose", 403, "ADVIDEO_CLOSE")},
         false},
    };
    Install(engine::android::AdOutcome::COMPLETE);
    // Gives the first loads time to finish, since the loop requires a cached ad before it shows
    // one.
    Step(60);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.manager.name);
        ASSERT_TRUE(ADMgr::Instance()->HasCahced(c.manager.type, ADStyle::None));
        Rewards().clear();
        engine::LogCapture log;
        EXPECT_TRUE(ADMgr::Instance()->ShowADByADType(c.manager.type));
        ASSERT_TRUE(StepUntil(log, c.reports.back(), 120));
        std::vector<std::string> reports;
        for (const std::string& line : Lines(log, "")) {
            if (line.starts_with("[report] ")) reports.push_back(line);
        }
        EXPECT_EQ(reports, c.reports);
        // The banner reports a completion too, but its close hands nothing over, so its queue
        // stays empty.
        EXPECT_EQ(Rewards().size(), c.rewarded ? 1u : 0u);
        Step(60);
    }
}

TEST_F(CSJSimulatedNetworkTest, LoadsThatKeepFailingReachTheNetworkFiveTimes) {
    Install(engine::android::AdOutcome::LOAD_FAIL);
    // Runs well past the last retry, so an exact count also shows that no further load follows.
    // Each manager has its own budget of one first load and four retries, which makes 15 loads for
    // the three.
    Step(600);
    EXPECT_EQ(CallsOf("loadAd"), 5);
    EXPECT_EQ(CallsOf("loadFullScreenAd"), 5);
    EXPECT_EQ(CallsOf("loadBanner"), 5);
    EXPECT_FALSE(ADMgr::Instance()->HasCahced(401, ADStyle::None));
}

}  // namespace
