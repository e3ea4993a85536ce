/*
 * Checks that AnimationEvent tells the Entity above it when the animator leaves one of the listed
 * states. The fixture puts a recording entity on a root object and the animator with the report on
 * its child, so the message has to travel up the hierarchy. States selects which exits are
 * reported, and ExitStateName is the text the entity receives. The last test leaves the entity out
 * and expects an error in the log.
 */
#include "core/units/animation_event.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/units/entity.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/animator.h"
#include "engine/render/animator_controller.h"
#include "tests/support/engine_fixture.h"

namespace {

/// Notes every finished animation it is told of.
class RecordingEntity : public Entity {
public:
    void OnAnimationFinished(const std::string& state) override { finished.push_back(state); }

    std::vector<std::string> finished;
};

class AnimationEventTest : public test::EngineTest {
protected:
    AnimationEventTest() {
        // Shoot and Walk last 0.2 seconds and then go to idle by themselves, so letting time pass
        // is enough to leave them; idle loops and stays.
        controller->AddState("idle", 1.0f, true)
            .AddState("Shoot", 0.2f)
            .AddState("Walk", 0.2f)
            .AddTransition("Shoot", "idle", {}, 1.0f)
            .AddTransition("Walk", "idle", {}, 1.0f);
        engine::Lifecycle& lifecycle = engine.GetLifecycle();
        // The batch stays open until the controller, States and ExitStateName are set, so the
        // objects are complete when it ends.
        lifecycle.BeginBatch();
        engine::SceneObject& root = Create("Enemy");
        entity = &root.AddComponent<RecordingEntity>();
        engine::SceneObject& visual = root.CreateChild("Visual");
        animator = &visual.AddComponent<engine::Animator>();
        animator->SetController(controller);
        report = &visual.AddComponent<AnimationEvent>();
        report->States = {"Shoot"};
        report->ExitStateName = "Shoot";
        lifecycle.EndBatch();
    }

    // Its initializer runs before the constructor's body, which therefore finds a controller to
    // add states to.
    std::shared_ptr<engine::AnimatorController> controller = std::make_shared<engine::AnimatorController>();
    RecordingEntity* entity = nullptr;
    engine::Animator* animator = nullptr;
    AnimationEvent* report = nullptr;
};

TEST_F(AnimationEventTest, LeavingAnAttachedStateTellsTheEntityAbove) {
    animator->Play("Shoot");
    // Long enough for Shoot to end and pass to idle, which is the exit being reported.
    Step(20);
    animator->Play("Walk");
    Step(20);
    // One entry in all: Shoot is reported once, and neither leaving idle nor the end of Walk adds
    // another.
    EXPECT_EQ(entity->finished, (std::vector<std::string>{"Shoot"})) << "the walk state carries no report";
}

TEST_F(AnimationEventTest, AStoppedReportHearsNothingAndADefaultOneSaysDeath) {
    AnimationEvent defaults;
    EXPECT_EQ(defaults.ExitStateName, "Death");
    report->SetEnabled(false);
    animator->Play("Shoot");
    Step(20);
    EXPECT_TRUE(entity->finished.empty());
}

TEST_F(AnimationEventTest, WithoutAnEntityAboveTheReportIsLogged) {
    engine::Lifecycle& lifecycle = engine.GetLifecycle();
    lifecycle.BeginBatch();
    engine::SceneObject& loose = Create("Loose");
    auto& orphanAnimator = loose.AddComponent<engine::Animator>();
    orphanAnimator.SetController(controller);
    loose.AddComponent<AnimationEvent>().States = {"Shoot"};
    lifecycle.EndBatch();
    // Has to exist before the state is left, since the error is logged at that moment.
    engine::LogCapture log;
    orphanAnimator.Play("Shoot");
    // Switching by hand leaves Shoot without any time passing, so an interrupted state is reported
    // as well as a finished one.
    orphanAnimator.Play("idle");
    EXPECT_TRUE(log.Contains("no entity", engine::LogLevel::ERROR));
}

}  // namespace
