/*
 * Exercises the two independent parts of the wave banner: the tint that fades over the arena after
 * a delay, and the Live slider with its level dots. The fades advance only with Step, at 60 frames
 * a second, and at most one runs at a time, a new one replacing the last. The slider calls take
 * effect at once, without a step.
 */
#include "ui/hud/wave_banner.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "tests/engine/ui/ui_fixture.h"

namespace {

/// The wave texts' tint over the arena and Live level slider with three dots.
class WaveBannerTest : public test::UITest {
protected:
    WaveBannerTest() {
        engine::SceneObject& canvas = MakeCanvas().GetSceneObject();
        banner = &canvas.AddComponent<WaveBanner>();
        tint = &MakeImage(canvas, "Backround", {}, {1136, 640});
        // Starts fully transparent, so any alpha a test sees comes from a fade.
        tint->SetColor({0.0f, 0.0f, 0.0f, 0.0f});
        banner->Backround = *tint;
        engine::SceneObject& frame = MakeBox(canvas, "LevelSlider", {}, {300, 10});
        slider = &frame.AddComponent<engine::ui::Slider>();
        slider->SetFillRect(engine::ui::RectTransform::Of(frame.CreateChild("Fill")));
        banner->LevelSlider = *slider;
        for (int i = 0; i < 3; ++i) {
            dots.push_back(&MakeImage(frame, "Dot", {}, {10, 10}));
            banner->ImgLevels.push_back(*dots.back());
        }
        // Starts hidden, so ShowLiveLevels has to activate the slider itself.
        frame.SetActive(false);
    }

    float Alpha() const { return tint->GetColor().a; }

    WaveBanner* banner = nullptr;
    engine::ui::Image* tint = nullptr;
    engine::ui::Slider* slider = nullptr;
    std::vector<engine::ui::Image*> dots;
};

TEST_F(WaveBannerTest, TheTintFadesOverItsTimeAfterItsDelay) {
    // The arguments are the target alpha, the fade's seconds and the delay's seconds: 90 frames of
    // waiting, then 30 of fading.
    banner->FadeTint(0.5f, 0.5f, 1.5f);
    Step(60);  // 1 s of the delay
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    Step(45);  // the delay's rest and half the fade
    // Frame 105 is 15 frames into the fade, half of 0.5. Each frame adds about 0.017, so the
    // tolerance allows less than two frames of drift.
    EXPECT_NEAR(Alpha(), 0.25f, 0.03f);
    Step(30);
    EXPECT_FLOAT_EQ(Alpha(), 0.5f);
    EXPECT_FLOAT_EQ(tint->GetColor().r, 0.0f) << "only the alpha changes";
}

TEST_F(WaveBannerTest, ANewFadeStopsTheRunningOne) {
    banner->FadeTint(0.5f, 0.5f, 0.0f);
    Step(15);
    const float halfway = Alpha();
    EXPECT_GT(halfway, 0.0f);
    banner->FadeTint(0.4f, 0.5f, 1.0f);
    // Left running, the first fade would have reached 0.5 within these 30 frames.
    Step(30);
    EXPECT_FLOAT_EQ(Alpha(), halfway) << "the first fade no longer runs during the second one's delay";
    banner->FadeTint(0.0f, 0.0f, 0.0f);
    EXPECT_FLOAT_EQ(Alpha(), 0.0f) << "no time sets it at once";
    // Two seconds outlast the second fade's remaining delay and its half second, so a fade that
    // was merely paused would show here.
    Step(120);
    EXPECT_FLOAT_EQ(Alpha(), 0.0f) << "the stopped fades never come back";
}

TEST_F(WaveBannerTest, TheLiveSliderShowsTheWavesPassed) {
    const engine::Color green = WaveBanner::PASSED_LEVEL_COLOR;
    const engine::Color white = WaveBanner::COMING_LEVEL_COLOR;
    struct Case {
        float value;
        int wave;
        std::vector<engine::Color> dots;
    };
    // Dots up to and including the wave's index are green: wave 0 already colours the first, wave
    // 1 the first two. The slider's value is passed separately and is not worked out from the
    // wave.
    for (const Case& c : {Case{0.0f, 0, {green, white, white}}, Case{0.5f, 1, {green, green, white}},
                          Case{1.0f, 2, {green, green, green}}}) {
        SCOPED_TRACE(c.wave);
        banner->ShowLiveLevels(c.value, c.wave);
        EXPECT_TRUE(slider->GetSceneObject().IsActiveSelf());
        EXPECT_FLOAT_EQ(slider->Value(), c.value);
        for (size_t i = 0; i < dots.size(); ++i)
            EXPECT_EQ(dots[i]->GetColor(), c.dots[i]) << i;
    }
    banner->HideLiveLevels();
    EXPECT_FALSE(slider->GetSceneObject().IsActiveSelf());
}

}  // namespace
