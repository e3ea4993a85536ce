/*
 * Takes a shot's duration from the recoil alone: 0.1 seconds give 0.2, whatever the attack speed
 * factor.
 */
#include "combat/weapons/ranged_shooting_data.h"

#include "combat/weapons/weapon_stats.h"

void RangedShootingData::ComputeTiming(const PlayerRunData& runData, const WeaponStats& stats, bool withPlayerStats) {
    ComputeAttackSpeedFactor(runData, stats, withPlayerStats);
    attackDuration = 2.0f * stats.RecoilDuration;
}
