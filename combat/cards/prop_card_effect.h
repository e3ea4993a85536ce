#pragma once

#include "combat/cards/card_effect_base.h"

/// The card-effect asset of item cards, the one kind that makes a (fresh, empty) skill library.
class PropCardEffect final : public CardEffectBase {
public:
    void InitSkillLibrary() override;
};
