#pragma once

#include <vector>

#include "ui/cards/ui_card_base.h"

class UISynergy;

namespace engine::ui {
class CanvasGroup;
}

/// The card view used as a pop-up: shown and hidden through its canvas group, with a merge button, set-bonus
/// rows and a recycle line.
class UIWeaponCard final : public UICardBase {
public:
    void Start() override;

    /// The sale, then the pop-up closes (it used to stay open on a card no longer held).
    void Sell() override;

    /// Shows (alpha 1, input on) or hides (alpha 0, input off) the pop-up.
    void SetCanvasState(bool show);
    bool IsShow() const;
    /// Merges two copies of the shown weapon through the shop, then closes.
    void Synth();
    /// The recycle line with the shown card's recycle value.
    void SetRecycleText();
    /// The merge button and the set-bonus rows for the shown weapon and the local player's weapons.
    void SynthJudge();

    engine::Ref<engine::ui::CanvasGroup> CardCanvas;
    engine::Ref<engine::ui::Button> SynthBtn;
    std::vector<engine::Ref<UISynergy>> UISynergies;
};
