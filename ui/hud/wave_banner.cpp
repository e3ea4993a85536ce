/*
 * Puts the wave timer's output on screen through the MatchInfoPort it is attached to between Awake
 * and OnDestroy. Texts and level dots change at once; only the tint takes time, in a named routine
 * that holds at most one fade.
 */
#include "ui/hud/wave_banner.h"

#include <algorithm>
#include <string>

#include "core/framework/port.h"
#include "core/run/game_finish_page_port.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace {

constexpr std::string_view TINT_ROUTINE = "FadeTint";

void SetText(const engine::Ref<engine::ui::Text>& label, std::string_view text) {
    if (engine::ui::Text* shown = label.Get()) shown->SetText(std::string(text));
}

}  // namespace

void WaveBanner::Awake() {
    Port<MatchInfoPort>::Attach(*this);
}

void WaveBanner::OnDestroy() {
    Port<MatchInfoPort>::Detach(*this);
}

void WaveBanner::ShowCountdown(std::string_view text) {
    SetText(CountDownTime, text);
}

void WaveBanner::ShowWaveNumber(std::string_view text) {
    SetText(GameRound, text);
}

// The whole text appears at once, so the duration is ignored.
void WaveBanner::TypeBanner(std::string_view text, float /*seconds*/) {
    SetText(PassLevel, text);
}

void WaveBanner::FadeTint(float alpha, float seconds, float delay) {
    // Stopping the running fade first keeps two routines from writing different alphas to the same
    // image, and lets an immediate change stand.
    StopRoutine(TINT_ROUTINE);
    if (seconds <= 0.0f && delay <= 0.0f) {
        SetTintAlpha(alpha);
        return;
    }
    StartRoutine(TINT_ROUTINE, FadeTintRoutine(alpha, seconds, delay));
}

engine::Routine WaveBanner::FadeTintRoutine(float alpha, float seconds, float delay) {
    if (delay > 0.0f) co_await engine::WaitForSeconds{delay};
    const engine::ui::Image* tint = Backround.Get();
    // Read after the delay, so the fade starts from the alpha the image has by then.
    const float from = tint ? tint->GetColor().a : alpha;
    for (float elapsed = 0.0f; elapsed < seconds;) {
        co_await engine::NextFrame{};
        elapsed += engine::Time::deltaTime();
        // Fading from 0 to 0.5 over 2 seconds gives 0.125 after half a second. The cap at 1 keeps
        // a long last frame from overshooting the target.
        SetTintAlpha(from + (alpha - from) * std::min(1.0f, elapsed / seconds));
    }
    // With a delay but no duration the loop is skipped, and this line alone makes the change.
    SetTintAlpha(alpha);
}

void WaveBanner::SetTintAlpha(float alpha) {
    if (engine::ui::Image* tint = Backround.Get()) tint->SetColor(tint->GetColor().WithAlpha(alpha));
}

void WaveBanner::ShowLiveLevels(float value, int currentWave) {
    if (engine::ui::Slider* slider = LevelSlider.Get()) {
        slider->GetSceneObject().SetActive(true);
        slider->SetValue(value);
    }
    for (size_t i = 0; i < ImgLevels.size(); ++i) {
        // Dots count from 0 and the current one counts as passed: at wave 2, dots 0 to 2 are green
        // and dot 3 onward white.
        const bool coming = static_cast<int>(i) > currentWave;
        if (engine::ui::Image* dot = ImgLevels[i].Get())
            dot->SetColor(coming ? COMING_LEVEL_COLOR : PASSED_LEVEL_COLOR);
    }
}

void WaveBanner::HideLiveLevels() {
    if (engine::ui::Slider* slider = LevelSlider.Get()) slider->GetSceneObject().SetActive(false);
}

void WaveBanner::ShowFinishPage() {
    Port<GameFinishPagePort>::Get().ShowPage();
}
