/*
 * Tests the tweens that move and rotate a transform, from their first frame to their end. A tween
 * is started by a Do call, advances when Step runs frames, and reports through OnComplete into a
 * journal that notes the frame number. The tests cover exact landing, the direction of turns,
 * chains started from callbacks, pauses, destroyed targets, kills and bad input. Many expectations
 * rest on tweens being advanced in the order they were started, so the order of the Do calls
 * matters.
 */
#include "engine/tween/transform_tweens.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "tests/support/engine_fixture.h"

namespace {

using ::testing::ElementsAre;

/// One object to tween, a journal for callbacks, and steps of a quarter second (exact in binary, below the
/// longest frame the clock counts).
class TweenTest : public test::EngineTest {
protected:
    static constexpr float QUARTER = 0.25f;

    // Members are initialised in the order they are declared, so object must stay declared before
    // transform, which is taken from it.
    TweenTest() : object(Create("Blade")), transform(object.GetTransform()) {}

    std::function<void()> Note(std::string entry) {
        // Holds a copy of the entry, since the callback runs long after Note has returned; the
        // frame is read at that later moment.
        return [this, entry] { journal.push_back(entry + " @" + std::to_string(engine::Time::frameCount())); };
    }

    engine::SceneObject& object;
    engine::Transform& transform;
    std::vector<std::string> journal;
};

TEST_F(TweenTest, AMoveFollowsItsEaseFromWhereItStartedAndLandsExactlyOnTheTarget) {
    transform.SetLocalPosition({10.0f, 20.0f});
    engine::Tween tween =
        engine::DoLocalMove(transform, {110.0f, -30.0f}, 1.0f, engine::Ease::OUT_EXPO).OnComplete(Note("done"));
    EXPECT_EQ(transform.LocalPosition(), (engine::Vector2{10.0f, 20.0f})) << "nothing moves before the frame";
    Step(1, QUARTER);
    // A quarter of the way in time, OUT_EXPO gives 1 - 2^(-2.5), about 0.823, so x has gone from
    // 10 to about 92.3.
    const float eased = 1.0f - std::exp2(-2.5f);
    EXPECT_NEAR(transform.LocalPosition().x, 10.0f + 100.0f * eased, 1e-4f);
    EXPECT_NEAR(transform.LocalPosition().y, 20.0f - 50.0f * eased, 1e-4f);
    EXPECT_TRUE(tween.IsActive());
    Step(3, QUARTER);
    // Compared exactly: the last frame must set the target itself and not a rounded sum.
    EXPECT_EQ(transform.LocalPosition(), (engine::Vector2{110.0f, -30.0f}));
    EXPECT_THAT(journal, ElementsAre("done @4"));
    EXPECT_FALSE(tween.IsActive()) << "killed once complete";
    // Two more frames prove that the completion callback is not repeated.
    Step(2, QUARTER);
    EXPECT_EQ(journal.size(), 1u);
}

TEST_F(TweenTest, RotationTakesTheShortestWayAndEndsOnTheAngleAsGiven) {
    struct Case {
        float from;
        float to;
        float halfway;
    };
    // From 170 to -170 the short way is +20 degrees, so halfway is 180 and not 0. An exact half
    // turn goes the positive way, as 90 to -90 passes 180. Whole turns are ignored: 720 to 10 is a
    // turn of 10, and -30 to 330 does not move at all.
    for (Case c : {Case{170.0f, -170.0f, 180.0f}, Case{-170.0f, 170.0f, -180.0f}, Case{10.0f, 350.0f, 0.0f},
                   Case{0.0f, 90.0f, 45.0f}, Case{90.0f, -90.0f, 180.0f}, Case{0.0f, -180.0f, 90.0f},
                   Case{720.0f, 10.0f, 725.0f}, Case{-30.0f, 330.0f, -30.0f}}) {
        SCOPED_TRACE(testing::Message() << c.from << " to " << c.to);
        transform.SetLocalRotation(c.from);
        engine::DoLocalRotate(transform, c.to, 1.0f, engine::Ease::LINEAR);
        Step(2, QUARTER);
        EXPECT_NEAR(transform.LocalRotation(), c.halfway, 1e-4f);
        Step(2, QUARTER);
        // The angle must read as it was given, -170 and not the equal 190, or code comparing it
        // later would see another number.
        EXPECT_EQ(transform.LocalRotation(), c.to);
    }
}

TEST_F(TweenTest, EachStepOfAChainStartsFromTheLastEndInTheNextFrame) {
    // A recoil at 60 frames a second: out in 0.1 s, back in 0.1 s, with a turn alongside that starts no step.
    const engine::Vector2 rest{5.0f, 0.0f};
    transform.SetLocalPosition(rest);
    engine::DoLocalRotate(transform, 30.0f, 0.05f, engine::Ease::LINEAR).OnComplete(Note("turned"));
    // The callback captures by reference, which works because all the frames are stepped before
    // this test's variables go away.
    engine::DoLocalMove(transform, {-5.0f, 0.0f}, 0.1f, engine::Ease::OUT_EXPO).OnComplete([&] {
        journal.push_back("out @" + std::to_string(engine::Time::frameCount()));
        EXPECT_EQ(transform.LocalPosition(), (engine::Vector2{-5.0f, 0.0f}));
        engine::DoLocalMove(transform, rest, 0.1f, engine::Ease::OUT_EXPO).OnComplete(Note("back"));
    });
    Step(6);
    // At 60 frames a second, 0.05 s is 3 frames and 0.1 s is 6.
    EXPECT_THAT(journal, ElementsAre("turned @3", "out @6"));
    EXPECT_EQ(transform.LocalPosition(), (engine::Vector2{-5.0f, 0.0f})) << "the next step waits for its frame";
    Step(1);
    // The way back is one sixth done, and the curve is steep at first: 1 - 2^(-10/6) is about
    // 0.69, which puts x near 1.8.
    EXPECT_GT(transform.LocalPosition().x, 0.0f);
    Step(5);
    // The second move begins in frame 7 and takes 6 frames, so the handover costs no extra frame.
    EXPECT_THAT(journal, ElementsAre("turned @3", "out @6", "back @12"));
    EXPECT_EQ(transform.LocalPosition(), rest);
    EXPECT_EQ(transform.LocalRotation(), 30.0f);
}

TEST_F(TweenTest, AZeroDurationEndsAtTheNextFrameSoAChainTakesOneFramePerStep) {
    // Even with no duration the move is not applied inside the Do call, and the move started by
    // the callback waits for the following frame. A chain of such steps therefore cannot run
    // through in a single frame.
    engine::DoLocalMove(transform, {1.0f, 0.0f}, 0.0f, engine::Ease::LINEAR).OnComplete([&] {
        journal.push_back("first @" + std::to_string(engine::Time::frameCount()));
        engine::DoLocalMove(transform, {2.0f, 0.0f}, 0.0f, engine::Ease::LINEAR).OnComplete(Note("second"));
    });
    EXPECT_EQ(transform.LocalPosition().x, 0.0f);
    Step();
    EXPECT_EQ(transform.LocalPosition().x, 1.0f);
    EXPECT_THAT(journal, ElementsAre("first @1"));
    Step();
    EXPECT_EQ(transform.LocalPosition().x, 2.0f);
    EXPECT_THAT(journal, ElementsAre("first @1", "second @2"));
}

TEST_F(TweenTest, TimeScaleZeroHoldsEveryTweenUntilTimeRunsAgain) {
    engine::Tween move = engine::DoLocalMove(transform, {100.0f, 0.0f}, 1.0f, engine::Ease::LINEAR);
    engine::SceneObject& other = Create("Other");
    // A tween without a duration has no time to wait for, yet it must be held by the pause as
    // well.
    engine::DoLocalRotate(other.GetTransform(), 90.0f, 0.0f, engine::Ease::LINEAR).OnComplete(Note("instant"));
    engine::Time::setTimeScale(0.0f);
    Step(10, QUARTER);
    EXPECT_EQ(transform.LocalPosition().x, 0.0f);
    EXPECT_EQ(other.GetTransform().LocalRotation(), 0.0f);
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(move.IsActive());
    engine::Time::setTimeScale(1.0f);
    Step(1, QUARTER);
    // The ten paused frames add nothing: one quarter of a second out of one second covers 25 of
    // 100.
    EXPECT_FLOAT_EQ(transform.LocalPosition().x, 25.0f);
    // Frames are still counted during the pause, so the first running frame is number 11.
    EXPECT_THAT(journal, ElementsAre("instant @11"));
}

TEST_F(TweenTest, ATweenWhoseTargetIsDestroyedEndsWithoutItsCallback) {
    engine::SceneObject& later = Create("Later");
    engine::Tween first = engine::DoLocalMove(transform, {100.0f, 0.0f}, 1.0f, engine::Ease::LINEAR);
    first.OnComplete(Note("first"));
    engine::Tween second = engine::DoLocalRotate(later.GetTransform(), 90.0f, 1.0f, engine::Ease::LINEAR);
    second.OnComplete(Note("second"));
    Step(1, QUARTER);
    // The two ways of destroying differ in timing: the immediate one is checked before another
    // frame runs, the ordinary one after the frames below.
    engine::Destroy(object);
    engine::DestroyImmediate(later);
    EXPECT_FALSE(second.IsActive()) << "its target is gone at once";
    Step(5, QUARTER);
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(first.IsActive());
    // Killing a tween that has already ended must be accepted quietly.
    first.Kill();
}

TEST_F(TweenTest, ACallbackThatDestroysTheTargetEndsTheTargetsOtherTweensSilently) {
    engine::DoLocalMove(transform, {10.0f, 0.0f}, QUARTER, engine::Ease::LINEAR).OnComplete([&] {
        journal.push_back("moved");
        engine::DestroyImmediate(object);
    });
    // Both tweens are due in the same frame. The move was started first, so its callback destroys
    // the object before this one can complete, and "turned" must not appear.
    engine::DoLocalRotate(transform, 45.0f, QUARTER, engine::Ease::LINEAR).OnComplete(Note("turned"));
    Step(3, QUARTER);
    EXPECT_THAT(journal, ElementsAre("moved"));
}

TEST_F(TweenTest, KillStopsATweenWhereItIsWithoutItsCallback) {
    // The callback of a tween started earlier kills a later one in the same frame, before it moves.
    engine::Tween turn;
    engine::SceneObject& other = Create("Other");
    // Captured by reference so that the callback sees the tween assigned later; a copy would kill
    // the empty handle.
    engine::DoLocalMove(other.GetTransform(), {1.0f, 0.0f}, 0.5f, engine::Ease::LINEAR).OnComplete([&turn] {
        turn.Kill();
    });
    engine::Tween move = engine::DoLocalMove(transform, {100.0f, 0.0f}, 1.0f, engine::Ease::LINEAR);
    move.OnComplete(Note("moved"));
    turn = engine::DoLocalRotate(transform, 80.0f, 1.0f, engine::Ease::LINEAR);
    turn.OnComplete(Note("turned"));
    Step(1, QUARTER);
    move.Kill();
    // In the first of these frames the other object's move reaches 0.5 s and its callback kills
    // the turn, which stays at 20 of 80 degrees.
    Step(5, QUARTER);
    EXPECT_FLOAT_EQ(transform.LocalPosition().x, 25.0f);
    EXPECT_FLOAT_EQ(transform.LocalRotation(), 20.0f) << "killed before its second quarter";
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(turn.IsActive());
    // Started after the kills so that it records just the late calls on ended tweens.
    engine::LogCapture log;
    move.Kill();
    // A callback can no longer be attached to an ended tween; it is dropped with a warning and not
    // run at once.
    move.OnComplete(Note("late"));
    EXPECT_TRUE(log.Contains("no longer runs", engine::LogLevel::WARNING));
    // A handle that was never given a tween can be asked too, and counts as inactive.
    EXPECT_FALSE(engine::Tween().IsActive());
}

TEST_F(TweenTest, AFailingCallbackIsLoggedAndTheOtherTweensGoOn) {
    engine::LogCapture log;
    // The exception must be caught around this one callback, or it would leave the frame and stop
    // the tween below, which is due at the same time.
    engine::DoLocalMove(transform, {1.0f, 0.0f}, QUARTER, engine::Ease::LINEAR).OnComplete([] {
        throw std::runtime_error("weapon broke");
    });
    engine::DoLocalRotate(transform, 10.0f, QUARTER, engine::Ease::LINEAR).OnComplete(Note("turned"));
    Step(1, QUARTER);
    // The message carries the object's name and the exception's text, so the log shows whose
    // callback failed.
    EXPECT_TRUE(log.Contains("Blade: tween completion failed: weapon broke", engine::LogLevel::ERROR));
    EXPECT_THAT(journal, ElementsAre("turned @1"));
}

// A chain waiting for a callback would hang if bad input simply dropped the tween, so each of the
// four must log one error and still complete.
TEST_F(TweenTest, BadTargetsAndDurationsAreLoggedAndStillEndWithTheirCallback) {
    transform.SetLocalPosition({3.0f, 4.0f});
    transform.SetLocalRotation(15.0f);
    engine::LogCapture log;
    engine::DoLocalMove(transform, {NAN, 0.0f}, QUARTER, engine::Ease::LINEAR).OnComplete(Note("no move"));
    engine::DoLocalRotate(transform, INFINITY, QUARTER, engine::Ease::LINEAR).OnComplete(Note("no turn"));
    // The target equals the present position here, so the final position check can fail just
    // through the NaN move above.
    engine::DoLocalMove(transform, {3.0f, 4.0f}, -1.0f, engine::Ease::LINEAR).OnComplete(Note("negative"));
    engine::DoLocalMove(transform, {3.0f, 4.0f}, INFINITY, engine::Ease::LINEAR).OnComplete(Note("endless"));
    EXPECT_EQ(log.Count(engine::LogLevel::ERROR), 4);
    EXPECT_TRUE(log.Contains("Blade: Tween: no move to (nan, 0)", engine::LogLevel::ERROR));
    EXPECT_TRUE(log.Contains("duration -1 is not a time", engine::LogLevel::ERROR));
    Step(1, QUARTER);
    // The negative and the infinite duration both end in the first frame, as a duration of zero
    // does.
    EXPECT_THAT(journal, ElementsAre("no move @1", "no turn @1", "negative @1", "endless @1"));
    EXPECT_EQ(transform.LocalPosition(), (engine::Vector2{3.0f, 4.0f}));
    EXPECT_EQ(transform.LocalRotation(), 15.0f);
}

}  // namespace
