#pragma once

#include "combat/cards/card_base.h"

/// A difficulty the player can pick; `DifficultyLevel` 0 is the easiest and is never locked.
class DifficultyCard final : public CardBase {
public:
    int DifficultyLevel = 0;
    /// Kept from the authored asset; nothing reads it.
    int testNumber = 100;
};
