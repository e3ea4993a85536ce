/*
 * Checks how an event keeps, calls and drops its subscribers, including when the list changes or a
 * subscriber throws in the middle of a raise. Subscribers are plain lambdas removed by token, or
 * are tied to an owner, in which case they are skipped once that owner is destroyed. A plain raise
 * passes an exception on to the caller; a guarded one logs it and carries on.
 */
#include "engine/core/event.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/engine_fixture.h"

namespace {

using ::testing::ElementsAre;

// A real component, so that the event can follow its lifetime as an owner.
class Listener : public engine::Component {
public:
    std::vector<int> heard;
    void Hear(int value) { heard.push_back(value); }
};

using EventTest = test::EngineTest;

TEST_F(EventTest, CallsSubscribersInOrderAndRemovesByTokenAndByOwnerAndMember) {
    engine::Event<int> event;
    std::vector<std::string> calls;
    engine::EventToken first = event.Add([&](int v) { calls.push_back("first " + std::to_string(v)); });
    Listener& listener = Create().AddComponent<Listener>();
    event.Add(listener, &Listener::Hear);
    event.Add([&](int v) { calls.push_back("last " + std::to_string(v)); });
    event.Raise(1);
    event.Remove(first);
    // No token was kept for this subscriber; the owner and member together identify it.
    event.Remove(listener, &Listener::Hear);
    event.Raise(2);
    EXPECT_THAT(calls, ElementsAre("first 1", "last 1", "last 2"));
    EXPECT_THAT(listener.heard, ElementsAre(1));
}

TEST_F(EventTest, SubscribersMayRemoveThemselvesAndOthersDuringARaise) {
    engine::Event<> event;
    std::vector<std::string> calls;
    // Both tokens are declared ahead and captured by reference, because Add returns a token only
    // after its lambda has been built.
    engine::EventToken self;
    engine::EventToken other;
    self = event.Add([&] {
        calls.push_back("self");
        event.Remove(self);
        event.Remove(other);
        event.Add([&] { calls.push_back("added during raise"); });
    });
    other = event.Add([&] { calls.push_back("other"); });
    // In the first raise only "self" is called: it removes "other" before its turn, and what it
    // adds must wait. The second raise then calls just the added one.
    event.Raise();
    event.Raise();
    EXPECT_THAT(calls, ElementsAre("self", "added during raise"));
    EXPECT_EQ(event.Count(), 1u);
}

TEST_F(EventTest, SubscribersWhoseOwnerIsDestroyedAreSkipped) {
    engine::Event<int> event;
    Listener& listener = Create().AddComponent<Listener>();
    int ownedCalls = 0;
    event.Add(listener, &Listener::Hear);
    // Counts in a local variable, because the listener's own list cannot be read once the listener
    // is destroyed.
    event.Add(listener, [&](int) { ++ownedCalls; });
    engine::DestroyImmediate(listener.GetSceneObject());
    event.Raise(3);
    EXPECT_EQ(ownedCalls, 0);
}

TEST_F(EventTest, AThrowingSubscriberLeavesTheEventUsable) {
    engine::Event<> event;
    int calls = 0;
    engine::EventToken thrower = event.Add([] { throw std::runtime_error("bad subscriber"); });
    event.Add([&] { ++calls; });
    EXPECT_THROW(event.Raise(), std::runtime_error);
    event.Remove(thrower);
    event.Raise();
    // The first raise ended at the thrower and never reached the counter, so the single call comes
    // from the second raise.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(event.Count(), 1u);
}

TEST_F(EventTest, AGuardedRaiseLogsAThrowingSubscriberAndCallsTheRest) {
    engine::Event<int> event;
    std::vector<int> heard;
    event.Add([&](int v) { heard.push_back(v); });
    event.Add([](int) { throw std::runtime_error("bad subscriber"); });
    event.Add([&](int v) { heard.push_back(v * 10); });
    engine::LogCapture log;
    EXPECT_NO_THROW(event.RaiseGuarded("Ads", "a subscriber of OnADComplete", 4));
    EXPECT_THAT(heard, ElementsAre(4, 40));
    EXPECT_TRUE(log.Contains("Ads: a subscriber of OnADComplete failed: bad subscriber", engine::LogLevel::ERROR));
    EXPECT_EQ(event.Count(), 3u) << "the thrower stays subscribed";
}

}  // namespace
