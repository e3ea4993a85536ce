#include "services/ads/networks/xiaomi_network.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "core/framework/client_static_config.h"
#include "engine/android/ad_script.h"
#include "engine/android/simulated_ad_network.h"
#include "engine/android/simulated_ad_networks.h"
#include "engine/core/debug_build.h"
#include "services/ads/ad_show_dispatcher.h"
#include "services/ads/networks/xm_banner_ad_mgr.h"
#include "services/ads/networks/xm_native_ad_mgr.h"
#include "services/ads/networks/xm_video_ad_mgr.h"
#include "tests/services/ads/networks/callback_lines.h"

namespace {

using engine::LogLevel;
using test::CallbackLineCase;
using test::NetworkManager;
using test::Reported;

// The fixtures register the bridge under this name and the simulated network is looked up by it,
// so both must use the same string.
constexpr std::string_view XM_CLASS = "com.qxv.xiaomiad.XiaoMiADBridge";
// Sent with every row of the callback table, also where no line repeats it, so a manager that
// passed the text on in its show or click report would fail its row.
constexpr std::string_view BRIDGE_TEXT = "network says 40029";

// The number is the manager's type and comes back in its reports, as in Reported("OnADLoadOk",
// 1301). These objects are built at start-up in the order they stand here, so ALL_XM and
// CALLBACKS, which copy them, must stay below.
const NetworkManager BANNER = test::Manager<XMBannerADMgr>("XMBannerADMgr", 1301);
const NetworkManager VIDEO = test::Manager<XMVideoADMgr>("XMVideoADMgr", 1302);
const NetworkManager NATIVE = test::Manager<XMNativeADMgr>("XMNativeADMgr", 1303);
const NetworkManager ALL_XM[] = {BANNER, VIDEO, NATIVE};

/// Each manager's load call with the placement "pos-5519".
std::string LoadCall(const NetworkManager& manager) {
    // Whatever is neither banner nor video falls through to the native call, so a fourth manager
    // would need its own branch here and in HasCachedAll.
    if (manager.type == BANNER.type) return "LoadBannerAd('pos-5519')";
    if (manager.type == VIDEO.type) return "LoadReward('pos-5519')";
    return "LoadNativeAd('pos-5519', false)";
}

/// `HasCachedAll`, which the contract leaves to the managers.
bool HasCachedAll(const NetworkManager& manager) {
    if (manager.type == BANNER.type) return XMBannerADMgr::Instance()->HasCachedAll();
    if (manager.type == VIDEO.type) return XMVideoADMgr::Instance()->HasCachedAll();
    return XMNativeADMgr::Instance()->HasCachedAll();
}

class XMTest : public test::NetworkTest {
protected:
    // Passing false leaves the bridge class out, which XMMissingClassTest uses.
    explicit XMTest(bool withBridge = true) : NetworkTest(XM_CLASS, withBridge) {}
};

// Base of the tests that use Bound, Send or Step; those on XMTest set the key or placement and
// call InitSDK themselves.
class XMSceneTest : public test::NetworkSceneTest {
protected:
    XMSceneTest() : NetworkSceneTest(XM_CLASS) {}
};

// Joins name and text with nothing between them, so a text brings its own separator: "LoadFail:"
// gives "XMBannerADMgrLoadFail:", while "-XM Banner Show Fail" starts with its dash. debugOnly
// marks a line that test::Expected is to count only when isDebug is set.
CallbackLineCase Own(const NetworkManager& manager, std::string_view text, LogLevel level, bool debugOnly = false) {
    return {std::string(manager.name) + std::string(text), level, debugOnly};
}

// Appends the bridge text directly: VIDEO with "LoadFail:" expects "XMVideoADMgrLoadFail:network
// says 40029".
CallbackLineCase WithText(const NetworkManager& manager, std::string_view text, LogLevel level) {
    return Own(manager, std::string(text) + std::string(BRIDGE_TEXT), level);
}

// One callback and all that should follow from it. Keep the order of the lines: a load row lists
// the report first, a show failure the manager's own line first.
struct CallbackCase {
    NetworkManager manager;
    std::string_view callback;
    std::vector<CallbackLineCase> lines;
    /// The bridge calls that follow, the manager bound with tries left.
    std::vector<std::string> calls{};
};

// Rows that look alike differ on purpose of the check: a load failure is an ERROR for the banner
// but INFO for the other two, the native's OnADLoadOk line is not limited to debug, and only
// RewardAdShowFail leads to another bridge call. A callback name may stand in one row only, since
// it also names the test.
const CallbackCase CALLBACKS[] = {
    {BANNER, "BannerLoadOk", {Reported("OnADLoadOk", 1301), Own(BANNER, "OnADLoadOk", LogLevel::INFO, true)}},
    {BANNER,
     "BannerLoadError",
     {Reported("OnADLoadFail", 1301, BRIDGE_TEXT), WithText(BANNER, "LoadFail:", LogLevel::ERROR)}},
    {BANNER, "BannerShow", {Reported("OnADShow", 1301)}},
    {BANNER,
     "BannerShowFail",
     {WithText(BANNER, "-XM Banner Show Fail", LogLevel::ERROR), Reported("OnADClose", 1301, "ADVIDEO_SHOW_FAIL")}},
    {BANNER, "BannerClick", {Reported("OnADClicked", 1301)}},
    {BANNER, "BannerClose", {Reported("OnADClose", 1301, "ADVIDEO_CLOSE")}},
    {BANNER, "OnADSkip", {Reported("OnADSkiped", 1301)}},
    {BANNER, "OnADComplete", {Reported("OnADComplete", 1301)}},

    {VIDEO, "RewardAdLoadOk", {Reported("OnADLoadOk", 1302), Own(VIDEO, "OnADLoadOk", LogLevel::INFO, true)}},
    {VIDEO,
     "RewardAdLoadError",
     {Reported("OnADLoadFail", 1302, BRIDGE_TEXT), WithText(VIDEO, "LoadFail:", LogLevel::INFO)}},
    {VIDEO, "RewardAdShow", {Reported("OnADShow", 1302)}},
    {VIDEO,
     "RewardAdShowFail",
     {WithText(VIDEO, "-XM Reward Show Fail", LogLevel::ERROR), Reported("OnADClose", 1302, "ADVIDEO_SHOW_FAIL")},
     {"LoadReward('pos-5519')"}},
    {VIDEO, "RewardAdClick", {Reported("OnADClicked", 1302)}},
    {VIDEO, "RewardAdReward", {Reported("OnADComplete", 1302)}},
    {VIDEO, "RewardAdSkipped", {Reported("OnADSkiped", 1302)}},
    {VIDEO, "RewardAdClosed", {Reported("OnADClose", 1302, "ADVIDEO_CLOSE")}},

    {NATIVE, "LoadOk", {Reported("OnADLoadOk", 1303), Own(NATIVE, "OnADLoadOk", LogLevel::INFO)}},
    {NATIVE, "LoadError", {Reported("OnADLoadFail", 1303, BRIDGE_TEXT), WithText(NATIVE, "LoadFail:", LogLevel::INFO)}},
    {NATIVE, "AdShow", {Reported("OnADShow", 1303)}},
    {NATIVE, "AdClick", {Reported("OnADClicked", 1303)}},
    {NATIVE,
     "ADError",
     {WithText(NATIVE, "-XM Reward Show Fail", LogLevel::ERROR), Reported("OnADClose", 1303, "ADVIDEO_SHOW_FAIL")}},
};

// A failing row names its callback rather than its bytes.
void PrintTo(const CallbackCase& c, std::ostream* os) {
    *os << c.callback;
}

// WithParamInterface adds just the parameter; TestWithParam would bring in a second testing::Test
// base beside the one from XMSceneTest.
class XMCallbackTest : public XMSceneTest, public testing::WithParamInterface<CallbackCase> {};

TEST_P(XMCallbackTest, ReportsAndWritesAsItsRowSaysInBothBuildsWhateverReportLoadFailHolds) {
    const CallbackCase& c = GetParam();
    Bound(c.manager);
    for (bool isDebug : {true, false}) {
        // The expected lines depend on isDebug alone, so running both values shows that
        // reportLoadFail changes nothing.
        for (bool reportLoadFail : {true, false}) {
            SCOPED_TRACE(fmt::format("isDebug {} reportLoadFail {}", isDebug, reportLoadFail));
            test::ManagerFields fields = c.manager.fields();
            fields.isDebug = isDebug;
            fields.reportLoadFail = reportLoadFail;
            // Restored on each of the four passes, because the video's show failure has to load
            // again and a manager without tries left would not.
            fields.loadTimesLeft = 3;
            Rewards().clear();
            Side().ClearCalls();
            // Opened after the set-up, so it holds only what the callback writes.
            engine::LogCapture log;
            Send(c.manager, c.callback, BRIDGE_TEXT);
            EXPECT_EQ(test::CallbackLines(log, c.manager.name), test::Expected(c.lines, isDebug));
            EXPECT_EQ(CallsMade(), c.calls);
            // Holds for the OnADComplete and RewardAdReward rows too: no show was requested here,
            // so a completion alone marks nothing and grants nothing.
            EXPECT_FALSE(fields.m_IsCompleted);
            EXPECT_TRUE(Rewards().empty());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, XMCallbackTest, testing::ValuesIn(CALLBACKS),
                         [](const testing::TestParamInfo<CallbackCase>& row) {
                             // GoogleTest accepts only unique names of letters, digits and
                             // underscores, which the callback names satisfy.
                             return std::string(row.param.callback);
                         });

class XMNetworkTest : public XMSceneTest {};

TEST_F(XMNetworkTest, EveryRowOfTheThreeManagersIsInTheTableAndNoOtherNameIsTaken) {
    for (const NetworkManager& manager : ALL_XM) {
        SCOPED_TRACE(manager.name);
        // A cast to a reference throws std::bad_cast if a manager is no message receiver, which
        // fails the test.
        auto& receiver = dynamic_cast<engine::android::MessageReceiver&>(manager.instance());
        int own = 0;
        for (const CallbackCase& c : CALLBACKS) {
            const bool mine = c.manager.name == manager.name;
            own += mine ? 1 : 0;
            // Each manager is offered every row, the other managers' included, and may accept only
            // its own.
            EXPECT_EQ(receiver.ReceiveMessage(c.callback, ""), mine) << c.callback;
        }
        // Catches the opposite gap: a callback added to a manager's descriptor without a row here.
        // The table holds 8 rows for the banner, 8 for the video and 5 for the native.
        EXPECT_EQ(own, static_cast<int>(manager.descriptor().callbacks.size()));
    }
}

TEST_F(XMNetworkTest, AFreshLoadAndFiveRetriesReachTheBridgeFiveTimes) {
    for (const NetworkManager& manager : ALL_XM) {
        SCOPED_TRACE(manager.name);
        IADManager& bound = Bound(manager);
        // The first argument leaves no trace in the bridge call: "2", "UUID" and the empty text
        // all load the bound placement. The second tells a retry from a fresh load.
        bound.ADLoad("2", false);
        for (int retry = 0; retry < 5; ++retry)
            bound.ADLoad("UUID", true);
        // Six loads are asked for and five go out: the fresh one and four retries use up the
        // tries, and the fifth retry is dropped.
        EXPECT_EQ(CallsMade(), std::vector<std::string>(5, LoadCall(manager)));
        Side().ClearCalls();
        bound.ADLoad("", false);
        EXPECT_EQ(CallsMade(), std::vector<std::string>{LoadCall(manager)}) << "a fresh load restores the tries";
    }
}

TEST_F(XMNetworkTest, WithoutAPlacementIdNothingIsLoadedAndTheLogSaysWhy) {
    for (const NetworkManager& manager : ALL_XM) {
        SCOPED_TRACE(manager.name);
        // The key is given, so the empty placement is the only thing that can stop the load.
        IADManager& bound = Bound(manager, "key-7731", "");
        engine::LogCapture log;
        bound.ADLoad("", false);
        EXPECT_TRUE(CallsMade().empty());
        EXPECT_EQ(Logged(log, LogLevel::WARNING),
                  std::vector<std::string>{std::string(manager.name) + ": no placement id is set; nothing is loaded"});
    }
}

TEST_F(XMNetworkTest, AFailingLoadIsLoggedAndGoesNoFurther) {
    // Lists the bridge methods that refuse their call; each manager meets only its own of the
    // three.
    bridge->failing = {"LoadBannerAd", "LoadReward", "LoadNativeAd"};
    for (const NetworkManager& manager : ALL_XM) {
        SCOPED_TRACE(manager.name);
        IADManager& bound = Bound(manager);
        engine::LogCapture log;
        EXPECT_NO_THROW(bound.ADLoad("", false));
        // Cuts the expected call at its bracket: "LoadBannerAd('pos-5519')" becomes
        // "LoadBannerAd", the name the refusal carries.
        const std::string method = LoadCall(manager).substr(0, LoadCall(manager).find('('));
        // A refused load is logged as INFO, unlike a refused show, which is an ERROR.
        EXPECT_EQ(Logged(log, LogLevel::INFO),
                  std::vector<std::string>{fmt::format("{} ADLoad Error: {} refused: <posId>", manager.name, method)});
    }
}

TEST_F(XMNetworkTest, BannerAndVideoShowsAnswerTrueOnceTheCallWentOutAndTheNativeShowsNothing) {
    struct Case {
        NetworkManager manager;
        bool videoCached;
        bool shown;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {BANNER, false, true, {"ShowBannerAd()"}},
        {VIDEO, true, true, {"hasVideoCache()", "ShowRewardAd()"}},
        {VIDEO, false, false, {"hasVideoCache()"}},
        {NATIVE, true, false, {}},
    };
    // Must run before the first Bound call: an unbound manager has to answer false without
    // reaching the bridge.
    for (const NetworkManager& manager : ALL_XM)
        EXPECT_FALSE(manager.instance().ADShow()) << manager.name << " unbound";
    EXPECT_TRUE(CallsMade().empty());
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{} video cached {}", c.manager.name, c.videoCached));
        IADManager& bound = Bound(c.manager);
        // The banner row answers false and is still shown, and the native row answers true and is
        // not, so only the video depends on this answer.
        bridge->answers = {{"hasVideoCache", c.videoCached}};
        EXPECT_EQ(bound.ADShow(), c.shown);
        EXPECT_EQ(CallsMade(), c.calls);
        Side().ClearCalls();
    }
}

TEST_F(XMNetworkTest, AFailingShowIsAnErrorAnsweredFalse) {
    bridge->failing = {"ShowBannerAd", "ShowRewardAd"};
    // Without a cached video the manager would stop after the question and never reach the failing
    // ShowRewardAd.
    bridge->answers = {{"hasVideoCache", true}};
    for (const NetworkManager& manager : {BANNER, VIDEO}) {
        SCOPED_TRACE(manager.name);
        IADManager& bound = Bound(manager);
        engine::LogCapture log;
        EXPECT_FALSE(bound.ADShow());
        const std::string method = manager.type == BANNER.type ? "ShowBannerAd" : "ShowRewardAd";
        EXPECT_EQ(Logged(log, LogLevel::ERROR),
                  std::vector<std::string>{fmt::format("{} ADShow Error:{} refused:", manager.name, method)});
    }
}

TEST_F(XMNetworkTest, OnlyTheVideoAsksWhetherAnAdIsReadyAndEveryHasCachedAllSaysItIsNotSupported) {
    struct Case {
        NetworkManager manager;
        bool cached;
        bool answer;
        std::vector<std::string> info;
        // How often hasVideoCache is expected, so a banner or native that asked and ignored the
        // answer would fail.
        int queries;
    };
    const Case cases[] = {
        {BANNER, true, false, {"XMBannerADMgr Not Support!"}, 0},
        {VIDEO, true, true, {}, 1},
        {VIDEO, false, false, {}, 1},
        {NATIVE, true, false, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{} cached {}", c.manager.name, c.cached));
        IADManager& bound = Bound(c.manager);
        bridge->answers = {{"hasVideoCache", c.cached}};
        engine::LogCapture log;
        EXPECT_EQ(bound.HasCached(), c.answer);
        EXPECT_EQ(CallsOf("hasVideoCache"), c.queries);
        EXPECT_EQ(Logged(log, LogLevel::INFO), c.info);
        // Logged looks at one level; the total count rules out lines at the others.
        EXPECT_EQ(log.Entries().size(), c.info.size()) << "nothing else is written";

        // HasCachedAll gets its own capture, since the banner already wrote the same "Not
        // Support!" line for HasCached.
        engine::LogCapture all;
        EXPECT_FALSE(HasCachedAll(c.manager));
        EXPECT_EQ(Logged(all, LogLevel::INFO), std::vector<std::string>{std::string(c.manager.name) + " Not Support!"});
        Side().ClearCalls();
    }
    bridge->failing = {"hasVideoCache"};
    engine::LogCapture log;
    // Relies on the video still being bound from the loop. A refused query counts as no ad and
    // does not throw.
    EXPECT_FALSE(VIDEO.instance().HasCached());
    EXPECT_EQ(Logged(log, LogLevel::ERROR),
              std::vector<std::string>{"XMVideoADMgr[HasCachedAll] error: hasVideoCache refused:"});
}

TEST_F(XMNetworkTest, CloseCallsNothing) {
    for (const NetworkManager& manager : ALL_XM) {
        // The empty list also shows that Bound itself leaves nothing in CallsMade, which the other
        // tests count on.
        Bound(manager).ADClose();
        EXPECT_TRUE(CallsMade().empty()) << manager.name;
    }
}

class XMDispatcherTest : public XMSceneTest {
protected:
    XMDispatcherTest() {
        ClientStaticConfig& config = ClientStaticConfig::Instance();
        // A single entry in each order list leaves the dispatcher no other network to turn to.
        config.OrderADBanner = config.OrderADReward = config.OrderADNative = {"XMI"};
        config.TestAD = 1;  // no interval stands between the requests
        // The video is shown only when the bridge reports a cached ad.
        bridge->answers = {{"hasVideoCache", true}};
        for (const NetworkManager& manager : ALL_XM)
            Bound(manager);
    }

    // Pairs a manager with the kind that makes the dispatcher choose it; the kinds 1, 3 and 6 are
    // not the manager types 1301 to 1303.
    struct Request {
        NetworkManager manager;
        int kind;
    };
    static constexpr int BANNER_KIND = 1;
    static constexpr int REWARD_KIND = 3;
    static constexpr int NATIVE_KIND = 6;

    // Names of the caller's callbacks in the order they ran, so one that ran twice or out of turn
    // shows up.
    std::vector<std::string> heard;

    // The callbacks go in as reward, show, close, skip. They capture the fixture and are valid
    // only while it lives.
    bool Show(int kind) {
        return ADShowDispatcher::ShowAD(
            kind, [this] { heard.push_back("reward"); }, [this] { heard.push_back("show"); },
            [this] { heard.push_back("close"); }, [this] { heard.push_back("skip"); });
    }
};

// A show failure must end the caller's request, or it waits for a close that never comes.
TEST_F(XMDispatcherTest, AFailedShowEndsTheRequestWithItsCloseAndOnlyTheVideoLoadsAgain) {
    struct Case {
        Request request;
        std::string_view showFail;
        // For banner and native the request goes out as a load, because those ads appear by
        // themselves once loaded.
        std::vector<std::string> callsOfShow;
        std::vector<std::string> callsAfterFailure;
    };
    const Case cases[] = {
        {{BANNER, BANNER_KIND}, "BannerShowFail", {"LoadBannerAd('pos-5519')"}, {}},
        // The dispatcher asks, then the show itself.
        {{VIDEO, REWARD_KIND},
         "RewardAdShowFail",
         {"hasVideoCache()", "hasVideoCache()", "ShowRewardAd()"},
         {"LoadReward('pos-5519')"}},
        {{NATIVE, NATIVE_KIND}, "ADError", {"LoadNativeAd('pos-5519', false)"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.request.manager.name);
        heard.clear();
        Side().ClearCalls();
        ASSERT_TRUE(Show(c.request.kind));
        EXPECT_EQ(CallsMade(), c.callsOfShow);
        // Separates the calls made by the request from those the failure sets off.
        Side().ClearCalls();
        Send(c.request.manager, c.showFail, "render failed");
        // No "show" is heard, as no shown callback was sent before the failure.
        EXPECT_EQ(heard, std::vector<std::string>{"close"});
        EXPECT_EQ(CallsMade(), c.callsAfterFailure);
    }
}

TEST_F(XMDispatcherTest, ASkipRunsTheCallersSkipAndGrantsNothing) {
    // The native has no skip callback in the table, hence two rows.
    const std::pair<Request, std::string_view> skips[] = {{{BANNER, BANNER_KIND}, "OnADSkip"},
                                                          {{VIDEO, REWARD_KIND}, "RewardAdSkipped"}};
    for (const auto& [request, skip] : skips) {
        SCOPED_TRACE(request.manager.name);
        heard.clear();
        ASSERT_TRUE(Show(request.kind));
        Send(request.manager, skip);
        // The exact match also rules out a reward or close running beside the skip.
        EXPECT_EQ(heard, std::vector<std::string>{"skip"});
        EXPECT_TRUE(Rewards().empty());
    }
}

class XMBindTest : public XMTest {};

TEST_F(XMBindTest, InitTakesTheActivityTheKeyAndAnEmptyTextInEveryBuildAndOnlyTheBannerSaysMore) {
    // The bridge records an object argument as its Java class in angle brackets, so the expected
    // Init text is built from the current activity.
    const std::string activity = "<" + engine::android::CurrentActivity()->javaClass + ">";
    for (bool debugBuild : {true, false}) {
        // Has to be set before InitSDK, which carries the build's state over into the manager's
        // isDebug.
        engine::DebugBuild::Set(debugBuild);
        for (const NetworkManager& manager : ALL_XM) {
            SCOPED_TRACE(fmt::format("{} debug build {}", manager.name, debugBuild));
            IADManager& bound = manager.instance();
            bound.SetAPPKEY("key-7731");
            Side().ClearCalls();
            engine::LogCapture log;
            bound.InitSDK();
            EXPECT_EQ(CallsMade(), std::vector<std::string>{fmt::format("Init({}, 'key-7731', '')", activity)});
            EXPECT_EQ(Logged(log, LogLevel::INFO), manager.type == BANNER.type
                                                       ? std::vector<std::string>{"XMBannerADMgrInitSDK Not Support!"}
                                                       : std::vector<std::string>{});
            EXPECT_EQ(manager.fields().isDebug, debugBuild);
        }
    }
}

TEST_F(XMBindTest, AFailingInitIsAnErrorAndTheBannerStillSaysItsLine) {
    bridge->failing = {"Init"};
    for (const NetworkManager& manager : ALL_XM) {
        SCOPED_TRACE(manager.name);
        IADManager& bound = manager.instance();
        bound.SetAPPKEY("key-7731");
        engine::LogCapture log;
        bound.InitSDK();
        // All three share the prefix "XMADMgr" here, not their own names. The space at the end
        // belongs to the text, and the comparison is exact.
        EXPECT_EQ(Logged(log, LogLevel::ERROR),
                  std::vector<std::string>{"XMADMgr init error: Init refused: <appKey> "});
        // Checks both ways: the banner must write the line and the other two must not.
        EXPECT_EQ(log.Contains("XMBannerADMgrInitSDK Not Support!", LogLevel::INFO), manager.type == BANNER.type);
    }
}

class XMMissingClassTest : public XMTest {
protected:
    XMMissingClassTest() : XMTest(false) {}
};

TEST_F(XMMissingClassTest, AMissingBridgeClassIsOneErrorAndNothingIsLoaded) {
    for (const NetworkManager& manager : ALL_XM) {
        SCOPED_TRACE(manager.name);
        IADManager& unbound = manager.instance();
        // With a placement set, the absent load is down to the missing class and not to an empty
        // id.
        unbound.SetPOSID("pos-5519");
        engine::LogCapture log;
        unbound.InitSDK();
        // Compared before the load and show, so what those two may log is not part of the check.
        EXPECT_EQ(Logged(log, LogLevel::ERROR), std::vector<std::string>{"[XMADMgr] init sdk fail."});
        unbound.ADLoad("", false);
        EXPECT_FALSE(unbound.ADShow());
        EXPECT_TRUE(CallsMade().empty());
    }
}

class XMSimulatedNetworkTest : public XMSceneTest {
protected:
    XMSimulatedNetworkTest() {
        // From here on callbacks come from the simulated network as time is stepped, with no Send
        // from the test.
        engine::android::SimulatedAdNetworks::Install(Side(), {.outcome = engine::android::AdOutcome::COMPLETE});
    }

    static std::vector<std::string> Reports(const engine::LogCapture& log) {
        std::vector<std::string> reports;
        for (const engine::LogEntry& entry : log.Entries()) {
            // Keeps the reports and drops the managers' own log lines, which these tests do not
            // compare.
            if (entry.message.starts_with("[report] ")) reports.push_back(entry.message);
        }
        return reports;
    }
};

TEST_F(XMSimulatedNetworkTest, ABannerOrNativeLoadShowsTheAdOnceLoaded) {
    using engine::android::AdEvent;
    // A script that shows the ad and then sends nothing more, so the banner's reports end at
    // OnADShow.
    engine::android::AdScript staysUp;
    staysUp.show.events = {{AdEvent::SHOWN, 0.0f}};
    // The lookup depends on the Install done in the fixture's constructor.
    engine::android::SimulatedAdNetwork& network = *engine::android::SimulatedAdNetworks::Of(Side(), XM_CLASS);
    network.SetScript("banner", staysUp);
    for (const NetworkManager& manager : {BANNER, NATIVE}) {
        SCOPED_TRACE(manager.name);
        IADManager& bound = Bound(manager);
        engine::LogCapture log;
        bound.ADLoad("", false);
        EXPECT_TRUE(Reports(log).empty()) << "nothing arrives in the frame of the call";
        Step(60);
        // OnADShow arrives although the test never calls ADShow: loading is enough for these two.
        EXPECT_EQ(Reports(log), (std::vector<std::string>{test::Report("OnADLoadOk", manager.type, ""),
                                                          test::Report("OnADShow", manager.type, "")}));
    }
}

TEST_F(XMSimulatedNetworkTest, AVideoLoadsIsReadyAndPlaysThroughTheFacade) {
    IADManager& video = Bound(VIDEO);
    video.ADLoad("", false);
    // The load has been asked for, but its answer comes only with the steps that follow.
    EXPECT_FALSE(video.HasCached());
    Step(60);
    ASSERT_TRUE(video.HasCached());
    // Opened after the load, so OnADLoadOk is not among the reports compared below.
    engine::LogCapture log;
    EXPECT_TRUE(video.ADShow());
    Step(120);
    // The COMPLETE outcome gives the completion before the close; a close alone would mean an ad
    // not watched to its end.
    EXPECT_EQ(Reports(log),
              (std::vector<std::string>{test::Report("OnADShow", 1302, ""), test::Report("OnADComplete", 1302, ""),
                                        test::Report("OnADClose", 1302, "ADVIDEO_CLOSE")}));
    EXPECT_FALSE(video.HasCached()) << "the shown ad is used up";
}

}  // namespace
