#pragma once

#include <memory>
#include <string>
#include <vector>

#include "combat/cards/card_base.h"
#include "core/content/appearance_data.h"

/// An item the player can own.
class PropCard final : public CardBase {
public:
    /// The mix bonus card: unlocked during a mix run.
    static constexpr int MIX_BONUS_CARD = 100170;
    /// The card a Live run gives the local player.
    static constexpr int LIVE_CARD = 100123;

    int Level() const override { return PropLevel; }
    /// Unlocked from the start, as the mix bonus during a mix run, or once unlocked in the preferences.
    bool IsLock() const override;
    bool IsDefaultLock() const override { return PropDefaultLock; }
    int CardPrice() const override { return BasePropPrice; }
    /// `ApplyPropCard`: the effects, the content's `CardEffect` listeners, then the appearance pieces.
    void ApplyCardEffects(PlayerRunData& runData) override;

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
