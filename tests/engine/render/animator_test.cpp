/*
 * Runs an Animator frame by frame and checks which state it is in, when clip events fire and which
 * exits are reported. A controller holds states, events, parameters and transitions; the animator
 * plays it, calls handlers by event name and tells StateExited listeners which state was left. The
 * fixture's handlers and its exit listener write to one journal, so a test can check their order
 * against each other. Time only passes through Step, at 1/60 s a frame, while Play and SetActive
 * change the state at once.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/animator.h"
#include "engine/render/null_render_backend.h"
#include "engine/render/render_system.h"
#include "tests/support/engine_fixture.h"

namespace {

using ::testing::ElementsAre;

/// Receives clip events the way an enemy does: by named member handlers.
class EventRecorder : public engine::Component {
public:
    explicit EventRecorder(std::vector<std::string>& journal) : m_journal(&journal) {}
    void StartShoot() { m_journal->push_back("StartShoot"); }
    void Shoot() { m_journal->push_back("Shoot"); }

private:
    std::vector<std::string>* m_journal;  // owned by the test, which outlives the recorder
};

/// An enemy's animator: idle loops, the trigger "Shoot" plays a clip with two events and returns to idle at its end;
/// "Death" plays once. Only "Shoot" and "Death" report their exit, as in the enemy templates.
std::shared_ptr<engine::AnimatorController> EnemyController() {
    // "Shoot" names a state, a clip event and a trigger here; the three are looked up separately
    // and do not clash. The state added first, idle, is the one the animator starts in.
    auto controller = std::make_shared<engine::AnimatorController>();
    // The events of "Shoot" are added latest first, yet must fire by time: StartShoot at 0.1 s,
    // then Shoot at 0.3 s. The 1.0f on the way back to idle is a share of the clip's length, so it
    // means the end of the clip at 0.5 s. Death has no way out and is kept until something else is
    // played.
    controller->AddState("idle", 0.5f, true)
        .SetExitReport("idle", false)
        .AddState("Shoot", 0.5f)
        .AddEvent("Shoot", 0.3f, "Shoot")
        .AddEvent("Shoot", 0.1f, "StartShoot")
        .AddState("Death", 0.4f)
        .AddState("walk", 0.5f, true)
        .SetExitReport("walk", false)
        .AddTrigger("Shoot")
        .AddBool("Walk")
        .AddTransition("idle", "Shoot", {{"Shoot"}})
        .AddTransition("Shoot", "idle", {}, 1.0f)
        .AddTransition("idle", "walk", {{"Walk", true}})
        .AddTransition("walk", "idle", {{"Walk", false}});
    return controller;
}

class AnimatorTest : public test::EngineTest {
protected:
    // The order of the members matters: animator is made from object, so object has to be declared
    // before it.
    AnimatorTest() : object(Create("Enemy")), animator(object.AddComponent<engine::Animator>()) {
        animator.SetController(EnemyController());
        recorder = &object.AddComponent<EventRecorder>(journal);
        // Passing the recorder along ties the handler to that component, and the handler is
        // skipped once the component is destroyed.
        animator.AddEventHandler("StartShoot", *recorder, &EventRecorder::StartShoot);
        animator.AddEventHandler("Shoot", *recorder, &EventRecorder::Shoot);
        animator.StateExited().Add([this](const std::string& state) { journal.push_back("exit:" + state); });
    }

    // Shared by the event handlers and the exit listener, so the sequence of entries is the
    // sequence of calls.
    std::vector<std::string> journal;
    engine::SceneObject& object;
    engine::Animator& animator;
    EventRecorder* recorder = nullptr;
};

TEST_F(AnimatorTest, TriggerPlaysTheClipEventsInOrderThenReportsTheExitByTheStateName) {
    Step();
    animator.SetTrigger("Shoot");
    // This frame takes the transition and leaves the new clip at time 0; the frames counted below
    // start after it.
    Step();
    EXPECT_EQ(animator.CurrentStateName(), "Shoot");
    EXPECT_TRUE(journal.empty());
    Step(5);  // 0.083 s into the clip
    EXPECT_TRUE(journal.empty());
    Step(2);  // 0.117 s
    EXPECT_THAT(journal, ElementsAre("StartShoot"));
    Step(23);  // past the clip's end
    EXPECT_THAT(journal, ElementsAre("StartShoot", "Shoot", "exit:Shoot"));
    EXPECT_EQ(animator.CurrentStateName(), "idle");
    // A trigger that was still set would start a second shot as soon as idle is back and add to
    // the journal.
    Step(60);
    EXPECT_EQ(journal.size(), 3u) << "the trigger was used up";
}

TEST_F(AnimatorTest, PlayFromInsideTheExitReportTakesEffectAtOnce) {
    struct Case {
        const char* played;
        const char* reports;
    };
    for (Case c : {Case{"idle", "exit:Shoot"}, Case{"Death", "exit:Shoot"}}) {
        SCOPED_TRACE(c.played);
        animator.Play("idle");
        journal.clear();
        // Runs after the fixture's own listener, which was added first and has already noted the
        // exit. Playing a state from here must replace the transition's target and must not report
        // the same exit twice.
        engine::EventToken token = animator.StateExited().Add([&](const std::string& state) {
            if (state == "Shoot") animator.Play(c.played);
        });
        animator.SetTrigger("Shoot");
        Step(40);
        // The listener holds references to this turn's case, so it has to go before the turn ends.
        animator.StateExited().Remove(token);
        EXPECT_THAT(journal, ElementsAre("StartShoot", "Shoot", c.reports));
        EXPECT_EQ(animator.CurrentStateName(), c.played);
    }
    // The state entered from the report plays on from its start: Death's clip ends and it stays put.
    Step(60);
    EXPECT_EQ(animator.CurrentStateName(), "Death");
    // The state's time runs on past the clip, which is only 0.4 s long.
    EXPECT_GT(animator.StateTime(), 1.0f);
}

TEST_F(AnimatorTest, PlayingAnotherStateReportsTheOneLeftButRestartingTheSameDoesNot) {
    animator.Play("Shoot");
    // Three frames are 0.05 s, short of the first event at 0.1 s, so the journal can only be
    // filled by an exit report.
    Step(3);
    animator.Play("Shoot");
    EXPECT_EQ(animator.StateTime(), 0.0f);
    EXPECT_TRUE(journal.empty());
    // Play reports the state it leaves before it returns; no step is needed.
    animator.Play("Death");
    EXPECT_THAT(journal, ElementsAre("exit:Shoot"));
}

TEST_F(AnimatorTest, DeactivationResetsToTheDefaultStateAndParameterDefaultsWithoutAReport) {
    animator.SetBool("Walk", true);
    Step();
    animator.SetTrigger("Shoot");  // walk has no way to Shoot: the trigger stays set
    Step();
    ASSERT_EQ(animator.CurrentStateName(), "walk");
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_EQ(animator.CurrentStateName(), "idle");
    EXPECT_EQ(animator.StateTime(), 0.0f);
    EXPECT_FALSE(animator.GetBool("Walk"));
    // Idle does have a transition on "Shoot", so a trigger that survived the reset would show up
    // here.
    Step(60);
    EXPECT_EQ(animator.CurrentStateName(), "idle") << "the pending trigger was cleared";
    EXPECT_TRUE(journal.empty());
}

TEST_F(AnimatorTest, BoolTransitionsFollowTheValueBothWays) {
    animator.SetBool("Walk", true);
    Step();
    EXPECT_EQ(animator.CurrentStateName(), "walk");
    animator.SetBool("Walk", false);
    Step();
    EXPECT_EQ(animator.CurrentStateName(), "idle");
}

TEST_F(AnimatorTest, LoopingClipFiresItsEventOncePerLoop) {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddState("run", 0.5f, true).AddEvent("run", 0.25f, "Step");
    animator.SetController(controller);
    int steps = 0;
    animator.AddEventHandler("Step", [&] { ++steps; });
    Step(120);  // two seconds: four loops
    // The event lies mid-loop and fires at 0.25, 0.75, 1.25 and 1.75 s. That keeps it well clear
    // of the loop's ends, where a frame more or less could change the count.
    EXPECT_EQ(steps, 4);
}

TEST_F(AnimatorTest, ClipsStandStillAtTimeScaleZeroUnlessOnUnscaledTime) {
    animator.Play("Shoot");
    engine::Time::setTimeScale(0.0f);
    Step(10);
    EXPECT_EQ(animator.StateTime(), 0.0f);
    animator.SetUsesUnscaledTime(true);
    Step(10);
    // Ten frames are about 0.167 s. The scale is still 0 here, so the time can only have come from
    // the unscaled clock.
    EXPECT_GT(animator.StateTime(), 0.15f);
    engine::Time::setTimeScale(1.0f);
}

TEST_F(AnimatorTest, HandlersOfADestroyedOwnerAreSkipped) {
    engine::DestroyImmediate(*recorder);
    animator.Play("Shoot");
    Step(40);
    // The clip ran through both event times without a call, while the exit listener, which does
    // not belong to the recorder, still works.
    EXPECT_THAT(journal, ElementsAre("exit:Shoot"));
}

TEST_F(AnimatorTest, BadNamesAreLoggedAndChangeNothing) {
    engine::LogCapture log;
    animator.SetTrigger("Jump");
    // "Shoot" exists but is a trigger, so this is a mismatch of kind and gets a different message
    // from the unknown "Jump".
    animator.SetBool("Shoot", true);
    animator.Play("Fly");
    EXPECT_TRUE(log.Contains("parameter \"Jump\" does not exist", engine::LogLevel::WARNING));
    EXPECT_TRUE(log.Contains("\"Shoot\" is not a bool", engine::LogLevel::WARNING));
    EXPECT_TRUE(log.Contains("no state \"Fly\"", engine::LogLevel::WARNING));
    EXPECT_EQ(animator.CurrentStateName(), "idle");
}

TEST_F(AnimatorTest, AClipEventWithoutHandlerIsLoggedOnceAndAThrowingHandlerDoesNotStopTheAnimator) {
    engine::LogCapture log;
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddState("run", 0.1f, true).AddEvent("run", 0.05f, "PlayStepSound").AddEvent("run", 0.06f, "Boom");
    animator.SetController(controller);
    int booms = 0;
    animator.AddEventHandler("Boom", [&] {
        ++booms;
        throw std::runtime_error("bang");
    });
    Step(30);  // five loops
    // The clip passes the event without a handler five times but warns once, which keeps a looping
    // clip from flooding the log.
    EXPECT_EQ(log.Count(engine::LogLevel::WARNING), 1);
    EXPECT_TRUE(log.Contains("\"PlayStepSound\" has no handler"));
    // All five loops reach the handler, so an exception neither removes it nor stops the clip.
    EXPECT_EQ(booms, 5);
    EXPECT_TRUE(log.Contains("bang", engine::LogLevel::ERROR));
}

TEST(AnimatorControllerTest, TransitionsNamingUnknownStatesOrParametersAreDropped) {
    engine::LogCapture log;
    engine::AnimatorController controller;
    controller.AddState("idle", 1.0f)
        .AddTransition("idle", "Run", {})
        .AddTransition("idle", "idle", {{"Go"}})
        .AddState("idle", 2.0f)
        .AddEvent("Run", 0.0f, "Go");
    EXPECT_TRUE(controller.Links().empty());
    EXPECT_EQ(controller.States().size(), 1u);
    // One error each for the unknown target state, the unknown parameter, the second "idle" and
    // the event on an unknown state. The calls can still be chained after a refused one.
    EXPECT_EQ(log.Count(engine::LogLevel::ERROR), 4);
}

/// A unit's animator with every kind of timing: a still idle, a shot with two events and a timed way back, and a
/// walk whose looping clip steps. Event times sit between frames at 60 fps.
std::shared_ptr<engine::AnimatorController> TimedController() {
    auto controller = std::make_shared<engine::AnimatorController>();
    // An event at 0.11 s falls between frame 6 (0.1 s) and frame 7 (0.117 s), so rounding in the
    // summed time cannot move it to another frame. The same holds for 0.31 s, between frames 18
    // and 19, and for the clip's end at 0.51 s, between 30 and 31.
    controller->AddState("idle", 0.5f, true)
        .AddState("Shoot", 0.51f)
        .AddEvent("Shoot", 0.11f, "StartShoot")
        .AddEvent("Shoot", 0.31f, "Shoot")
        .AddState("walk", 0.25f, true)
        .AddEvent("walk", 0.11f, "Step")
        .SetExitReport("idle", false)
        .SetExitReport("walk", false)
        .AddTrigger("Shoot")
        .AddBool("Walk")
        .AddTransition("idle", "Shoot", {{"Shoot"}})
        .AddTransition("Shoot", "idle", {}, 1.0f)
        .AddTransition("idle", "walk", {{"Walk", true}});
    return controller;
}

/// Runs the same frames without and with something to draw on: what gameplay hears must not differ.
class AnimatorFramesTest : public AnimatorTest, public ::testing::WithParamInterface<bool> {};

TEST_P(AnimatorFramesTest, ClipEventsAndExitReportsComeOnTheirFramesWhetherOrNotAnythingIsDrawn) {
    if (GetParam()) engine::RenderSystem::Get(engine).SetBackend(std::make_unique<engine::NullRenderBackend>());
    animator.SetController(TimedController());
    std::vector<std::string> timeline;
    int frame = 0;
    // Builds a handler that reads the frame counter when it is called, not when it is made. This
    // is why frame is declared outside the loop and captured by reference.
    auto at = [&](const char* what) {
        return [&timeline, &frame, what] { timeline.push_back(std::to_string(frame) + ":" + what); };
    };
    animator.AddEventHandler("StartShoot", at("StartShoot"));
    animator.AddEventHandler("Shoot", at("Shoot"));
    animator.AddEventHandler("Step", at("Step"));
    animator.StateExited().Add(
        [&](const std::string& state) { timeline.push_back(std::to_string(frame) + ":exit " + state); });
    // Counts with the outer variable; a new one declared in the loop would leave the handlers
    // reading 0.
    for (frame = 0; frame < 70; ++frame) {
        if (frame == 5) animator.SetTrigger("Shoot");  // after five frames at rest in idle
        if (frame == 40) animator.SetBool("Walk", true);
        Step();
    }
    // Entered on frame 5, the shot's events come 7 and 19 frames in, its end 31 frames in; the walk entered on
    // frame 40 steps 7 frames in and again a loop later.
    EXPECT_THAT(timeline, ElementsAre("12:StartShoot", "24:Shoot", "36:exit Shoot", "47:Step", "62:Step"));
}

// GoogleTest puts the returned name into the test's name, so it must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Backends, AnimatorFramesTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& param) {
                             return param.param ? std::string("Drawn") : std::string("Headless");
                         });

TEST_F(AnimatorTest, AnAnimatorLongAtRestStillAnswersEveryInputOnTheNextFrame) {
    struct Row {
        const char* input;
        std::function<void(engine::Animator&)> apply;
        const char* state;
    };
    const Row rows[] = {
        {"a trigger", [](engine::Animator& a) { a.SetTrigger("Shoot"); }, "Shoot"},
        {"a bool", [](engine::Animator& a) { a.SetBool("Walk", true); }, "walk"},
        {"a state played", [](engine::Animator& a) { a.Play("Death"); }, "Death"},
        {"a trigger set and taken back",
         [](engine::Animator& a) {
             a.SetTrigger("Shoot");
             // Both calls come before the next step, so the animator must end up as if the trigger
             // had never been set.
             a.ResetTrigger("Shoot");
         },
         "idle"},
        {"a new controller whose default has a timed way out",
         [](engine::Animator& a) {
             auto timed = std::make_shared<engine::AnimatorController>();
             // The fuse lasts a single frame and leaves by time alone, so an animator that stayed
             // at rest after the change of controller would never reach "boom".
             timed->AddState("fuse", 1.0f / 60.0f).AddState("boom", 1.0f).AddTransition("", "boom", {}, 1.0f);
             a.SetController(timed);
         },
         "boom"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.input);
        // A new controller puts the animator back into its default state, which clears away
        // whatever the row before left behind. The 30 frames that follow then bring it to rest.
        animator.SetController(EnemyController());
        Step(30);
        ASSERT_EQ(animator.CurrentStateName(), "idle");
        row.apply(animator);
        Step(2);
        EXPECT_EQ(animator.CurrentStateName(), row.state);
    }
}

TEST_F(AnimatorTest, ATriggerSetByAClipEventIsTakenInTheSameFrame) {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddState("aim", 1.0f)
        .AddEvent("aim", 0.0f, "Ready")
        .AddState("fire", 1.0f)
        .AddTrigger("Fire")
        .AddTransition("aim", "fire", {{"Fire"}});
    // Added before the controller is set and still called afterwards, so handlers belong to the
    // animator and survive a change of controller.
    animator.AddEventHandler("Ready", [&] { animator.SetTrigger("Fire"); });
    animator.SetController(controller);
    // A single step has to do it all: fire the event at time 0, run the handler and then check the
    // transitions. Were transitions checked before events, "fire" would come a frame late.
    Step();
    EXPECT_EQ(animator.CurrentStateName(), "fire");
}

}  // namespace
