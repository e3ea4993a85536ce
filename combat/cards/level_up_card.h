#pragma once

#include "combat/cards/card_base.h"

/// A stat upgrade offered when the player levels up.
class LevelUpCard final : public CardBase {
public:
    /// Tier, 1 to 4.
    int LevelUpCardLevel = 1;
};
