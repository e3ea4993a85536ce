#pragma once

#include "engine/core/ref.h"
#include "engine/ui/ui_behaviour.h"

class UIWeaponCard;

namespace engine::ui {
class Image;
}

/// Dims the screen behind a pop-up card; a click on the dimmer closes both.
class UICardTip final : public engine::ui::UIBehaviour {
public:
    void OnPointerClick(engine::ui::PointerEventData& data) override;

    void ShowTipPage();
    void CloseTipPage();
    /// The dimmer catches clicks.
    bool IsShow() const;

    /// The full-screen image behind the card; the page's object or one below it.
    engine::Ref<engine::ui::Image> Back;
    engine::Ref<UIWeaponCard> weaponCard;
};
