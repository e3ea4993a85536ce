#pragma once

#include "combat/weapons/ranged_shooting_data.h"
#include "combat/weapons/weapon_shooting_behavior.h"

class RangeWeapon;

/// A ranged shot: the projectiles leave the muzzle and the sprite kicks back and forth.
class RangedWeaponShootingBehavior final : public WeaponShootingBehavior {
public:
    void Init(WeaponBase& weapon) override;
    void Shoot(float distance) override;
    /// Whether a projectile left the muzzle; none does once the pool's cap is reached.
    bool ShootProjectile(float degrees, engine::Vector2 knockbackDirection);

    RangeWeapon* Parent() const;

private:
    engine::Ref<RangeWeapon> m_parent;
    ::RangedShootingData m_shootingData;
};
