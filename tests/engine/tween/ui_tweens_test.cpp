/*
 * Checks the ready-made tweens for scale, position, alpha and colour, the position shake, and the
 * general float tween that works through a getter and a setter. The fixture supplies one scene
 * object and its rect, and each test adds the components it needs. Time is stepped by hand, so
 * expected values follow from start, target and elapsed share.
 */
#include "engine/tween/ui_tweens.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/tween/float_tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::Vector2;

class UITweenTest : public test::EngineTest {
protected:
    static constexpr float TENTH = 0.1f;

    // The members are initialised in the order they are declared, so `object` must stay above
    // `rect`, which is looked up from it.
    UITweenTest() : object(Create("Tip")), rect(engine::ui::RectTransform::Of(object)) {}

    engine::SceneObject& object;
    engine::ui::RectTransform& rect;
};

TEST_F(UITweenTest, EachTweenMovesItsOwnValueHalfwayAtHalfTimeAndLandsOnTheTarget) {
    auto& group = object.AddComponent<engine::ui::CanvasGroup>();
    auto& image = object.AddComponent<engine::ui::Image>();
    image.SetColor({1.0f, 1.0f, 1.0f, 1.0f});
    rect.SetAnchoredPosition({10.0f, 0.0f});
    // Four tweens run at once on one object, and the targets differ per axis and channel, so a
    // tween writing to the wrong value would be noticed.
    engine::DoScale(rect, {3.0f, 0.0f}, 0.2f, engine::Ease::LINEAR);
    engine::DoAnchorPos(rect, {30.0f, -20.0f}, 0.2f, engine::Ease::LINEAR);
    engine::DoFade(group, 0.0f, 0.2f, engine::Ease::LINEAR);
    engine::DoColor(image, {0.0f, 0.5f, 1.0f, 0.0f}, 0.2f, engine::Ease::LINEAR);
    Step(1, TENTH);
    // Halfway is the mean of start and target: scale x (1 + 3) / 2 = 2, position x (10 + 30) / 2 =
    // 20, green (1 + 0.5) / 2 = 0.75.
    EXPECT_NEAR(rect.LocalScale().x, 2.0f, 1e-5f);
    EXPECT_NEAR(rect.LocalScale().y, 0.5f, 1e-5f);
    EXPECT_NEAR(rect.AnchoredPosition().x, 20.0f, 1e-4f);
    EXPECT_NEAR(group.Alpha(), 0.5f, 1e-5f);
    EXPECT_NEAR(image.GetColor().r, 0.5f, 1e-5f);
    EXPECT_NEAR(image.GetColor().g, 0.75f, 1e-5f);
    Step(1, TENTH);
    // Exact comparison: the last step must leave the target itself, not an interpolated value
    // close to it.
    EXPECT_EQ(rect.LocalScale(), (Vector2{3.0f, 0.0f}));
    EXPECT_EQ(rect.AnchoredPosition(), (Vector2{30.0f, -20.0f}));
    EXPECT_EQ(group.Alpha(), 0.0f);
    EXPECT_EQ(image.GetColor(), (engine::Color{0.0f, 0.5f, 1.0f, 0.0f}));
}

TEST_F(UITweenTest, AShakeStaysWithinItsStrengthFadesOutAndEndsWhereItStarted) {
    rect.SetAnchoredPosition({100.0f, 50.0f});
    engine::DoShakeAnchorPos(rect, {0.5f, 5.0f, 10.0f, 90.0f, true});
    float firstHalf = 0.0f;
    float lastTenth = 0.0f;
    bool moved = false;
    // Fifty steps of 0.01 s cover the whole 0.5 s of the shake.
    for (int frame = 1; frame <= 50; ++frame) {
        Step(1, 0.01f);
        // The limit applies to the distance from the start, not to each axis alone.
        const float offset = (rect.AnchoredPosition() - Vector2{100.0f, 50.0f}).Magnitude();
        EXPECT_LE(offset, 5.0f + 1e-4f) << "frame " << frame;
        moved = moved || offset > 0.5f;
        // A single frame may pass close to the centre at any time, so the peaks of two stretches
        // are compared: frames 1 to 25 against 46 to 50.
        if (frame <= 25) firstHalf = std::max(firstHalf, offset);
        if (frame > 45) lastTenth = std::max(lastTenth, offset);
    }
    EXPECT_TRUE(moved);
    EXPECT_LT(lastTenth, firstHalf) << "fading out";
    EXPECT_EQ(rect.AnchoredPosition(), (Vector2{100.0f, 50.0f}));
}

TEST_F(UITweenTest, AFloatTweenWritesThroughItsOwnersSetterAndEndsWithTheOwner) {
    auto& source = object.AddComponent<engine::AudioSource>();
    source.setVolume(0.35f);
    int kills = 0;
    // The first argument is the owner whose life bounds the tween. Both lambdas refer to it, so
    // they must not be called once it is destroyed.
    engine::DoFloat(
        source, [&] { return source.volume(); }, [&](float volume) { source.setVolume(volume); }, 0.75f, 0.4f,
        engine::Ease::LINEAR)
        .OnKill([&] { ++kills; });
    Step(1, TENTH);
    // A quarter of the way from 0.35 to 0.75: 0.35 + 0.1.
    EXPECT_NEAR(source.volume(), 0.45f, 1e-5f);
    engine::Destroy(source);
    // Runs past the tween's 0.4 s, so that a second kill at its natural end would be counted too.
    Step(5, TENTH);
    EXPECT_EQ(kills, 1);
    engine::LogCapture log;
    auto& again = object.AddComponent<engine::AudioSource>();
    engine::DoFloat(
        again, [&] { return again.volume(); }, [&](float volume) { again.setVolume(volume); }, NAN, 0.1f,
        engine::Ease::LINEAR);
    EXPECT_TRUE(log.Contains("no float tween to nan", engine::LogLevel::ERROR));
    Step(2, TENTH);
    // The refused tween never wrote, so the new source still has the volume of 1 it began with.
    EXPECT_EQ(again.volume(), 1.0f) << "held";
}

}  // namespace
