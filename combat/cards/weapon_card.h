#pragma once

#include <memory>
#include <string>

#include "combat/cards/attack_type.h"
#include "combat/cards/card_base.h"

class WeaponStats;

namespace engine {
class Sprite;
}

/// A weapon the player can own, with its template stats.
class WeaponCard final : public CardBase {
public:
    WeaponCard();
    ~WeaponCard() override;

    int Level() const override { return WeaponLevel; }
    bool IsLock() const override { return !WeaponDefaultLock && PreferenceInt(LockKey, 0) == 0; }
    bool IsDefaultLock() const override { return WeaponDefaultLock; }
    int CardPrice() const override { return BaseWeaponPrice; }
    bool IsRangedWeapon() const { return AttackType == ::AttackType::SHOOT; }
    /// The stats computed for `runData` (ranged or melee by the attack type) with the template as comparison.
    std::string GetStatsText(PlayerRunData& runData) const;
    /// The arena sprite, loaded from `InGameSpritePath` on first use and kept; null (logged) when it is missing.
    const std::shared_ptr<const engine::Sprite>& InGameSprite() const;
    /// The base's release, then the arena sprite.
    void ReleaseCachedAssets() override;

    ::AttackType AttackType = ::AttackType::SHOOT;
    /// Resources path of the sprite shown in the arena.
    std::string InGameSpritePath;
    int BaseWeaponPrice = 0;
    /// Tier, 1 (lowest) to 4.
    int WeaponLevel = 1;
    /// Available from the start (never locked).
    bool WeaponDefaultLock = false;
    /// Template stats: a `RangedWeaponStats` for SHOOT, a `MeleeWeaponStats` otherwise. Never changed at run time.
    std::shared_ptr<WeaponStats> Stats;
    /// The same weapon one tier higher, or none. Weak: a chain of tiers authored in a loop must not keep itself.
    std::weak_ptr<WeaponCard> HigherLevelCard;

private:
    mutable std::shared_ptr<const engine::Sprite> m_inGameSprite;
};
