#pragma once

#include "core/players/player_hud_port.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine::ui {
class CanvasGroup;
class Image;
class Text;
}  // namespace engine::ui

class DamageVignette;

/// The run HUD's panel of the local player's state: the health bar and its text, the damage vignette and the
/// counter of banked materials. It is the run model's HUD while it lives.
class UIPlayerBank final : public engine::Component, public PlayerHudPort {
public:
    void Awake() override;
    /// Full health on the vignette and the bank as it stands.
    void Start() override;
    void OnDestroy() override;

    void UpdateFromHp(float hp, float max) override;
    void UpdateHealth(float current, float max) override;
    void UpdateNoPickCoins(int count) override;
    /// The bank counter's corner of the view, through the main camera; the origin without one.
    engine::Vector2 GetAssetsWorldPos() const override;

    engine::Ref<engine::ui::Image> HealthSlider;
    engine::Ref<engine::ui::Text> HealthValue;
    engine::Ref<engine::ui::CanvasGroup> BonusGoldCanvas;
    engine::Ref<engine::ui::Text> BonusGoldLabel;
    engine::Ref<::DamageVignette> DamageVignette;
};
