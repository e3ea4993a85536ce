#pragma once

#include "combat/weapons/shooting_data.h"

/// Timing of a melee stroke: thrust out over the range, come back, recoil.
class MeleeShootingData final : public ShootingData {
public:
    static constexpr float BASE_RETURN_TIME = 0.2f;

    void ComputeTiming(const PlayerRunData& runData, const WeaponStats& stats, bool withPlayerStats) override;
    /// Seconds to thrust over `range`.
    float ThrustTime(float range) const;
    float BackTime() const;
    void SetAttackRange(float range);
    /// Seconds of a whole stroke.
    float TotalAttackTime() const { return attackDuration * 0.5f + returnDuration + recoilDuration; }

    float thrust = 0.0f;
    float recoilDuration = 0.0f;
    float returnDuration = 0.0f;
};
