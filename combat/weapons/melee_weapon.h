#pragma once

#include <memory>

#include "combat/cards/attack_type.h"
#include "combat/weapons/weapon_base.h"

class MeleeWeaponStats;

/// A weapon that thrusts or sweeps its sprite with its own hit box on.
class MeleeWeapon final : public WeaponBase {
public:
    void InitWeaponStats(PlayerController& owner, bool resetCooldown) override;
    /// A sweep reaches only the range itself.
    int GetMaxRange() const override;
    /// The base, then the first stroke's type and the hit box fitted to the sprite.
    void WeaponEnable(PlayerController& owner, std::shared_ptr<WeaponCard> card) override;
    /// Follows the aim stick only between strokes.
    bool ShouldRotateManual() const override { return !IsShooting(); }
    /// The base, then the next stroke alternates when the stats say so.
    void Shoot() override;

    int GetSweepRange(float range) const { return static_cast<int>(range); }
    const std::shared_ptr<MeleeWeaponStats>& MeleeStats() const { return m_meleeStats; }

    AttackType NextAttackType = AttackType::THRUST;

private:
    std::shared_ptr<MeleeWeaponStats> m_meleeStats;
};
