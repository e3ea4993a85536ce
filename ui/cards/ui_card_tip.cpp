/*
 * Opens and closes a pop-up card together with the dimmer behind it. The dimmer's raycast flag
 * doubles as the open state: ShowTipPage sets it, CloseTipPage clears it and IsShow reads it back,
 * so without a Back image the page counts as closed.
 */
#include "ui/cards/ui_card_tip.h"

#include "engine/core/scene_object.h"
#include "engine/ui/image.h"
#include "ui/cards/ui_weapon_card.h"

namespace {

constexpr engine::Color DIMMED{0.0f, 0.0f, 0.0f, 0.4f};
constexpr engine::Color CLEAR{0.0f, 0.0f, 0.0f, 0.0f};

}  // namespace

void UICardTip::OnPointerClick(engine::ui::PointerEventData& data) {
    // Clicks on the card bubble up here too; only the dimmer closes the page.
    const engine::ui::Image* back = Back.Get();
    // The object under the initial press is compared, not the one handling the click.
    if (back && data.pointerPressRaycast.object.Get() == &back->GetSceneObject()) CloseTipPage();
}

void UICardTip::ShowTipPage() {
    if (engine::ui::Image* back = Back.Get()) {
        back->SetRaycastTarget(true);
        back->SetColor(DIMMED);
    }
    if (UIWeaponCard* card = weaponCard.Get()) card->SetCanvasState(true);
}

void UICardTip::CloseTipPage() {
    if (engine::ui::Image* back = Back.Get()) {
        back->SetRaycastTarget(false);
        back->SetColor(CLEAR);
    }
    if (UIWeaponCard* card = weaponCard.Get()) card->SetCanvasState(false);
}

bool UICardTip::IsShow() const {
    const engine::ui::Image* back = Back.Get();
    return back && back->RaycastTarget();
}
