/*
 * Settles whether a character is playable from its default flag, its saved unlock and its ad
 * count, and extends the base card's apply and release steps to its appearance pieces and starting
 * weapons.
 */
#include "combat/cards/character_card.h"

#include <ranges>

#include <fmt/format.h>

#include "core/framework/client_static_config.h"
#include "core/run/player_run_data.h"
#include "engine/io/player_prefs.h"

bool CharacterCard::IsLock() const {
    // Despite its name, a true DefaultLockState means unlocked, as does a nonzero LockKey
    // preference.
    if (DefaultLockState || PreferenceInt(LockKey, 0) != 0) return false;
    // With a required number of 3, a count of 2 stays locked and 3 unlocks.
    return GetAdViewCount() < ClientStaticConfig::Instance().CharacterADNumber;
}

void CharacterCard::ApplyCardEffects(PlayerRunData& runData) {
    CardBase::ApplyCardEffects(runData);
    runData.AddAppearances(AppearanceDatas);
}

// Stores the total as given; a caller that counts up must add to the old count itself.
void CharacterCard::SetAdViewCount(int count) const {
    engine::PlayerPrefs::SetInt(fmt::format("{}{}", ItemName, AdViewKey), count);
}

void CharacterCard::ReleaseCachedAssets() {
    CardBase::ReleaseCachedAssets();
    for (const std::shared_ptr<AppearanceData>& appearance : std::views::reverse(AppearanceDatas)) {
        if (appearance) appearance->ReleaseCachedAssets();
    }
    for (const std::shared_ptr<WeaponCard>& weapon : std::views::reverse(FirstWeapons)) {
        if (weapon) weapon->ReleaseCachedAssets();
    }
}
