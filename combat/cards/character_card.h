#pragma once

#include <memory>
#include <string>
#include <vector>

#include "combat/cards/card_base.h"
#include "combat/cards/weapon_card.h"
#include "core/content/appearance_data.h"

/// A character the player can play.
class CharacterCard final : public CardBase {
public:
    /// Suffix of the preference key counting the rewarded ads watched for the character.
    static constexpr std::string_view AdViewKey = "TodayADPro";

    /// The best difficulty won with the character; −1 when never played.
    int Level() const override { return PreferenceInt(LevelKey, -1); }
    /// Unlocked from the start, once unlocked in the preferences, or once enough ads were watched for it.
    bool IsLock() const override;
    int EndLessLevel() const override { return PreferenceInt(EndLessKey, -1); }
    int EndLessDiff() const override { return PreferenceInt(EndLessDiffKey, -1); }
    /// The effects, then the appearance pieces.
    void ApplyCardEffects(PlayerRunData& runData) override;
    /// The base's release, then that of its appearance pieces and its starting weapons, each from last to first.
    void ReleaseCachedAssets() override;

    int GetAdViewCount() const { return PreferenceInt(AdViewKey, 0); }
    void SetAdViewCount(int count) const;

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
