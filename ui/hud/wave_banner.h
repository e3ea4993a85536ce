#pragma once

#include <vector>

#include "core/run/match_info_port.h"
#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace engine::ui {
class Image;
class Slider;
class Text;
}  // namespace engine::ui

/// The run HUD's wave texts: the seconds left, the wave number and the banner, the tint over the arena and the
/// Live level slider with its dots. It is the wave timer's HUD while it lives; the banner is set whole, and the
/// finish page is the run scene's own.
class WaveBanner final : public engine::Component, public MatchInfoPort {
public:
    void Awake() override;
    void OnDestroy() override;

    void ShowCountdown(std::string_view text) override;
    void ShowWaveNumber(std::string_view text) override;
    void TypeBanner(std::string_view text, float seconds) override;
    void FadeTint(float alpha, float seconds, float delay) override;
    void ShowLiveLevels(float value, int currentWave) override;
    void HideLiveLevels() override;
    void ShowFinishPage() override;

    static constexpr engine::Color PASSED_LEVEL_COLOR{0.0f, 1.0f, 0.0f, 1.0f};
    static constexpr engine::Color COMING_LEVEL_COLOR{1.0f, 1.0f, 1.0f, 1.0f};

    engine::Ref<engine::ui::Text> CountDownTime;
    engine::Ref<engine::ui::Text> GameRound;
    engine::Ref<engine::ui::Text> PassLevel;
    /// The full-screen image whose alpha tints the arena.
    engine::Ref<engine::ui::Image> Backround;
    engine::Ref<engine::ui::Slider> LevelSlider;
    /// One dot per Live wave.
    std::vector<engine::Ref<engine::ui::Image>> ImgLevels;

private:
    engine::Routine FadeTintRoutine(float alpha, float seconds, float delay);
    void SetTintAlpha(float alpha);
};
