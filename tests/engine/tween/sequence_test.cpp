/*
 * Plays tween sequences frame by frame on a UI object and checks when their steps, delays and
 * callbacks take effect. Each test builds its sequence first and then moves time on with Step,
 * mostly in tenths of a second, so durations translate directly into frame numbers. Callbacks made
 * by Note write those numbers to a shared journal, which therefore shows both the order and the
 * frame of what happened. The later tests cover the ways a sequence can end early and a tween
 * being added twice.
 */
#include "engine/tween/sequence.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::Vector2;
using ::testing::ElementsAre;

/// A tip-like object on a canvas, a journal of callbacks with their frame numbers, and steps of a tenth of a
/// second.
class SequenceTest : public test::EngineTest {
protected:
    static constexpr float TENTH = 0.1f;

    // The tip is a child of the canvas, and the raw pointers kept here are borrowed: the scene
    // objects are not owned by the fixture.
    SequenceTest() {
        engine::SceneObject& canvas = Create("Canvas");
        canvas.AddComponent<engine::ui::Canvas>();
        tip = &canvas.CreateChild("Tip");
        rect = &engine::ui::RectTransform::Of(*tip);
        group = &tip->AddComponent<engine::ui::CanvasGroup>();
    }

    std::function<void()> Note(std::string entry) {
        // The entry is copied into the callback, but the frame number is read when the callback
        // runs.
        return [this, entry] { journal.push_back(entry + " @" + std::to_string(engine::Time::frameCount())); };
    }

    engine::SceneObject* tip = nullptr;
    engine::ui::RectTransform* rect = nullptr;
    engine::ui::CanvasGroup* group = nullptr;
    std::vector<std::string> journal;
};

TEST_F(SequenceTest, StepsPlayInTurnJoinedOnesTogetherEachFromTheValueItHasWhenItsTurnComes) {
    rect->SetLocalScale(Vector2::Zero());
    // At a tenth a frame: scale and move fill frames 1 and 2, the interval frame 3, the shrink
    // frames 4 and 5.
    engine::Sequence::Make()
        .Append(engine::DoScale(*rect, Vector2::One(), 0.2f, engine::Ease::LINEAR))
        .Join(engine::DoAnchorPos(*rect, {0.0f, 60.0f}, 0.2f, engine::Ease::LINEAR))
        .AppendCallback(Note("grown"))
        .AppendInterval(0.1f)
        .Append(engine::DoScale(*rect, Vector2::Zero(), 0.2f, engine::Ease::LINEAR))
        .OnComplete(Note("complete"))
        .OnKill(Note("kill"));
    Step(1, TENTH);
    EXPECT_NEAR(rect->LocalScale().x, 0.5f, 1e-5f);
    EXPECT_NEAR(rect->AnchoredPosition().y, 30.0f, 1e-4f) << "joined: moves with the scale";
    Step(1, TENTH);
    EXPECT_EQ(rect->LocalScale(), Vector2::One());
    // The callback takes no time of its own and runs in the frame that finishes the step before
    // it.
    EXPECT_THAT(journal, ElementsAre("grown @2"));
    Step(1, TENTH);
    EXPECT_EQ(rect->LocalScale(), Vector2::One()) << "the interval holds";
    Step(1, TENTH);
    EXPECT_NEAR(rect->LocalScale().x, 0.5f, 1e-5f) << "the shrink starts from 1, read at its turn, not at 0";
    Step(1, TENTH);
    EXPECT_EQ(rect->LocalScale(), Vector2::Zero());
    EXPECT_THAT(journal, ElementsAre("grown @2", "complete @5", "kill @5"));
    // Further frames must not repeat the callbacks of a finished sequence.
    Step(3, TENTH);
    EXPECT_EQ(journal.size(), 3u);
}

// Takes one sequence through four endings; the kill callback must run once in each, the completion
// callback just when it played to its end.
TEST_F(SequenceTest, KillCallbackRunsExactlyOnceHoweverTheSequenceEnds) {
    enum class End { COMPLETED, KILLED_TWICE, KILLED_BY_TARGET, TARGET_DESTROYED };
    for (End end : {End::COMPLETED, End::KILLED_TWICE, End::KILLED_BY_TARGET, End::TARGET_DESTROYED}) {
        SCOPED_TRACE(static_cast<int>(end));
        engine::SceneObject& object = Create("Tip");
        auto& objectRect = engine::ui::RectTransform::Of(object);
        auto& objectGroup = object.AddComponent<engine::ui::CanvasGroup>();
        int kills = 0;
        int completions = 0;
        engine::Sequence sequence = engine::Sequence::Make();
        // Two appended steps of 0.3 s need 6 frames, so after the first Step the sequence is still
        // running and can be cut short.
        sequence.Append(engine::DoScale(objectRect, Vector2::One(), 0.3f, engine::Ease::LINEAR))
            .Append(engine::DoFade(objectGroup, 0.0f, 0.3f, engine::Ease::LINEAR))
            .OnComplete([&] { ++completions; })
            .OnKill([&] { ++kills; });
        Step(1, TENTH);
        if (end == End::KILLED_TWICE) sequence.Kill(), sequence.Kill();
        if (end == End::KILLED_BY_TARGET) engine::KillTweensOf(object);
        if (end == End::TARGET_DESTROYED) engine::Destroy(object);
        // Ten more frames are enough for the untouched sequence to finish, and would expose a
        // second kill callback in the others.
        Step(10, TENTH);
        EXPECT_EQ(kills, 1);
        EXPECT_EQ(completions, end == End::COMPLETED ? 1 : 0);
        EXPECT_FALSE(sequence.IsActive());
    }
}

