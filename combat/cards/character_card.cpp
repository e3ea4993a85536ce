#include "combat/cards/character_card.h"

#include <ranges>

void CharacterCard::ReleaseCachedAssets() {
    CardBase::ReleaseCachedAssets();
    for (const std::shared_ptr<AppearanceData>& appearance : std::views::reverse(AppearanceDatas)) {
        if (appearance) appearance->ReleaseCachedAssets();
    }
    for (const std::shared_ptr<WeaponCard>& weapon : std::views::reverse(FirstWeapons)) {
        if (weapon) weapon->ReleaseCachedAssets();
    }
}
