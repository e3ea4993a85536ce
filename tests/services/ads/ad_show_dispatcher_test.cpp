/*
 * Checks ADShowDispatcher, which turns a request for an ad kind into calls on one network manager.
 * ShowAD tests the kind's interval, walks the configured list of network codes, drives the manager
 * of the chosen code and keeps the caller's callbacks for that ad type. Later the facade's events,
 * sent here with the Trigger methods, run those callbacks. The tests therefore set the
 * configuration and the fakes' answers first, then request, then trigger, and compare
 * fake::journal and the callbacks heard. A type that is on screen must be closed before it can be
 * shown again, so many tests end a show with TriggerADClose.
 */
#include "services/ads/ad_show_dispatcher.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/framework/client_static_config.h"
#include "core/framework/prefs_store.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/io/player_prefs.h"
#include "services/ads/ad_manager_registry.h"
#include "tests/services/ads/fake_ad_managers.h"
#include "tests/support/scripted_random.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// Integer draws from a script, with the bounds each draw was asked for.
class RecordingRandom final : public test::ScriptedRandom {
public:
    // One pair for each integer draw, in call order, so a test can check the range asked for as
    // well as the number of draws.
    std::vector<std::pair<int, int>> bounds;
    using ScriptedRandom::Range;
    // The using declaration above is needed because this override would otherwise hide the other
    // overloads of the base. The upper bound is exclusive, so the call for 1 and 10,000,000 stands
    // for ids up to 9,999,999.
    int Range(int min, int max) override {
        bounds.emplace_back(min, max);
        return ScriptedRandom::Range(min, max);
    }
};

// The dispatcher is first used when the facade starts, in the fixture's first frame: the interval clock reads 0.
class ADShowDispatcherTest : public fake::AdsTest {
protected:
    ADShowDispatcherTest() {
        auto random = std::make_unique<RecordingRandom>();
        // User ids for two loads, used in this order; a test that loads more often refills the
        // script.
        random->integers = {4242, 4343};
        engine.SetRandom(std::move(random));
    }

    ClientStaticConfig& Config() { return ClientStaticConfig::Instance(); }
    // The cast holds because the constructor installs a RecordingRandom, which the engine owns
    // from then on.
    RecordingRandom& Random() { return static_cast<RecordingRandom&>(engine.GetRandom()); }
    // Gives access to the switches of the fake behind a type. The type has to be in the registry
    // in use, since the result of Find is used directly; ADSDKType::None must not be passed. A
    // manager that is not a fake makes the reference cast throw.
    fake::Answers& Answers(ADSDKType type) {
        return dynamic_cast<fake::Answers&>(*ADManagerRegistry::InUse().Find(type)->instance());
    }
    /// Steps one frame to a quarter second past `second` of real time.
    void At(int second) { Step(1, static_cast<float>(second) + 0.25f - engine::Time::realtimeSinceStartup()); }
    /// The journal since the last look.
    std::vector<std::string> Calls() { return std::exchange(fake::journal, {}); }
    int WatchedRewards() { return engine::PlayerPrefs::GetInt(PrefsStore::WATCH_REWARD_PROGRESS); }
    /// The facade set up with the fakes the walks load through, their first loads forgotten.
    void RegisterNetworks() {
        // An unmarked code loads through the facade, which passes no load to a type it has not
        // registered. A test that expects such an ADLoad line has to call this first; walks that
        // only show can do without it.
        Ads().InitSDK(R"({"KSRewardADMgr": {}, "OppoRewardADMgr": {}, "GDTRewardADMgr": {}, "GDTInterADMgr": {}})");
        Calls();
    }
    /// Kind 3 shows through KS at once.
    void RewardThroughKS() { Config().OrderADReward = {"KS"}; }
};