TEST_F(SequenceTest, AKilledSequenceStopsItsTweensWhereTheyAre) {
    engine::Sequence sequence = engine::Sequence::Make();
    engine::Tween grow = engine::DoScale(*rect, {3.0f, 3.0f}, 0.4f, engine::Ease::LINEAR);
    grow.OnKill(Note("grow killed"));
    sequence.Append(grow);
    Step(1, TENTH);
    sequence.Kill();
    Step(5, TENTH);
    // One of four tenths of the way from 1 to 3 is 1.5; the five later frames must not move it on.
    EXPECT_NEAR(rect->LocalScale().x, 1.5f, 1e-5f);
    // Killing the sequence also runs the kill callback of the tween inside it, at once, as the
    // frame number is still 1.
    EXPECT_THAT(journal, ElementsAre("grow killed @1"));
    EXPECT_FALSE(grow.IsActive());
}

TEST_F(SequenceTest, KillingByTargetEndsEveryTweenAndSequenceOfThatObjectOnly) {
    engine::SceneObject& other = Create("Other");
    auto& otherRect = engine::ui::RectTransform::Of(other);
    engine::DoScale(*rect, {2.0f, 2.0f}, 1.0f, engine::Ease::LINEAR).OnKill(Note("free tween"));
    // This sequence has no target of its own; it is found through the tween it contains.
    engine::Sequence::Make().Append(engine::DoFade(*group, 0.0f, 1.0f, engine::Ease::LINEAR)).OnKill(Note("sequence"));
    engine::DoScale(otherRect, {2.0f, 2.0f}, 1.0f, engine::Ease::LINEAR).OnKill(Note("other"));
    Step(1, TENTH);
    engine::KillTweensOf(*tip);
    EXPECT_THAT(journal, ElementsAre("free tween @1", "sequence @1"));
    Step(1, TENTH);
    // The other object's tween carries on: two tenths of the way from 1 to 2 is 1.2.
    EXPECT_NEAR(otherRect.LocalScale().x, 1.2f, 1e-5f);
}

TEST_F(SequenceTest, DelaysAndUnscaledTimeDecideWhenAndWhetherAPauseHoldsThem) {
    rect->SetLocalScale(Vector2::Zero());
    // The delay counts scaled time, so it stands still during the pause: frames 1 and 2 are
    // paused, 3 and 4 use up the delay, and 5 and 6 play the scale.
    engine::Sequence::Make()
        .SetDelay(0.2f)
        .Append(engine::DoScale(*rect, Vector2::One(), 0.2f, engine::Ease::LINEAR))
        .OnComplete(Note("scaled"));
    // Unscaled time ignores the time scale, so the fade ends in frame 2 although the game is
    // paused.
    engine::DoFade(*group, 0.0f, 0.2f, engine::Ease::LINEAR).SetUnscaledTime(true).OnComplete(Note("faded"));
    engine::Time::setTimeScale(0.0f);
    Step(2, TENTH);
    EXPECT_THAT(journal, ElementsAre("faded @2")) << "real time goes on in a pause";
    EXPECT_EQ(rect->LocalScale(), Vector2::Zero());
    engine::Time::setTimeScale(1.0f);
    Step(2, TENTH);
    EXPECT_EQ(rect->LocalScale(), Vector2::Zero()) << "still in its delay";
    Step(2, TENTH);
    EXPECT_THAT(journal, ElementsAre("faded @2", "scaled @6"));
}

TEST_F(SequenceTest, ATweenAlreadyInASequenceOrStartedCannotBeAddedAgain) {
    engine::Tween grow = engine::DoScale(*rect, {2.0f, 2.0f}, 0.5f, engine::Ease::LINEAR);
    engine::Sequence first = engine::Sequence::Make().Append(grow);
    engine::LogCapture log;
    // The second sequence is refused the tween with a logged error and no exception.
    engine::Sequence::Make().Append(grow);
    EXPECT_TRUE(log.Contains("not a free, unstarted tween", engine::LogLevel::ERROR));
    // The tween still belongs to the first sequence, so killing that one ends it.
    first.Kill();
    EXPECT_FALSE(grow.IsActive());
}

}  // namespace
