#pragma once

#include "combat/cards/card_effect_base.h"

/// The card-effect asset of weapon cards; it adds nothing to the base.
class WeaponCardEffect final : public CardEffectBase {};
