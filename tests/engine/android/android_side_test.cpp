/*
 * Checks the two services of the Android side: carrying messages to scene objects by name, and
 * ticking the simulations registered by class name. A sent message waits until the next Step,
 * which offers it to the receivers on the named object; these note what they got in journals.
 * Tests therefore send, step and only then compare. A message nobody takes ends as a warning, a
 * receiver that throws as an error, and neither keeps later messages from arriving.
 */
#include "engine/android/android_side.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/android/android_java_class.h"
#include "engine/android/simulated_activity.h"
#include "engine/core/log.h"
#include "tests/engine/android/android_fixture.h"

namespace {

using engine::android::MessageEntry;
using test::ReceivedMessage;

/// A manager-like receiver answering through a name → member table.
class TableReceiver final : public engine::Component, public engine::android::MessageReceiver {
public:
    explicit TableReceiver(std::vector<std::string>& journal) : m_journal(&journal) {}

    // Runs the member listed under the method's name. An unlisted name must come back as false, so
    // that the message is offered to the next receiver on the object or warned about.
    bool ReceiveMessage(std::string_view method, const std::string& text) override {
        return engine::android::Dispatch(*this, TABLE, method, text);
    }

    void OnLoadFail(const std::string& message) { m_journal->push_back("OnLoadFail:" + message); }
    void OnClose() { m_journal->push_back("OnClose"); }
    void Explode() { throw std::runtime_error("receiver broke"); }

private:
    // Members with a text parameter and members without one share the table. The size is written
    // out and has to be raised together with the rows.
    static constexpr std::array<MessageEntry<TableReceiver>, 3> TABLE{{
        {"OnLoadFail", &TableReceiver::OnLoadFail},
        {"OnClose", &TableReceiver::OnClose},
        {"Explode", &TableReceiver::Explode},
    }};

    std::vector<std::string>* m_journal;  // owned by the test, which outlives the receiver
};

/// Answers every message by sending another to "Mgr", as a manager calling its bridge again from a callback would.
class Relay final : public engine::Component, public engine::android::MessageReceiver {
public:
    bool ReceiveMessage(std::string_view, const std::string&) override {
        engine::android::AndroidSide::Get().SendMessage("Mgr", "Forwarded", "");
        // Says the message was taken; otherwise a warning would follow although it was acted on.
        return true;
    }
};

/// Counts its ticks and the real time they carried.
class TickCounter final : public engine::android::JavaClassSimulation {
public:
    engine::android::JavaValue CallStatic(std::string_view, const std::vector<engine::android::JavaValue>&) override {
        return {};
    }
    // Adds up the deltas, so a test can check the time carried as well as the number of calls.
    void Tick(float realDelta) override {
        ++ticks;
        seconds += realDelta;
    }

    int ticks = 0;
    float seconds = 0.0f;
};

using AndroidSideTest = test::AndroidTest;

TEST_F(AndroidSideTest, MessagesArriveAtTheStartOfTheNextFrameInSendOrder) {
    Receiver("Mgr");
    // Moves off the starting frame, so the expected number is measured from the frame of sending
    // rather than from zero.
    Step();
    const int64_t sentIn = engine.GetTime().frameCount;
    side.SendMessage("Mgr", "First", "a");
    side.SendMessage("Mgr", "Second", "");
    // Nothing may arrive inside SendMessage itself, so a sender is never called back in the middle
    // of its own work.
    EXPECT_TRUE(journal.empty());
    Step();
    const std::vector<ReceivedMessage> expected{{"Mgr", "First", "a", sentIn + 1}, {"Mgr", "Second", "", sentIn + 1}};
    EXPECT_EQ(journal, expected);
    // Another frame must not deliver the same messages again.
    Step();
    EXPECT_EQ(journal.size(), 2u);
}

TEST_F(AndroidSideTest, AMessageSentWhileDeliveringWaitsForTheFrameAfter) {
    Receiver("Mgr");
    Create("Relay").AddComponent<Relay>();
    side.SendMessage("Relay", "Forward", "");
    // The first step delivers "Forward", and the relay sends "Forwarded" during it; the second
    // step delivers that one. If it went out in the same frame, receivers that answer each other
    // could keep the frame from ending.
    Step();
    EXPECT_TRUE(journal.empty());
    Step();
    ASSERT_EQ(journal.size(), 1u);
    EXPECT_EQ(journal[0].method, "Forwarded");
}

TEST_F(AndroidSideTest, TheObjectIsFoundByExactNameInTheKeptSceneActiveOnesFirst) {
    std::vector<ReceivedMessage> inactiveJournal;
    // Created before the active twin, so a search that simply took the first match would pick this
    // one and fail the test.
    auto& inactiveTwin = Create("Twin");
    inactiveTwin.AddComponent<test::MessageRecorder>(inactiveJournal);
    inactiveTwin.SetActive(false);
    Receiver("Twin", true);
    // Its name only begins with the one addressed below, so a search by prefix would wrongly find
    // it.
    Receiver("CSJRewardADMgr2");
    auto& onlyInactive = Create("OnlyInactive");
    onlyInactive.AddComponent<test::MessageRecorder>(inactiveJournal);
    onlyInactive.SetActive(false);

    engine::LogCapture log;
    side.SendMessage("Twin", "Ping", "");
    side.SendMessage("CSJRewardADMgr", "TTADVideoClose", "");
    side.SendMessage("OnlyInactive", "Ping", "");
    Step();
    EXPECT_TRUE(log.Contains("for CSJRewardADMgr: there is no scene object", engine::LogLevel::WARNING));
    // The active twin got "Ping" although it lives in the kept scene. The inactive journal is
    // shared by two recorders, and its single entry comes from OnlyInactive: an inactive object is
    // used when no active one has the name.
    ASSERT_EQ(journal.size(), 1u);
    EXPECT_EQ(journal[0].object, "Twin");
    ASSERT_EQ(inactiveJournal.size(), 1u);
    EXPECT_EQ(inactiveJournal[0].object, "OnlyInactive");
}

TEST_F(AndroidSideTest, AReceiverTableRunsMembersWithAndWithoutTheText) {
    std::vector<std::string> calls;
    Create("Banner").AddComponent<TableReceiver>(calls);
    side.SendMessage("Banner", "OnLoadFail", "no fill (code 20001)");
    // OnClose has no parameter, so the text is dropped and the call still runs.
    side.SendMessage("Banner", "OnClose", "ignored");
    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"OnLoadFail:no fill (code 20001)", "OnClose"}));
}

