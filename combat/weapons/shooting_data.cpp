/*
 * Adds the owner's and the weapon's attack speed as percentages: 30 and 20 give 0.5. Without
 * player stats the weapon's own modifier is dropped too.
 */
#include "combat/weapons/shooting_data.h"

#include "combat/weapons/weapon_stats.h"
#include "core/run/player_run_data.h"

void ShootingData::ComputeAttackSpeedFactor(const PlayerRunData& runData, const WeaponStats& stats,
                                            bool withPlayerStats) {
    attackSpeedFactor =
        withPlayerStats ? (runData.GetTotalStat("stat_attack_speed") + stats.AttackSpeedMod) * 0.01f : 0.0f;
}
