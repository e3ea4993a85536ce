/*
 * Adds projectile count, spread, piercing and bounces to the common weapon stats and overrides the
 * texts that depend on them.
 */
#pragma once

#include <memory>
#include <string>

#include "combat/weapons/ranged_shooting_data.h"
#include "combat/weapons/weapon_stats.h"

/// Stats of ranged weapons, projectile effects and structures.
class RangedWeaponStats final : public WeaponStats {
public:
    // Copies the full ranged object, so a copy made through a base pointer keeps its projectile
    // fields.
    std::shared_ptr<WeaponStats> Clone() const override { return std::make_shared<RangedWeaponStats>(*this); }

    std::string GetBounceText(const WeaponStats& comparison) const override;
    std::string GetPiercingText(const WeaponStats& comparison) const override;
    std::string GetCooldownText(const PlayerRunData& runData, const WeaponStats& comparison,
                                float multiplier) const override;
    std::string GetDamageText(const WeaponStats& comparison) const override;

    // Read again before each projectile of a shot; at 0 or below none is fired, though the recoil
    // still plays.
    int NbProjectiles = 1;
    // Radians to either side of the weapon's angle.
    float ProjectileSpread = 0.0f;
    int Piercing = 0;
    float PiercingDmgReduction = 0.3f;
    int Bounce = 0;
    float BounceDmgReduction = 0.5f;
    int ProjectileSpeed = 3000;
    bool InCreaseProjectileSpeedWithRange = false;
    std::string ProjectileTemplatePath;
    /// Resources path of the projectile template; empty means the pool's default.
    std::string ProjectileScene;
    ::RangedShootingData RangedShootingData;
};
