#pragma once

#include "combat/cards/card_base.h"

/// A difficulty the player can pick; `DifficultyLevel` 0 is the easiest and is never locked.
class DifficultyCard final : public CardBase {
public:
    int Level() const override { return DifficultyLevel; }
    bool IsLock() const override { return DifficultyLevel > 0 && PreferenceInt(LockKey, 0) == 0; }

    int DifficultyLevel = 0;
    /// Kept from the authored asset; nothing reads it.
    int testNumber = 100;
};