TEST_F(AndroidSideTest, AMessageNobodyTakesIsWarnedAboutWithObjectAndMethod) {
    std::vector<std::string> calls;
    Create("Banner").AddComponent<TableReceiver>(calls);
    Create("Plain");
    engine::LogCapture log;
    // Three different reasons to stay untaken: a method missing from the table, an object without
    // a receiver, and no object at all. Each gives one warning naming method and object.
    side.SendMessage("Banner", "OnUnknown", "");
    side.SendMessage("Plain", "OnClose", "");
    side.SendMessage("Nowhere", "OnClose", "");
    Step();
    EXPECT_TRUE(calls.empty());
    ASSERT_EQ(log.Count(engine::LogLevel::WARNING), 3);
    EXPECT_TRUE(log.Contains("Android message OnUnknown for Banner", engine::LogLevel::WARNING));
    EXPECT_TRUE(log.Contains("Android message OnClose for Plain", engine::LogLevel::WARNING));
    EXPECT_TRUE(log.Contains("Android message OnClose for Nowhere", engine::LogLevel::WARNING));
}

TEST_F(AndroidSideTest, AReceiverLaterOnTheObjectGetsWhatTheFirstDoesNotKnow) {
    std::vector<std::string> calls;
    auto& object = Create("Mgr");
    // The order of adding matters. The recorder takes whatever it is offered, so in first place it
    // would leave nothing for the table.
    object.AddComponent<TableReceiver>(calls);
    object.AddComponent<test::MessageRecorder>(journal);
    side.SendMessage("Mgr", "OnClose", "");
    side.SendMessage("Mgr", "OnOther", "x");
    Step();
    EXPECT_EQ(calls, std::vector<std::string>{"OnClose"});
    EXPECT_EQ(Methods(), std::vector<std::string>{"OnOther"});
}

TEST_F(AndroidSideTest, AThrowingReceiverIsLoggedAndTheNextMessageStillArrives) {
    std::vector<std::string> calls;
    Create("Mgr").AddComponent<TableReceiver>(calls);
    engine::LogCapture log;
    side.SendMessage("Mgr", "Explode", "");
    side.SendMessage("Mgr", "OnClose", "");
    Step();
    EXPECT_TRUE(log.Contains("Mgr", engine::LogLevel::ERROR));
    EXPECT_TRUE(log.Contains("receiver broke", engine::LogLevel::ERROR));
    // A message whose receiver threw counts as an error and must not be reported as untaken too.
    EXPECT_EQ(log.Count(engine::LogLevel::WARNING), 0);
    EXPECT_EQ(calls, std::vector<std::string>{"OnClose"});
}

TEST_F(AndroidSideTest, SimulationsTickOnRealTimeEvenWhenTheGameStandsStill) {
    auto counter = std::make_shared<TickCounter>();
    side.Register("com.example.Clock", counter);
    // Stops game time. Three steps of 0.25 s must still add up to 0.75 s of real time.
    engine::Time::setTimeScale(0.0f);
    Step(3, 0.25f);
    EXPECT_EQ(counter->ticks, 3);
    EXPECT_FLOAT_EQ(counter->seconds, 0.75f);
}

TEST_F(AndroidSideTest, RegisteringAClassAgainReplacesItsSimulation) {
    auto first = std::make_shared<TickCounter>();
    auto second = std::make_shared<TickCounter>();
    side.Register("com.example.Clock", first);
    side.Register("com.example.Clock", second);
    // Find hands out the registered simulation itself, so comparing addresses shows which of the
    // two is in place; an unknown name gives null.
    EXPECT_EQ(side.Find("com.example.Clock"), second.get());
    EXPECT_EQ(side.Find("com.example.Other"), nullptr);
    Step();
    EXPECT_EQ(first->ticks, 0);
    EXPECT_EQ(second->ticks, 1);
}

TEST_F(AndroidSideTest, RegisteringNothingTakesTheClassAwayAndNothingIsTickedInItsPlace) {
    auto counter = std::make_shared<TickCounter>();
    side.Register("com.example.Clock", counter);
    // Registering null removes the entry instead of storing a null that the next step would try to
    // tick. For a name that was never registered it changes nothing.
    side.Register("com.example.Clock", nullptr);
    side.Register("com.example.Never", nullptr);
    EXPECT_EQ(side.Find("com.example.Clock"), nullptr);
    EXPECT_EQ(side.Find("com.example.Never"), nullptr);
    Step();
    EXPECT_EQ(counter->ticks, 0);
}

TEST_F(AndroidSideTest, TheActivitysClassStartsWithTheSimulatedActivityBehindIt) {
    // Holds before the test has registered anything, so the activity's class can be called from
    // the start.
    EXPECT_NE(engine::android::SimulatedActivity::Of(side), nullptr);
    EXPECT_EQ(engine::android::CurrentActivity()->javaClass, engine::android::AndroidSide::ACTIVITY_CLASS);
}

}  // namespace
