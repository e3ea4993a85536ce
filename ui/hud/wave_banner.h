#pragma once

#include "core/run/match_info_port.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine::ui {
class Text;
}  // namespace engine::ui

/// The run HUD's wave texts: the seconds left, the wave number and the banner. It is the wave timer's HUD while
/// it lives; the banner is set whole, the tint and the Live level slider are not built yet, and the finish page is
/// the run scene's own.
class WaveBanner final : public engine::Component, public MatchInfoPort {
public:
    void Awake() override;
    void OnDestroy() override;

    void ShowCountdown(std::string_view text) override;
    void ShowWaveNumber(std::string_view text) override;
    void TypeBanner(std::string_view text, float seconds) override;
    void ShowFinishPage() override;

    engine::Ref<engine::ui::Text> CountDownTime;
    engine::Ref<engine::ui::Text> GameRound;
    engine::Ref<engine::ui::Text> PassLevel;
};