TEST_F(ADShowDispatcherTest, KindsWithoutAWalkShowNothingAndTestADOpensEveryGateWithoutStartingAnInterval) {
    engine::LogCapture log;
    EXPECT_FALSE(ADShowDispatcher::ShowAD(0, [] {}));
    EXPECT_TRUE(log.Contains("ShowAD  type:0", engine::LogLevel::INFO));
    // TestAD lets the kinds with an interval show right after start, when their clocks still read
    // 0. It does not give kinds 5 and 7 a walk.
    Config().TestAD = 1;
    EXPECT_FALSE(ADShowDispatcher::ShowAD(5));
    EXPECT_FALSE(ADShowDispatcher::ShowAD(7));
    Config().OrderADBanner = {"XMI"};
    Config().OrderADFullScreen = {"KS"};
    Config().OrderADInterstitial = {"GDT"};
    Config().OrderADNative = {"XMI"};
    Answers(ADSDKType::GDTInter).cached = true;
    for (int kind : {1, 2, 4, 6})
        EXPECT_TRUE(ADShowDispatcher::ShowAD(kind)) << kind << " is shown at once";
    EXPECT_THAT(Calls(), ElementsAre("XMBannerADMgr ADLoad  fresh", "KSFullScreenADMgr ADShow",
                                     "GDTInterADMgr HasCached", "GDTInterADMgr ADShow", "XMNativeADMgr ADLoad  fresh"));
    // Ends the interstitial still on screen. Otherwise the request for kind 4 below would be
    // refused for that reason and say nothing about the interval.
    Ads().TriggerADClose(ADSDKType::GDTInter, "");
    Config().TestAD = 0;
    At(60);
    EXPECT_TRUE(ADShowDispatcher::ShowAD(4)) << "the shows under TestAD started no interval";
}

TEST_F(ADShowDispatcherTest, AnIntervalCountsWholeSecondsFromTheLastShow) {
    struct Case {
        int kind;
        int ClientStaticConfig::*interval;
        std::vector<std::string> ClientStaticConfig::*order;
        const char* code;
        ADSDKType type;
    };
    // Each row names its settings by member pointer, so one loop can write the interval and the
    // order list of any kind.
    const Case cases[] = {
        {2, &ClientStaticConfig::MetaFullScreenADInterval, &ClientStaticConfig::OrderADFullScreen, "GDT",
         ADSDKType::GDTInter},
        {4, &ClientStaticConfig::MetaInterADInterval, &ClientStaticConfig::OrderADInterstitial, "GDT",
         ADSDKType::GDTInter},
        {6, &ClientStaticConfig::MetaNativeADInterval, &ClientStaticConfig::OrderADNative, "XMI", ADSDKType::XMNative},
    };
    Answers(ADSDKType::GDTInter).cached = true;
    int start = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // Forgets the clock, so the CanShowAdKind call below is again the first use and sets the
        // start of the count for this case.
        ADShowDispatcher::Reset();
        At(start);
        EXPECT_FALSE(ADShowDispatcher::CanShowAdKind(c.kind)) << "the clock starts at the first use";
        Config().*c.interval = 60;
        Config().*c.order = {c.code};
        std::vector<bool> shown;
        // With an interval of 60, 59 is too early and 60 shows. The next wait counts from that
        // show, so 119 is only 59 seconds later and 120 shows again. At adds a quarter second to
        // both ends, so no result hangs on rounding.
        for (int second : {59, 60, 119, 120}) {
            At(start + second);
            shown.push_back(ADShowDispatcher::ShowAD(c.kind));
            // Frees the type after each request, so that a refusal can come only from the
            // interval.
            Ads().TriggerADClose(c.type, "");
        }
        EXPECT_THAT(shown, ElementsAre(false, true, false, true));
        // The last request was at second 120 of this case. Real time only moves forward, so the
        // next case must start later than that.
        start += 200;
    }
}

