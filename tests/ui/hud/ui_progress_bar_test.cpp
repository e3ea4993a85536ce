/*
 * Feeds values to a progress bar and watches the fill amount, the flash colour and the fade group.
 * Time passes only through Step, in frames of a sixtieth of a second, so the flash is measured in
 * frames.
 */
#include "ui/hud/ui_progress_bar.h"

#include <gtest/gtest.h>

#include "engine/ui/canvas_group.h"
#include "tests/engine/ui/ui_fixture.h"

namespace {

class UIProgressBarTest : public test::UITest {
protected:
    UIProgressBarTest() {
        engine::SceneObject& canvas = MakeCanvas().GetSceneObject();
        fill = &MakeImage(canvas, "Fill", {0, 0}, {100, 10});
        // The fill amount shapes an image only when its type is FILLED.
        fill->SetType(engine::ui::ImageType::FILLED);
        bar = &fill->GetSceneObject().AddComponent<UIProgressBar>();
        group = &fill->GetSceneObject().AddComponent<engine::ui::CanvasGroup>();
        bar->ProgressImage = *fill;
        bar->FadeGroup = *group;
        Step();
    }

    static constexpr engine::Color WHITE{1.0f, 1.0f, 1.0f, 1.0f};
    engine::ui::Image* fill;
    UIProgressBar* bar;
    engine::ui::CanvasGroup* group;
};

TEST_F(UIProgressBarTest, ADropFlashesWhiteForAMomentButTheFirstUpdateAndRisesDoNot) {
    EXPECT_EQ(fill->GetColor(), bar->ProgressColor);
    bar->UpdateValue(50, 100);
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.5f);
    EXPECT_EQ(fill->GetColor(), bar->ProgressColor) << "the first update arms the bar";
    bar->UpdateValue(80, 100);
    EXPECT_EQ(fill->GetColor(), bar->ProgressColor) << "a rise";
    bar->UpdateValue(30, 100);
    EXPECT_EQ(fill->GetColor(), WHITE);
    // The second hit comes 3 frames into the flash. After 4 more, 7 since the first hit, the bar
    // is still white. It is back to its colour 7 frames after the second hit, so an unrestarted
    // flash would already have ended.
    Step(3);
    bar->UpdateValue(20, 100);  // a second hit restarts the flash
    Step(4);
    EXPECT_EQ(fill->GetColor(), WHITE) << "0.067 s after the second hit";
    Step(3);
    EXPECT_EQ(fill->GetColor(), bar->ProgressColor);
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.2f);
}

TEST_F(UIProgressBarTest, ShowStateFadesTheWholeBarAndAZeroMaximumShowsEmpty) {
    bar->SetShowState(false);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
    bar->SetShowState(true);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    // A zero maximum gives an empty bar, not a division by zero.
    bar->UpdateValue(5, 0);
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.0f);
}

}  // namespace
