/*
 * Checks what the manager passes on to the analytics SDK when the application pauses, resumes or
 * quits. The fixture wakes a manager before each test, and a host is added only where one is
 * wanted, so the same pause can be tried with and without a ready host. Quitting is told even
 * without one.
 */
#include "services/analytics/umeng_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/core/engine.h"
#include "tests/services/analytics/analytics_fixture.h"

namespace {

using ::testing::ElementsAre;
using Kind = engine::AnalyticsRecord::Kind;

class UmengManagerTest : public test::AnalyticsTest {
protected:
    UmengManagerTest() { Create("UmengManager").AddComponent<UmengManager>(); }

    static void PauseAndResume() {
        engine::Application::Current().SetPaused(true);
        engine::Application::Current().SetPaused(false);
    }
};

TEST_F(UmengManagerTest, APauseBeforeTheHostIsReadyIsNotTold) {
    PauseAndResume();
    EXPECT_TRUE(records.empty());
}

TEST_F(UmengManagerTest, QuittingTellsTheEndAlsoWhenNoHostHasRun) {
    engine::Application::Current().Quit();
    EXPECT_THAT(Kinds(), ElementsAre(Kind::END));
}

TEST_F(UmengManagerTest, WhileTheHostIsReadyEachPauseAndResumeIsToldByTheManagerAndTheSdksForwarder) {
    AddHost();
    // Drops what the host recorded while waking, so that only the pause and the resume are left to
    // compare.
    records.clear();
    PauseAndResume();
    EXPECT_THAT(Kinds(), ElementsAre(Kind::PAUSE, Kind::PAUSE, Kind::RESUME, Kind::RESUME));
}

TEST_F(UmengManagerTest, ADisabledManagerTellsNothing) {
    engine.Scenes().FindObjectOfType<UmengManager>()->SetEnabled(false);
    engine::Application::Current().Quit();
    EXPECT_TRUE(records.empty());
}

}  // namespace
