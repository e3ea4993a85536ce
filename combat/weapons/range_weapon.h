#pragma once

#include <memory>

#include "combat/weapons/weapon_base.h"

class Projectile;
class RangedWeaponStats;

/// A weapon that fires projectiles through its shooting behaviour and the pool.
class RangeWeapon final : public WeaponBase {
public:
    void InitWeaponStats(PlayerController& owner, bool resetCooldown) override;
    /// The base, then the hit box fitted to the sprite.
    void WeaponEnable(PlayerController& owner, std::shared_ptr<WeaponCard> card) override;
    /// Kills by the projectile count for this weapon.
    void OnProjectileShot(Projectile* projectile);

    const std::shared_ptr<RangedWeaponStats>& RangedStats() const { return m_rangedStats; }

private:
    std::shared_ptr<RangedWeaponStats> m_rangedStats;
};
