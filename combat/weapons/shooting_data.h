#pragma once

class PlayerRunData;
class WeaponStats;

/// Timing of a weapon's stroke for the owner's attack speed: the base of the ranged and melee timing records.
class ShootingData {
public:
    virtual ~ShootingData() = default;

    /// Recomputes the durations; `withPlayerStats` false ignores the owner's attack speed.
    virtual void ComputeTiming(const PlayerRunData& runData, const WeaponStats& stats, bool withPlayerStats) = 0;

    float attackSpeedFactor = 0.0f;
    /// Seconds.
    float attackDuration = 0.0f;

protected:
    void ComputeAttackSpeedFactor(const PlayerRunData& runData, const WeaponStats& stats, bool withPlayerStats);
};
