/*
 * Sets a fill image to a ratio and, when the new fill is lower than the last, paints it white
 * until a short routine restores ProgressColor.
 */
#include "ui/hud/ui_progress_bar.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

void UIProgressBar::Start() {
    Paint(ProgressColor);
}

void UIProgressBar::Init() {
    Paint(ProgressColor);
}

void UIProgressBar::UpdateValue(float value, float max) {
    engine::ui::Image* image = ProgressImage.Get();
    if (!image) return;
    float before = image->FillAmount();
    // A bar without a maximum shows empty rather than dividing by zero.
    image->SetFillAmount(max > 0.0f ? value / max : 0.0f);
    // The fill is read back and compared: 0.8 followed by 40 of 100 flashes, an equal or higher
    // fill does not.
    if (image->FillAmount() >= before || !Armed) {
        Armed = true;
        return;
    }
    Paint(engine::Color{1.0f, 1.0f, 1.0f, 1.0f});
    // An earlier flash still waiting would otherwise restore the colour too soon and cut this one
    // short.
    StopAllRoutines();
    StartRoutine(ProgressBarFlashRoutine());
}

void UIProgressBar::SetShowState(bool shown) {
    if (engine::ui::CanvasGroup* group = FadeGroup.Get()) group->SetAlpha(shown ? 1.0f : 0.0f);
}

engine::Routine UIProgressBar::ProgressBarFlashRoutine() {
    co_await engine::WaitForSeconds{FLASH_SECONDS};
    Paint(ProgressColor);
}

void UIProgressBar::Paint(engine::Color color) {
    if (engine::ui::Image* image = ProgressImage.Get()) image->SetColor(color);
}