TEST_F(ADShowDispatcherTest, APassThatOnlyRequestsALoadStartsNoInterval) {
    RegisterNetworks();
    Config().OrderADFullScreen = {"GDT"};
    At(60);
    EXPECT_FALSE(ADShowDispatcher::ShowAD(2));
    // One second after a pass that only loaded, the walk must reach the manager again. Had the
    // first pass started the interval, the journal would hold no second pair.
    At(61);
    EXPECT_FALSE(ADShowDispatcher::ShowAD(2));
    EXPECT_THAT(Calls(), ElementsAre("GDTInterADMgr HasCached", "GDTInterADMgr ADLoad 4242 fresh",
                                     "GDTInterADMgr HasCached", "GDTInterADMgr ADLoad 4343 fresh"));
    Answers(ADSDKType::GDTInter).cached = true;
    At(62);
    EXPECT_TRUE(ADShowDispatcher::ShowAD(2));
    // With the ad closed, the refusal at 63 must come from the interval, and it comes before a
    // manager is asked.
    Ads().TriggerADClose(ADSDKType::GDTInter, "");
    Calls();
    At(63);
    EXPECT_FALSE(ADShowDispatcher::ShowAD(2));
    EXPECT_THAT(Calls(), IsEmpty()) << "the show started the interval";
}

TEST_F(ADShowDispatcherTest, TheFirstKnownCodeEndsTheWalkAndUnknownOrUnbuiltCodesAreSkippedWithOneWarning) {
    RegisterNetworks();
    // The walk skips Nope as unknown and CSJ as not built, then stops at GDT. GDT has nothing
    // cached and only loads, yet KS behind it is not tried, although it could show at once.
    Config().OrderADReward = {"Nope", "CSJ", "GDT", "KS"};
    engine::LogCapture log;
    EXPECT_FALSE(ADShowDispatcher::ShowAD(3));
    // The second request passes the same two bad codes and must not repeat their warnings.
    EXPECT_FALSE(ADShowDispatcher::ShowAD(3));
    EXPECT_THAT(Calls(), ElementsAre("GDTRewardADMgr HasCached", "GDTRewardADMgr ADLoad 4242 fresh",
                                     "GDTRewardADMgr HasCached", "GDTRewardADMgr ADLoad 4343 fresh"));
    EXPECT_THAT(Random().bounds, ElementsAre(std::pair{1, 10'000'000}, std::pair{1, 10'000'000}))
        << "a user id from 1 to 9,999,999";
    int unknown = 0;
    int unbuilt = 0;
    for (const engine::LogEntry& entry : log.Entries()) {
        unknown += entry.message.find("ad kind 3 knows no network code \"Nope\"") != std::string::npos;
        unbuilt += entry.message.find("names CSJRewardADMgr, which is not built") != std::string::npos;
    }
    EXPECT_EQ(unknown, 1);
    EXPECT_EQ(unbuilt, 1);
}

