/*
 * Feeds the local player's run figures to the HUD widgets by two routes. Materials, level and
 * experience arrive through game events, while health, the vignette and the banked materials are
 * pushed through the port attached in Awake. Start paints the present figures before it
 * subscribes, because the events bring only later changes. Each widget reference is checked at
 * use, so a panel with some of them unset still updates the rest.
 */
#include "ui/hud/ui_player_bank.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "core/framework/game_events.h"
#include "core/framework/port.h"
#include "core/run/game_manager.h"
#include "core/run/player_run_data.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "ui/hud/damage_vignette.h"

void UIPlayerBank::Awake() {
    Port<PlayerHudPort>::Attach(*this);
}

void UIPlayerBank::Start() {
    UpdateFromHp(1.0f, 1.0f);
    const PlayerRunData* local = PlayerRunData::GetLocal();
    ShowMaterials(local ? local->Materials : 0);
    // Without run data the experience bar keeps the fill it already has, whereas the materials and
    // bank counters go to 0.
    if (local) ShowXp(local->Xp, static_cast<float>(local->GetNextLevelXp()));
    ShowLevel();
    UpdateNoPickCoins(local ? local->BankedMaterials : 0);
    GameEvents::OnMaterialsChanged.Add(*this, &UIPlayerBank::ShowMaterials);
    GameEvents::OnLevelUp.Add(*this, &UIPlayerBank::ShowLevel);
    GameEvents::OnXpChanged.Add(*this, &UIPlayerBank::ShowXp);
}

void UIPlayerBank::OnDestroy() {
    Port<PlayerHudPort>::Detach(*this);
    GameEvents::OnMaterialsChanged.Remove(*this, &UIPlayerBank::ShowMaterials);
    GameEvents::OnLevelUp.Remove(*this, &UIPlayerBank::ShowLevel);
    GameEvents::OnXpChanged.Remove(*this, &UIPlayerBank::ShowXp);
}

void UIPlayerBank::ShowMaterials(int materials) {
    if (engine::ui::Text* text = MaterialsValue.Get()) text->SetText(std::to_string(materials));
}

void UIPlayerBank::ShowLevel() {
    // The handler receives no number, so the level is read from the run data; without a local
    // player the text is LV.0.
    const PlayerRunData* local = PlayerRunData::GetLocal();
    if (engine::ui::Text* text = LevelText.Get()) text->SetText(fmt::format("LV.{0}", local ? local->Level : 0));
}

void UIPlayerBank::ShowXp(float xp, float needed) {
    // A level that needs nothing shows a full bar rather than dividing by zero.
    if (engine::ui::Image* slider = LevelSlider.Get()) slider->SetFillAmount(needed > 0.0f ? xp / needed : 1.0f);
}

void UIPlayerBank::UpdateFromHp(float hp, float max) {
    if (::DamageVignette* vignette = DamageVignette.Get()) vignette->UpdateFromHp(hp, max);
}

void UIPlayerBank::UpdateHealth(float current, float max) {
    if (engine::ui::Image* slider = HealthSlider.Get()) {
        // Health below zero leaves the bar empty: -5 of 20 gives 0, while 15 of 20 gives 0.75. A
        // maximum of 0 or less skips the division.
        slider->SetFillAmount(max > 0.0f ? std::max(0.0f, current / max) : 0.0f);
    }
    if (engine::ui::Text* text = HealthValue.Get()) text->SetText(fmt::format("{0}/{1}", std::max(0.0f, current), max));
}

void UIPlayerBank::UpdateNoPickCoins(int count) {
    if (engine::ui::Text* label = BonusGoldLabel.Get()) label->SetText(std::to_string(count));
    if (engine::ui::CanvasGroup* group = BonusGoldCanvas.Get()) group->SetAlpha(count > 0 ? 1.0f : 0.0f);
}

engine::Vector2 UIPlayerBank::GetAssetsWorldPos() const {
    const engine::ui::Text* counter = MaterialsValue.Get();
    const GameManager* match = GameManager::Instance();
    const engine::Camera* camera = match ? match->MainRenderCamera.Get() : nullptr;
    if (!counter || !camera) {
        engine::Log::Warning("{}: UIPlayerBank: no materials counter or render camera; the materials fly to the origin",
                             Name());
        return engine::Vector2::Zero();
    }
    // Screen y grows upward, so subtracting moves the point down: a counter centred at (400, 900)
    // gives (400, 780). The drop is in pixels, so it must be applied before the conversion to
    // world space.
    const engine::Vector2 screen =
        counter->GetRectTransform().ScreenRect().Center() - engine::Vector2{0.0f, ASSETS_DROP_PIXELS};
    return camera->ScreenToWorldPoint(screen);
}
