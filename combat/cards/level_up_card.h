#pragma once

#include "combat/cards/card_base.h"

/// A stat upgrade offered when the player levels up; never locked.
class LevelUpCard final : public CardBase {
public:
    int Level() const override { return LevelUpCardLevel; }

    /// Tier, 1 to 4.
    int LevelUpCardLevel = 1;
};
