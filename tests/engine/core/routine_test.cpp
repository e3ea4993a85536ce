/*
 * Steps an engine frame by frame and compares what routines wrote into a component's journal with
 * the order expected. The coroutines of Runner wait on different things and write an entry when
 * they go on, so the journal shows both whether and when they resumed. A test starts routines,
 * steps some frames and then reads the journal. Stopping, disabling, exceptions and delayed calls
 * are covered in the same way.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "tests/support/engine_fixture.h"

namespace {

using ::testing::ElementsAre;

/// A component whose routines write into a journal.
class Runner : public engine::Component {
public:
    std::vector<std::string> journal;

    engine::Routine Seconds(float seconds) {
        journal.push_back("begin");
        co_await engine::WaitForSeconds{seconds};
        journal.push_back("after seconds");
    }
    engine::Routine Realtime(float seconds) {
        co_await engine::WaitForSecondsRealtime{seconds};
        journal.push_back("after realtime");
    }
    engine::Routine Frames(int frames) {
        for (int i = 0; i < frames; ++i) {
            co_await engine::NextFrame{};
            // Writes the engine's frame number and not the loop index, so a resumption in the
            // wrong frame shows in the journal.
            journal.push_back("frame " + std::to_string(engine::Time::frameCount()));
        }
    }
    engine::Routine EndOfFrame() {
        co_await engine::WaitForEndOfFrame{};
        journal.push_back("end of frame");
    }
    // The flag is held by reference so that a later change by the caller is seen; the caller's
    // variable must therefore outlive the wait.
    engine::Routine Until(const bool& flag) {
        co_await engine::WaitUntil{[&flag] { return flag; }};
        journal.push_back("until");
    }
    engine::Routine Child() {
        journal.push_back("child begin");
        co_await engine::NextFrame{};
        journal.push_back("child end");
    }
    engine::Routine Parent() {
        journal.push_back("parent begin");
        // The parent stays suspended here until the child has finished, so "parent end" can only
        // follow "child end".
        co_await Child();
        journal.push_back("parent end");
    }
    engine::Routine Throws() {
        co_await engine::NextFrame{};
        throw std::runtime_error("routine broke");
    }
};

class RoutineTest : public test::EngineTest {
protected:
    // The fixture is built anew for each test, so every test begins with an empty journal.
    Runner& runner = Create("runner").AddComponent<Runner>();
};

TEST_F(RoutineTest, RunsItsFirstPartAtOnceAndResumesAfterItsWait) {
    runner.StartRoutine(runner.Seconds(0.1f));
    EXPECT_THAT(runner.journal, ElementsAre("begin"));
    Step(5);  // 5/60 s < 0.1 s
    EXPECT_THAT(runner.journal, ElementsAre("begin"));
    // Seven frames make 7/60 s, about 0.117 s, which is past the 0.1 s asked for.
    Step(2);
    EXPECT_THAT(runner.journal, ElementsAre("begin", "after seconds"));
}

TEST_F(RoutineTest, ScaledWaitsStandStillAtTimeScaleZeroButRealtimeWaitsGoOn) {
    runner.StartRoutine(runner.Seconds(0.05f));
    runner.StartRoutine(runner.Realtime(0.05f));
    engine::Time::setTimeScale(0.0f);
    // Ten frames outlast the realtime wait of 0.05 s, while the scaled clock does not advance at
    // all.
    Step(10);
    EXPECT_THAT(runner.journal, ElementsAre("begin", "after realtime"));
    engine::Time::setTimeScale(1.0f);
    // The scaled wait still has its full 0.05 s to go, and four frames give it 4/60 s, about 0.067
    // s.
    Step(4);
    EXPECT_THAT(runner.journal, ElementsAre("begin", "after realtime", "after seconds"));
}

TEST_F(RoutineTest, NextFrameResumesOncePerFrameNeverInTheFrameItWasEntered) {
    runner.StartRoutine(runner.Frames(2));
    // The third step adds nothing, since both waits of the loop were used up in frames 1 and 2.
    Step(3);
    EXPECT_THAT(runner.journal, ElementsAre("frame 1", "frame 2"));
}

TEST_F(RoutineTest, WaitUntilResumesInTheFirstPassWhereItsConditionHolds) {
    bool flag = false;
    runner.StartRoutine(runner.Until(flag));
    Step(3);
    EXPECT_TRUE(runner.journal.empty());
    flag = true;
    Step();
    EXPECT_THAT(runner.journal, ElementsAre("until"));
}

TEST_F(RoutineTest, ANestedRoutineRunsAsPartOfItsParent) {
    runner.StartRoutine(runner.Parent());
    // Starting the parent also runs the child up to the child's own wait, before any frame is
    // stepped.
    EXPECT_THAT(runner.journal, ElementsAre("parent begin", "child begin"));
    // One step is enough for both endings: the parent goes on in the same frame in which its child
    // finishes.
    Step();
    EXPECT_THAT(runner.journal, ElementsAre("parent begin", "child begin", "child end", "parent end"));
}

TEST_F(RoutineTest, StopsByHandleByNameAndAll) {
    engine::RoutineHandle handle = runner.StartRoutine(runner.Seconds(0.01f));
    runner.StartRoutine("named", runner.Seconds(0.01f));
    runner.StartRoutine(runner.Frames(5));
    runner.StopRoutine(handle);
    runner.StopRoutine("named");
    Step();
    // Both "begin" entries were written at the start, before the stops. One frame of 1/60 s would
    // have ended the 0.01 s waits, so the lack of "after seconds" shows that both stops worked.
    EXPECT_THAT(runner.journal, ElementsAre("begin", "begin", "frame 1"));
    runner.StopAllRoutines();
    Step(3);
    EXPECT_EQ(runner.journal.size(), 3u);
    EXPECT_EQ(engine.Routines().Count(), 0u);
}

TEST_F(RoutineTest, EndsWhenItsComponentIsDisabledOrDestroyed) {
    Runner& other = Create("other").AddComponent<Runner>();
    runner.StartRoutine(runner.Frames(5));
    other.StartRoutine(other.Frames(5));
    Step();
    runner.SetEnabled(false);
    engine::Destroy(other.GetSceneObject());
    Step(3);
    // Enabling the component again does not revive a routine that ended when it was disabled.
    runner.SetEnabled(true);
    Step();
    EXPECT_THAT(runner.journal, ElementsAre("frame 1"));
    // The other component died with its object and its journal can't be read any more, so the
    // engine's count shows that its routine has ended too.
    EXPECT_EQ(engine.Routines().Count(), 0u);
}

TEST_F(RoutineTest, DoesNotStartOnAnInactiveComponent) {
    engine::LogCapture log;
    runner.GetSceneObject().SetActive(false);
    // A refused start returns a handle that reads as false.
    EXPECT_FALSE(runner.StartRoutine(runner.Frames(1)));
    EXPECT_TRUE(log.Contains("not started", engine::LogLevel::WARNING));
}

TEST_F(RoutineTest, AnExceptionEndsTheRoutineAndIsLoggedWithTheComponent) {
    engine::LogCapture log;
    runner.StartRoutine("fragile", runner.Throws());
    // Runs beside the failing routine on the same component, to show that the exception ends only
    // the routine that threw it.
    runner.StartRoutine(runner.Frames(2));
    Step(2);
    EXPECT_TRUE(log.Contains("runner: routine 'fragile' failed: routine broke", engine::LogLevel::ERROR));
    EXPECT_THAT(runner.journal, ElementsAre("frame 1", "frame 2"));
}

TEST_F(RoutineTest, AnEndOfFrameRoutineStartedBeforeASceneLoadStillRuns) {
    engine.Scenes().RegisterScene("Next", [](engine::Scene&) {});
    runner.StartRoutine(runner.EndOfFrame());
    engine.Scenes().LoadScene("Next");
    Step();
    EXPECT_THAT(runner.journal, ElementsAre("end of frame"));
    EXPECT_EQ(engine.Scenes().GetActiveScene()->Name(), "Next");
}

TEST_F(RoutineTest, InvokeCallsAfterItsDelayUnlessCancelled) {
    int calls = 0;
    runner.Invoke("Ping", 0.05f, [&] { ++calls; });
    // Adds 100 so that the total tells the calls apart: 1 means that "Ping" ran once and this one
    // did not run.
    runner.Invoke("Cancelled", 0.05f, [&] { calls += 100; });
    EXPECT_TRUE(runner.IsInvoking("Ping"));
    runner.CancelInvoke("Cancelled");
    runner.StopAllRoutines();  // invokes are not routines
    Step(4);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(runner.IsInvoking("Ping"));
}

}  // namespace
