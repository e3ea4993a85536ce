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

/// The run HUD's panel of the local player's state: the health bar and its text, the level and its experience
/// bar, the materials, the damage vignette and the counter of banked materials. It is the run model's HUD while
/// it lives.
class UIPlayerBank final : public engine::Component, public PlayerHudPort {
public:
    /// How far below the materials counter, in screen pixels, the wave's leftover materials fly to.
    static constexpr float ASSETS_DROP_PIXELS = 120.0f;

    void Awake() override;
    /// Full health on the vignette, the local player's materials, level and experience, the bank as it stands;
    /// then it follows the materials, level-up and experience events.
    void Start() override;
    void OnDestroy() override;

    void UpdateFromHp(float hp, float max) override;
    void UpdateHealth(float current, float max) override;
    void UpdateNoPickCoins(int count) override;
    /// The world point 120 screen pixels below `MaterialsValue`, through the match's render camera; the origin
    /// without the counter or the camera.
    engine::Vector2 GetAssetsWorldPos() const override;

    engine::Ref<engine::ui::CanvasGroup> PlayerInfor;
    engine::Ref<engine::ui::Image> HealthSlider;
    engine::Ref<engine::ui::Text> HealthValue;
    engine::Ref<engine::ui::Image> LevelSlider;
    engine::Ref<engine::ui::Text> LevelText;
    engine::Ref<engine::ui::Text> MaterialsValue;
    engine::Ref<engine::ui::CanvasGroup> BonusGoldCanvas;
    engine::Ref<engine::ui::Text> BonusGoldLabel;
    engine::Ref<::DamageVignette> DamageVignette;

private:
    void ShowMaterials(int materials);
    void ShowLevel();
    void ShowXp(float xp, float needed);
};
