#include "ui/hud/ui_player_bank.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "core/framework/port.h"
#include "core/run/player_run_data.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/hud/damage_vignette.h"

void UIPlayerBank::Awake() {
    Port<PlayerHudPort>::Attach(*this);
}

void UIPlayerBank::Start() {
    UpdateFromHp(1.0f, 1.0f);
    const PlayerRunData* local = PlayerRunData::GetLocal();
    UpdateNoPickCoins(local ? local->BankedMaterials : 0);
}

void UIPlayerBank::OnDestroy() {
    Port<PlayerHudPort>::Detach(*this);
}

void UIPlayerBank::UpdateFromHp(float hp, float max) {
    if (::DamageVignette* vignette = DamageVignette.Get()) vignette->UpdateFromHp(hp, max);
}

void UIPlayerBank::UpdateHealth(float current, float max) {
    if (engine::ui::Image* slider = HealthSlider.Get()) {
        slider->SetFillAmount(max > 0.0f ? std::max(0.0f, current / max) : 0.0f);
    }
    if (engine::ui::Text* text = HealthValue.Get()) text->SetText(fmt::format("{0}/{1}", std::max(0.0f, current), max));
}

void UIPlayerBank::UpdateNoPickCoins(int count) {
    if (engine::ui::Text* label = BonusGoldLabel.Get()) label->SetText(std::to_string(count));
    if (engine::ui::CanvasGroup* group = BonusGoldCanvas.Get()) group->SetAlpha(count > 0 ? 1.0f : 0.0f);
}

engine::Vector2 UIPlayerBank::GetAssetsWorldPos() const {
    // The counter sits at the top left of the view, under the health bar.
    constexpr engine::Vector2 BANK_VIEWPORT{0.1f, 0.85f};
    const engine::Camera* camera = engine::Camera::Main();
    return camera ? camera->ViewportToWorldPoint(BANK_VIEWPORT) : engine::Vector2::Zero();
}
