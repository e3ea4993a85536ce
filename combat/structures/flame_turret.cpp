/*
 * Pins the damage after the base reload, which replaces the stats object.
 */
#include "combat/structures/flame_turret.h"

#include "combat/weapons/ranged_weapon_stats.h"

void FlameTurret::ReloadData() {
    Turret::ReloadData();
    if (WeaponsStats) WeaponsStats->damage = 1;
}
