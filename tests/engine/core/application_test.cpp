/*
 * Checks when an application tells its listeners about pausing and quitting. Pause tests use the
 * current application, while tests of the end build a second engine in an inner scope, because
 * destroying an engine is itself one of the ways the end is told. Counters and log captures stand
 * outside that scope, so they are still there when listeners run during destruction.
 */
#include "engine/core/application.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "tests/support/engine_fixture.h"

namespace {

using ::testing::ElementsAre;

using ApplicationTest = test::EngineTest;

TEST_F(ApplicationTest, EachChangeOfPauseIsToldOnceAndARepeatNotAtAll) {
    engine::Application& application = engine::Application::Current();
    std::vector<bool> heard;
    application.OnPause.Add([&](bool paused) { heard.push_back(paused); });
    // An application starts unpaused, so this changes nothing and must not be heard.
    application.SetPaused(false);
    application.SetPaused(true);
    application.SetPaused(true);
    application.SetPaused(false);
    EXPECT_THAT(heard, ElementsAre(true, false));
    EXPECT_FALSE(application.IsPaused());
}

TEST_F(ApplicationTest, TheEndIsToldOnceWhetherItIsAskedForOrTheEngineShutsDown) {
    int asked = 0;
    int shutDown = 0;
    {
        engine::Engine other;
        other.GetApplication().OnQuit.Add([&] { ++asked; });
        other.GetApplication().Quit();
        // The end has three causes here, two calls and the destruction at the closing brace, but
        // it is told once.
        other.GetApplication().Quit();
    }
    {
        engine::Engine other;
        other.GetApplication().OnQuit.Add([&] { ++shutDown; });
    }
    EXPECT_EQ(asked, 1) << "a quit, then the engine's own end, tell it once";
    EXPECT_EQ(shutDown, 1);
}

TEST_F(ApplicationTest, AFailingListenerIsLoggedAndTheOthersStillHearTheEnd) {
    // Declared before the engine so that it outlives it and catches what is logged during the
    // shutdown.
    engine::LogCapture log;
    int heard = 0;
    {
        engine::Engine other;
        // The thrower subscribes first, so the count shows that listeners after it are still
        // reached.
        other.GetApplication().OnQuit.Add([] { throw std::runtime_error("listener broke"); });
        other.GetApplication().OnQuit.Add([&] { ++heard; });
    }
    EXPECT_TRUE(log.Contains("listener broke", engine::LogLevel::ERROR));
    EXPECT_EQ(heard, 1);
}

TEST_F(ApplicationTest, NoPauseIsToldAfterTheEnd) {
    engine::Application& application = engine::Application::Current();
    int heard = 0;
    application.OnPause.Add([&](bool) { ++heard; });
    application.Quit();
    application.SetPaused(true);
    EXPECT_EQ(heard, 0);
}

TEST_F(ApplicationTest, TheVersionIsTheProjectsThreeNumbers) {
    // MatchesRegex must match the whole string, so a version with a suffix or only two numbers
    // fails.
    EXPECT_THAT(std::string(engine::Application::Version()), ::testing::MatchesRegex("[0-9]+\\.[0-9]+\\.[0-9]+"));
}

}  // namespace
