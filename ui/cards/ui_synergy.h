#pragma once

#include "combat/cards/card_type.h"
#include "engine/core/ref.h"
#include "engine/ui/ui_behaviour.h"

namespace engine::ui {
class Text;
}

/// One set-bonus row of a pop-up card: the weapon class's name and every bonus of its set, the one reached greyed in.
class UISynergy final : public engine::ui::UIBehaviour {
public:
    /// Shows the row for `count` weapons of class `type`.
    void InitSynergy(CardType type, int count);

    engine::Ref<engine::ui::Text> SynergyName;
    engine::Ref<engine::ui::Text> SynergyDescription;
};
