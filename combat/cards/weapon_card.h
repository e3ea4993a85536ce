#pragma once

#include <memory>
#include <string>

#include "combat/cards/attack_type.h"
#include "combat/cards/card_base.h"

/// A weapon the player can own. Its combat numbers come with the weapons themselves.
class WeaponCard final : public CardBase {
public:
    ::AttackType AttackType = ::AttackType::SHOOT;
    /// Resources path of the sprite shown in the arena.
    std::string InGameSpritePath;
    int BaseWeaponPrice = 0;
    /// Tier, 1 (lowest) to 4.
    int WeaponLevel = 1;
    /// Available from the start (never locked).
    bool WeaponDefaultLock = false;
    /// The same weapon one tier higher, or none. Weak: a chain of tiers authored in a loop must not keep itself.
    std::weak_ptr<WeaponCard> HigherLevelCard;
};
