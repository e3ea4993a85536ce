#pragma once

#include "combat/cards/card_effect_base.h"

/// The card-effect asset of character cards; it adds nothing to the base.
class CharacterCardEffect final : public CardEffectBase {};
