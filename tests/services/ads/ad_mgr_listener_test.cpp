/*
 * Drives ADMgrListener through whole frames beside an ADMgr facade. Events triggered on the facade
 * must come out as log lines, while the reward queue and the pending callback are advanced by Step
 * with a chosen length in seconds. The listener subscribes when it starts, so the facade must
 * exist by then and a frame must pass before an event is triggered. The timing tests set the time
 * scale to 0, which shows that both waits run on real time.
 */
#include "services/ads/ad_mgr_listener.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "services/ads/ad_mgr.h"
#include "tests/support/engine_fixture.h"

namespace {

using ::testing::ElementsAre;

class ADMgrListenerTest : public test::EngineTest {
protected:
    ADMgr& Ads() { return *ADMgr::Instance(); }
    ADMgrListener& Listener() { return *ADMgrListener::Instance(); }

    // The facade is created first and the frame comes last: components start in that step, and a
    // listener that starts without a facade stays unsubscribed.
    void StartBoth() {
        Create("ADMgr").AddComponent<ADMgr>();
        Create("ADMgrListener").AddComponent<ADMgrListener>();
        Step();
    }
};

TEST_F(ADMgrListenerTest, EachEventIsLoggedWithItsTypeAndMessage) {
    StartBoth();
    using Trigger = void (ADMgr::*)(ADSDKType, const std::string&);
    struct Case {
        Trigger trigger;
        ADSDKType type;
        std::string line;
    };
    // The last row casts a number that has no enumerator name, and the line must then carry the
    // digits, 4242, in place of a name.
    const Case cases[] = {
        {&ADMgr::TriggerADLoadOk, ADSDKType::CSJReward, "OnADLoadOk:CSJReward Msg:m"},
        {&ADMgr::TriggerADLoadFail, ADSDKType::GDTInter, "OnADLoadFail:GDTInter Msg:m"},
        {&ADMgr::TriggerADShow, ADSDKType::DYBanner, "OnADShow:DYBanner Msg:m"},
        {&ADMgr::TriggerADClose, ADSDKType::WXReward, "OnADClose:WXReward Msg:m"},
        {&ADMgr::TriggerADComplete, ADSDKType::KSReward, "OnADComplete:KSReward Msg:m"},
        {&ADMgr::TriggerADClicked, ADSDKType::XMNative, "OnADClicked:XMNative Msg:m"},
        {&ADMgr::TriggerADSkiped, static_cast<ADSDKType>(4242), "OnADSkiped:4242 Msg:m"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // A new capture for each case keeps the count at exactly one line per event.
        engine::LogCapture log;
        (Ads().*c.trigger)(c.type, "m");
        ASSERT_EQ(log.Entries().size(), 1u);
        EXPECT_EQ(log.Entries()[0].message, c.line);
        EXPECT_EQ(log.Entries()[0].level, engine::LogLevel::INFO);
    }
}

TEST_F(ADMgrListenerTest, AListenerHearsOnlyAFacadeThatWasThereWhenItStartedAndUntilItIsDestroyed) {
    Create("ADMgrListener").AddComponent<ADMgrListener>();
    Step();
    ADMgr& ads = Create("ADMgr").AddComponent<ADMgr>();
    Step();
    {
        engine::LogCapture log;
        ads.TriggerADShow(ADSDKType::CSJReward, "m");
        EXPECT_FALSE(log.Contains("OnADShow:")) << "started before the facade: never subscribed";
    }
    // The unsubscribed listener is removed first, so the line expected below can come only from
    // the second one.
    engine::DestroyImmediate(Listener().GetSceneObject());
    engine::SceneObject& second = Create("ADMgrListener");
    second.AddComponent<ADMgrListener>();
    Step();
    {
        engine::LogCapture log;
        ads.TriggerADShow(ADSDKType::CSJReward, "m");
        EXPECT_TRUE(log.Contains("OnADShow:CSJReward Msg:m"));
    }
    engine::DestroyImmediate(second);
    engine::LogCapture log;
    ads.TriggerADShow(ADSDKType::CSJReward, "m");
    EXPECT_FALSE(log.Contains("OnADShow:")) << "a destroyed listener unsubscribed";
    EXPECT_EQ(ads.OnADShow.Count(), 1u) << "only the dispatcher's handler is left";
}

// Each step is a frame of the given real seconds; the game's time scale is 0 throughout, as while paused.
TEST_F(ADMgrListenerTest, TheRewardQueueDrainsOneEntryPerFrameAfterMoreThanSevenTenthsOfASecond) {
    StartBoth();
    engine::Time::setTimeScale(0.0f);
    ADMgrListener& listener = Listener();
    listener.RequestReward(ADSDKType::CSJReward);
    Step(1, 0.5f);
    listener.RequestReward(ADSDKType::DYReward);
    listener.RequestReward(ADSDKType::WXReward);
    std::vector<size_t> sizes;
    // The steps are sums of powers of two, so the totals 0.625 and 0.75 are exact in a float and
    // fall clearly on either side of the limit. The last 3 s step runs on an empty queue and must
    // leave it at 0.
    for (float delta : {0.125f, 0.125f, 0.625f, 0.125f, 3.0f, 3.0f}) {
        Step(1, delta);
        sizes.push_back(listener.rewardQueue.size());
    }
    // 0.625 s after the first entry: kept; 0.75 s: the first goes (a later entry did not move the clock);
    // 0.625 s after that: kept, 0.75 s: the next; a long frame takes one entry only.
    EXPECT_THAT(sizes, ElementsAre(3u, 2u, 2u, 1u, 0u, 0u));
}

TEST_F(ADMgrListenerTest, APendingCallbackIsAnsweredFalseOnceJustOverASecondAfterItsLastRegistration) {
    StartBoth();
    engine::Time::setTimeScale(0.0f);
    std::vector<std::string> answers;
    Listener().Register([&](bool ok) { answers.push_back(ok ? "first true" : "first false"); });
    Step(1, 0.5f);
    // There is one pending slot: this registration replaces the first callback, which is never
    // answered, and starts the wait again. The first would have been due after the next step, at
    // 1.5 s, but the second has then waited exactly 1 s, which is not yet enough.
    Listener().Register([&](bool ok) { answers.push_back(ok ? "second true" : "second false"); });
    Step(1, 1.0f);
    EXPECT_TRUE(answers.empty()) << "exactly 1 s after the second registration";
    Step(1, 0.125f);
    // Three more seconds would reveal a callback that stays in place after its answer.
    Step(3, 1.0f);
    EXPECT_THAT(answers, ElementsAre("second false"));
}

TEST_F(ADMgrListenerTest, ACallbackClearedInTimeIsNeverCalledAndOneMayRegisterTheNext) {
    StartBoth();
    int cleared = 0;
    Listener().Register([&](bool) { ++cleared; });
    Step(1, 0.5f);
    Listener().Clear();
    // Two more seconds take the total well past the limit, so a callback that had survived Clear
    // would have been answered by now.
    Step(2, 1.0f);
    EXPECT_EQ(cleared, 0);

    std::vector<bool> chain;
    // The answer registers its successor while it is still running. A listener that emptied its
    // slot after the call instead of before it would wipe that successor, and the chain would stop
    // at one entry.
    Listener().Register([&](bool ok) {
        chain.push_back(ok);
        Listener().Register([&](bool next) { chain.push_back(next); });
    });
    // One step of 1.5 s is enough for one answer. The successor's wait begins at its own
    // registration, so it needs the second step.
    Step(1, 1.5f);
    EXPECT_THAT(chain, ElementsAre(false)) << "the one registered from the answer is still pending";
    Step(1, 1.5f);
    EXPECT_THAT(chain, ElementsAre(false, false));
}

}  // namespace
