/*
 * Plays a linear fade on one image in fixed steps and checks how looping changes its alpha over
 * time and when its callbacks fire. The fixture owns the image and builds a new fade per call; the
 * tests advance the engine and compare sampled alphas with worked lists. Endless, zero-length and
 * sequenced tweens get their own tests, as each departs from the plain count of cycles.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/image.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::LoopType;

// Half of one 0.2 s cycle, so the samples of a linear fade fall on its midpoint and its end.
constexpr float TENTH = 0.1f;

/// An image fading from opaque to clear over 0.2 s, looped.
class TweenLoopsTest : public test::EngineTest {
protected:
    TweenLoopsTest() : image(Create("Blink").AddComponent<engine::ui::Image>()) {
        image.SetColor({0.2f, 0.4f, 0.6f, 1.0f});
    }

    // Only the target alpha is given; the fade starts from the image's own, so a test that plays
    // several must reset the colour first.
    engine::Tween Blink() { return engine::DoFade(image, 0.0f, 0.2f, engine::Ease::LINEAR); }

    /// The alpha after each tenth of a second, `tenths` times.
    std::vector<float> Alphas(int tenths) {
        std::vector<float> alphas;
        for (int i = 0; i < tenths; ++i) {
            Step(1, TENTH);
            alphas.push_back(image.GetColor().a);
        }
        return alphas;
    }

    engine::ui::Image& image;
};

// A failed ASSERT returns from this function alone, which keeps the loop from indexing past a
// shorter list; the calling test carries on.
void ExpectNear(const std::vector<float>& actual, const std::vector<float>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-4f) << "after " << i + 1 << " tenths";
}

TEST_F(TweenLoopsTest, EachLoopTypePlaysItsCyclesAndCompletesOnceAfterTheLast) {
    struct Case {
        const char* name;
        int loops;
        LoopType type;
        // Each list runs one sample past completion, to show that the value then holds.
        std::vector<float> alphas;  // after each tenth
        int completesAfter;         // tenths
    };
    // In "restart twice" the sample at two tenths is 1.0, not 0.0: the end of a cycle that is not
    // the last already counts as the start of the next.
    const Case cases[] = {
        {"once", 1, LoopType::RESTART, {0.5f, 0.0f, 0.0f}, 2},
        {"restart twice", 2, LoopType::RESTART, {0.5f, 1.0f, 0.5f, 0.0f, 0.0f}, 4},
        // Back the way it came, then forward again.
        {"yoyo three times", 3, LoopType::YOYO, {0.5f, 0.0f, 0.5f, 1.0f, 0.5f, 0.0f, 0.0f}, 6},
        {"yoyo twice ends where it began", 2, LoopType::YOYO, {0.5f, 0.0f, 0.5f, 1.0f, 1.0f}, 4},
        {"zero loops play once", 0, LoopType::YOYO, {0.5f, 0.0f, 0.0f}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case may have left the alpha at 0, which would give this fade nothing to
        // do.
        image.SetColor({0.2f, 0.4f, 0.6f, 1.0f});
        int completions = 0;
        int completedAt = 0;
        int tenth = 0;
        // The returned handle is dropped and the tween still plays. The callback holds references
        // to locals of this pass, so it must have fired before the pass ends.
        Blink().SetLoops(c.loops, c.type).OnComplete([&] {
            ++completions;
            completedAt = tenth;
        });
        std::vector<float> alphas;
        // The counter lives outside the loop so that the callback can read which step it fired in,
        // counted from 1.
        for (tenth = 1; tenth <= static_cast<int>(c.alphas.size()); ++tenth) {
            Step(1, TENTH);
            alphas.push_back(image.GetColor().a);
        }
        ExpectNear(alphas, c.alphas);
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(completedAt, c.completesAfter);
        EXPECT_FLOAT_EQ(image.GetColor().b, 0.6f) << "only the alpha moves";
    }
}

TEST_F(TweenLoopsTest, AnEndlessYoyoBlinksUntilItIsKilled) {
    int completions = 0;
    int kills = 0;
    engine::Tween blink = Blink().SetLoops(-1, LoopType::YOYO);
    blink.OnComplete([&] { ++completions; }).OnKill([&] { ++kills; });
    // 400 tenths are 40 s, or 200 cycles. A there-and-back takes four samples, so the last four
    // must match the first four; drift building up over the steps would show here.
    const std::vector<float> alphas = Alphas(400);
    ExpectNear({alphas.end() - 4, alphas.end()}, {0.5f, 0.0f, 0.5f, 1.0f});
    EXPECT_TRUE(blink.IsActive());
    blink.Kill();
    Step();
    EXPECT_FALSE(blink.IsActive());
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(kills, 1);
}

TEST_F(TweenLoopsTest, AnEndlessTweenOfNoLengthEndsAtOnce) {
    int completions = 0;
    // Cycles that take no time could repeat forever within one step, so the loop count gives way:
    // one step lands on the target and completes once.
    engine::DoFade(image, 0.0f, 0.0f, engine::Ease::LINEAR).SetLoops(-1, LoopType::YOYO).OnComplete([&] {
        ++completions;
    });
    Step();
    EXPECT_EQ(completions, 1);
    EXPECT_FLOAT_EQ(image.GetColor().a, 0.0f);
}

TEST_F(TweenLoopsTest, OnlyAFreeTweenLoops) {
    engine::LogCapture log;
    engine::Sequence sequence = engine::Sequence::Make();
    engine::Tween member = Blink();
    sequence.Append(member);
    member.SetLoops(3, LoopType::YOYO);
    EXPECT_EQ(log.Count(engine::LogLevel::ERROR), 1) << "a tween in a sequence plays once";
    // The third sample tells the two apart: a yoyo would be back at 0.5, a single play stays at 0.
    ExpectNear(Alphas(3), {0.5f, 0.0f, 0.0f});

    engine::Tween looping = Blink().SetLoops(2);
    engine::Sequence::Make().Append(looping);
    // The capture counts from the start of the test, so 2 means one new error.
    EXPECT_EQ(log.Count(engine::LogLevel::ERROR), 2) << "a looping tween is not added to a sequence";
}

}  // namespace
