#pragma once

#include <memory>
#include <string>
#include <vector>

#include "combat/cards/card_base.h"
#include "combat/cards/weapon_card.h"
#include "core/framework/appearance_data.h"

/// A character the player can play.
class CharacterCard final : public CardBase {
public:
    /// The base's release, then that of its appearance pieces and its starting weapons, each from last to first.
    void ReleaseCachedAssets() override;

    /// Unlocked from the start.
    bool DefaultLockState = false;
    std::string FirstWeaponContent;
    /// The starting weapons the character may pick.
    std::vector<std::shared_ptr<WeaponCard>> FirstWeapons;
    std::string AppearanceContent;
    /// Pieces worn while the card is applied.
    std::vector<std::shared_ptr<AppearanceData>> AppearanceDatas;
    /// Item tags the character favours.
    std::vector<std::string> WantedTags;
    /// Card numbers of the characters that may not be its mix partner.
    std::vector<int> MixLimit;
};
