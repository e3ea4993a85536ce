#pragma once

#include <memory>
#include <string>

#include "combat/weapons/melee_shooting_data.h"
#include "combat/weapons/weapon_stats.h"

/// Stats of melee weapons.
class MeleeWeaponStats final : public WeaponStats {
public:
    std::shared_ptr<WeaponStats> Clone() const override { return std::make_shared<MeleeWeaponStats>(*this); }

    std::string GetCooldownText(const PlayerRunData& runData, const WeaponStats& comparison,
                                float multiplier) const override;
    std::string GetDamageText(const WeaponStats& comparison) const override;

    /// The hit box stays on during the return move.
    bool DealDmgOnReturen = false;
    /// Strokes alternate between thrust and sweep.
    bool AlternateAttackType = false;
    ::MeleeShootingData MeleeShootingData;
};
