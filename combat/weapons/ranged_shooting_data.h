#pragma once

#include "combat/weapons/shooting_data.h"

/// Timing of a ranged shot: the recoil move there and back.
class RangedShootingData final : public ShootingData {
public:
    void ComputeTiming(const PlayerRunData& runData, const WeaponStats& stats, bool withPlayerStats) override;
    float AttackDuration() const { return attackDuration; }
};
