#pragma once

#include <memory>
#include <string>
#include <vector>

#include "combat/cards/card_base.h"
#include "core/framework/appearance_data.h"

/// An item the player can own.
class PropCard final : public CardBase {
public:
    /// Tier, 1 to 4.
    int PropLevel = 1;
    int BasePropPrice = 0;
    /// Available from the start (never locked).
    bool PropDefaultLock = false;
    std::string AppearanceContent;
    /// Pieces added to the owner's look while the item is applied.
    std::vector<std::shared_ptr<AppearanceData>> AppearanceDatas;
    /// Most copies a participant may own of an `Astrict` item.
    int NumberLimit = 0;
    /// Matched against the characters' `WantedTags`.
    std::vector<std::string> Tags;
};