TEST_F(ADShowDispatcherTest, TheChosenCodesMarkDecidesHowItsManagerIsDriven) {
    RegisterNetworks();
    // Opens the interval gates, so that neighbouring cases of one kind do not block each other.
    Config().TestAD = 1;
    struct Case {
        const char* name;
        int kind;
        std::vector<std::string> order;
        ADSDKType type;
        bool cached;
        bool showAnswer;
        bool result;
        std::vector<std::string> calls;
    };
    // An unmarked code asks the cache, then shows, or loads with a drawn user id. An (e) code does
    // the same with an empty id. A (k) code shows without asking the cache and returns the answer
    // of the show. An (x) code only calls ADLoad with an empty id and returns true, even in the
    // native row, where the show would answer false.
    const Case cases[] = {
        {"unmarked, nothing cached",
         3,
         {"GDT"},
         ADSDKType::GDTReward,
         false,
         true,
         false,
         {"GDTRewardADMgr HasCached", "GDTRewardADMgr ADLoad 4242 fresh"}},
        {"unmarked, a show that fails",
         3,
         {"GDT"},
         ADSDKType::GDTReward,
         true,
         false,
         false,
         {"GDTRewardADMgr HasCached", "GDTRewardADMgr ADShow"}},
        {"(e) loads with an empty user id",
         3,
         {"OPPO"},
         ADSDKType::OppoAdVideo,
         false,
         true,
         false,
         {"OppoRewardADMgr HasCached", "OppoRewardADMgr ADLoad  fresh"}},
        {"(k) shows at once", 3, {"KS"}, ADSDKType::KSReward, false, true, true, {"KSRewardADMgr ADShow"}},
        {"(k) answers as its show", 3, {"KS"}, ADSDKType::KSReward, false, false, false, {"KSRewardADMgr ADShow"}},
        {"(k) full-screen", 2, {"KS"}, ADSDKType::KSFullScreen, false, true, true, {"KSFullScreenADMgr ADShow"}},
        {"(x) banner", 1, {"XMI"}, ADSDKType::XMBanner, false, true, true, {"XMBannerADMgr ADLoad  fresh"}},
        {"(x) native", 6, {"XMI"}, ADSDKType::XMNative, false, false, true, {"XMNativeADMgr ADLoad  fresh"}},
        {"no code the kind knows", 2, {"OPPO", "DY"}, ADSDKType::None, false, true, false, {}},
        {"an empty list", 4, {}, ADSDKType::None, false, true, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The list goes to all five kinds, because the walk reads only the one that belongs to
        // c.kind.
        Config().OrderADBanner = Config().OrderADFullScreen = Config().OrderADReward = Config().OrderADInterstitial =
            Config().OrderADNative = c.order;
        // The rows with None end without a chosen manager, so there is no fake to prepare.
        if (c.type != ADSDKType::None) {
            Answers(c.type).cached = c.cached;
            Answers(c.type).showAnswer = c.showAnswer;
        }
        // A load draws one id. Refilling the script for each row makes 4242 the expected id
        // wherever one is drawn.
        Random().integers = {4242};
        Calls();
        EXPECT_EQ(ADShowDispatcher::ShowAD(c.kind), c.result);
        EXPECT_EQ(Calls(), c.calls);
        // KSReward is used by two rows in a row; without the close, the second would find it still
        // on screen.
        Ads().TriggerADClose(c.type, "");
    }
}

TEST_F(ADShowDispatcherTest, ARewardRunsOnceForTheTypeThatShowedItAfterCountingTheWatchedAd) {
    RewardThroughKS();
    std::vector<std::string> heard;
    // The text is built when the reward runs, so "reward after 1" proves that the watched ad was
    // counted first.
    ASSERT_TRUE(
        ADShowDispatcher::ShowAD(3, [&] { heard.push_back("reward after " + std::to_string(WatchedRewards())); }));
    Ads().TriggerADComplete(ADSDKType::GDTReward, "");
    Ads().TriggerADComplete(ADSDKType::CSJFullscreen, "");
    EXPECT_THAT(heard, IsEmpty()) << "another type's completion neither runs nor drops it";
    Ads().TriggerADComplete(ADSDKType::KSReward, "");
    // The first completion used up the held reward, so this one must neither run it again nor
    // raise the count to 2.
    Ads().TriggerADComplete(ADSDKType::KSReward, "");
    EXPECT_THAT(heard, ElementsAre("reward after 1"));
    EXPECT_EQ(WatchedRewards(), 1) << "a completion without a reward held counts nothing";
}

TEST_F(ADShowDispatcherTest, ARequestWhileAnAdIsOnScreenKeepsThatAdsCallbacks) {
    RegisterNetworks();
    RewardThroughKS();
    Config().OrderADFullScreen = {"GDT"};
    // An interval of 0 opens the full-screen gate at once, so the request for kind 2 gets as far
    // as its manager and ends in a load.
    Config().MetaFullScreenADInterval = 0;
    std::vector<std::string> heard;
    ASSERT_TRUE(ADShowDispatcher::ShowAD(3, [&] { heard.push_back("first reward"); }));
    EXPECT_FALSE(ADShowDispatcher::ShowAD(3, [&] { heard.push_back("second reward"); }));
    // This request only starts a load. Its callback must be dropped, not stored over the one held
    // for the ad on screen.
    EXPECT_FALSE(ADShowDispatcher::ShowAD(2, [&] { heard.push_back("load-only reward"); }));
    EXPECT_THAT(Calls(),
                ElementsAre("KSRewardADMgr ADShow", "GDTInterADMgr HasCached", "GDTInterADMgr ADLoad 4242 fresh"))
        << "no second show through the type on screen";
    Ads().TriggerADComplete(ADSDKType::KSReward, "");
    EXPECT_THAT(heard, ElementsAre("first reward"));
}

TEST_F(ADShowDispatcherTest, ACompletionAfterTheCloseStillGrantsAndTheTypeIsFreeOnceClosed) {
    RewardThroughKS();
    std::vector<std::string> heard;
    ASSERT_TRUE(ADShowDispatcher::ShowAD(
        3, [&] { heard.push_back("reward"); }, [&] { heard.push_back("show"); }, [&] { heard.push_back("close"); }));
    Ads().TriggerADShow(ADSDKType::KSReward, "");
    Ads().TriggerADClose(ADSDKType::KSReward, "");
    // The second show and close find their callbacks already used. The reward is still held,
    // because a network may report completion after the close.
    Ads().TriggerADShow(ADSDKType::KSReward, "");
    Ads().TriggerADClose(ADSDKType::KSReward, "");
    Ads().TriggerADComplete(ADSDKType::KSReward, "");
    EXPECT_THAT(heard, ElementsAre("show", "close", "reward"));
    EXPECT_TRUE(ADShowDispatcher::ShowAD(3));
}

TEST_F(ADShowDispatcherTest, AnAdSilentTooLongEndsWithItsCloseAndNoReward) {
    RewardThroughKS();
    // Game time stands still, so the wait can end only if it is measured in real time.
    engine::Time::setTimeScale(0.0f);
    std::vector<std::string> heard;
    At(10);
    ASSERT_TRUE(ADShowDispatcher::ShowAD(
        3, [&] { heard.push_back("reward"); }, {}, [&] { heard.push_back("close"); }));
    // This report comes 40 s into the wait and moves the limit from 70 to 110. At 110 exactly 60 s
    // have passed, which is still allowed; at 111 the ad is ended.
    At(50);
    Ads().TriggerADShow(ADSDKType::KSReward, "");
    At(110);
    EXPECT_THAT(heard, IsEmpty()) << "a report restarts the wait";
    engine::LogCapture log;
    At(111);
    EXPECT_THAT(heard, ElementsAre("close"));
    EXPECT_TRUE(log.Contains("KSReward has reported nothing for 60 s", engine::LogLevel::WARNING));
    // Unlike a close reported by the network, the timeout drops the reward too, so a late
    // completion grants and counts nothing.
    Ads().TriggerADComplete(ADSDKType::KSReward, "");
    EXPECT_THAT(heard, ElementsAre("close"));
    EXPECT_EQ(WatchedRewards(), 0);
    Calls();
    EXPECT_TRUE(ADShowDispatcher::ShowAD(3)) << "the next request is free";
    EXPECT_THAT(Calls(), ElementsAre("KSRewardADMgr ADShow"));
}

TEST_F(ADShowDispatcherTest, TheCallbacksOfAnAdRunOnceEachAndOneThatThrowsIsLogged) {
    RewardThroughKS();
    std::vector<std::string> heard;
    // Copies the word into the callback, because the parameter is gone when the callback runs
    // later; heard is held by reference.
    auto note = [&](std::string what) { return [&heard, what] { heard.push_back(what); }; };
    ASSERT_TRUE(ADShowDispatcher::ShowAD(
        3, note("reward"), [] { throw std::runtime_error("bad page"); }, note("close"), note("skip"), note("click")));
    engine::LogCapture log;
    // The second round must add nothing. The exception in the show callback must not keep the
    // click and skip callbacks from running either.
    for (int twice = 0; twice < 2; ++twice) {
        Ads().TriggerADShow(ADSDKType::KSReward, "");
        Ads().TriggerADClicked(ADSDKType::KSReward, "");
        Ads().TriggerADSkiped(ADSDKType::KSReward, "");
    }
    Ads().TriggerADClose(ADSDKType::KSReward, "");
    // The order follows the events, not the order of the arguments. The reward is absent because
    // no completion was reported.
    EXPECT_THAT(heard, ElementsAre("click", "skip", "close"));
    EXPECT_TRUE(log.Contains("ADShowDispatcher: the show callback failed: bad page", engine::LogLevel::ERROR));
}

TEST_F(ADShowDispatcherTest, TheRewardOfANonRewardTypeIsDroppedUnrun) {
    Config().TestAD = 1;
    Config().OrderADInterstitial = {"GDT"};
    Answers(ADSDKType::GDTInter).cached = true;
    int rewards = 0;
    ASSERT_TRUE(ADShowDispatcher::ShowAD(4, [&] { ++rewards; }));
    // The type that showed the ad is an interstitial, so its completion discards the reward and
    // leaves the count of watched rewards at 0.
    Ads().TriggerADComplete(ADSDKType::GDTInter, "");
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(WatchedRewards(), 0);
}

TEST_F(ADShowDispatcherTest, AMetaBannersCloseArmsTheBannerGateUntilTheIntervalHasRunOut) {
    Config().OrderADBanner = {"M233"};
    Answers(ADSDKType::MetaAdBanner).cached = true;
    At(1);
    // Unlike the kinds whose interval counts from the start, a banner may show after one second:
    // its gate is open until a close arms it.
    ASSERT_TRUE(ADShowDispatcher::ShowAD(1));
    Ads().TriggerADClose(ADSDKType::GADBanner, "");
    EXPECT_TRUE(ADShowDispatcher::CanShowAdKind(1)) << "another banner's close does not arm it";
    Ads().TriggerADClose(ADSDKType::MetaAdBanner, "");
    // Counted from the close at second 1, 60 is 59 s later and refused; 61 is the full 60 s.
    At(60);
    EXPECT_FALSE(ADShowDispatcher::ShowAD(1));
    At(61);
    EXPECT_TRUE(ADShowDispatcher::ShowAD(1)) << "banners come back after the interval";
    EXPECT_TRUE(ADShowDispatcher::CanShowAdKind(1)) << "the banner shown disarmed the gate";
}

TEST_F(ADShowDispatcherTest, AdEventNamesFollowTheTypesFamily) {
    struct Case {
        ADSDKType type;
        const char* word;
        const char* name;
    };
    // A name consists of ev_, the family, the type and the word, for example
    // ev_ADInter_GDTInter_Show. The last three rows have no event name and give an empty string,
    // so the ending of a type's name does not decide: PVReward gives none while CSJReward does.
    const Case cases[] = {
        {ADSDKType::CSJReward, "Complete", "ev_ADReward_CSJReward_Complete"},
        {ADSDKType::GADBanner, "Request", "ev_ADBanner_GADBanner_Request"},
        {ADSDKType::GDTInter, "Show", "ev_ADInter_GDTInter_Show"},
        {ADSDKType::KSFullScreen, "LoadOk", "ev_ADFullScreen_KSFullScreen_LoadOk"},
        {ADSDKType::DYBanner, "Close", "ev_ADBanner_DYBanner_Close"},
        {ADSDKType::PVReward, "LoadOk", ""},
        {ADSDKType::ADUnionInter, "Request", ""},
        {ADSDKType::XMNative, "Request", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ADShowDispatcher::AdEventName(c.type, c.word), c.name) << ADSDKTypeName(c.type);
}

}  // namespace
