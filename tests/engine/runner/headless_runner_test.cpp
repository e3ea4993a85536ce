/*
 * Runs the headless runner for up to 60 frames with a component that throws on purpose, once from
 * a routine and once from Update. An ordinary exception must leave the run to its full length,
 * while std::bad_alloc must raise the fatal failure, log its reason and end the run. The last test
 * raises the failure directly, before a run begins.
 */
#include "engine/runner/headless_runner.h"

#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <stdexcept>
#include <string>

#include "engine/core/fatal_failure.h"
#include "engine/core/log.h"
#include "tests/support/engine_fixture.h"

namespace {

using Failure = std::function<void()>;

/// Fails the way it is told on its second frame, in a routine or in its per-frame hook.
class Breaker : public engine::Component {
public:
    Failure failure;
    bool inHook = false;

    void Start() override {
        // Start runs in the first frame and Wave then waits one frame, so the routine fails in
        // frame 2, just as the hook does.
        if (!inHook) StartRoutine("Wave", Wave());
    }
    void Update() override {
        if (inHook && ++m_frames == 2) failure();
    }

private:
    engine::Routine Wave() {
        co_await engine::NextFrame{};
        failure();
    }

    int m_frames = 0;
};

struct Case {
    const char* name;
    bool inHook;
    Failure failure;
    // The failing frame is counted, hence 2 and not 1 when memory runs out.
    int64_t framesRun;
    const char* reason;  // of the fatal failure; none when the run goes on
};

class HeadlessRunnerTest : public test::EngineTest, public ::testing::WithParamInterface<Case> {};

TEST_P(HeadlessRunnerTest, GoesOnAfterAnOrdinaryFailureButEndsTheRunWhenMemoryRunsOut) {
    const Case& c = GetParam();
    Breaker& breaker = Create("breaker").AddComponent<Breaker>();
    breaker.failure = c.failure;
    breaker.inHook = c.inHook;
    engine::LogCapture log;

    EXPECT_EQ(engine::HeadlessRunner::Run(engine, {60, FRAME}), c.framesRun);
    EXPECT_EQ(engine::FatalFailure::Raised(), c.reason != nullptr);
    EXPECT_EQ(engine::FatalFailure::Reason(), c.reason ? c.reason : "");
    if (c.reason) {
        EXPECT_TRUE(log.Contains(std::string(c.reason) + "; the run ends", engine::LogLevel::ERROR));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Failures, HeadlessRunnerTest,
    ::testing::Values(Case{"RoutineError", false, [] { throw std::runtime_error("no wave data"); }, 60, nullptr},
                      Case{"RoutineOutOfMemory", false, [] { throw std::bad_alloc(); }, 2,
                           "breaker: routine 'Wave' ran out of memory"},
                      Case{"HookError", true, [] { throw std::logic_error("broken"); }, 60, nullptr},
                      Case{"HookOutOfMemory", true, [] { throw std::bad_alloc(); }, 2,
                           "breaker: Update ran out of memory"}),
    [](const ::testing::TestParamInfo<Case>& param) { return std::string(param.param.name); });

using FatalFailureTest = test::EngineTest;

TEST_F(FatalFailureTest, TheFirstFailureIsTheReasonAndTheRunEndsBeforeItsNextFrame) {
    engine::FatalFailure::Raise("first", "Awake");
    // The second call must not replace the reason kept from the first.
    engine::FatalFailure::Raise("second", "Update");
    EXPECT_EQ(engine::FatalFailure::Reason(), "first: Awake ran out of memory");
    // The failure is already raised when Run is called, so not one of the 60 frames is run.
    EXPECT_EQ(engine::HeadlessRunner::Run(engine, {60, FRAME}), 0);
}

}  // namespace
