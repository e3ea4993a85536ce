#pragma once

#include <memory>

class RangedWeaponStats;

/// Makes each unit hit spawn further projectiles.
struct ProjectilesOnHitData {
    ProjectilesOnHitData(int count, std::shared_ptr<RangedWeaponStats> stats, bool autoTargetEnemy)
        : Count(count), Stats(std::move(stats)), AutoTargetEnemy(autoTargetEnemy) {}

    /// Projectiles per unit hit.
    int Count;
    /// Already computed for the owner's run data.
    std::shared_ptr<RangedWeaponStats> Stats;
    /// Aim each projectile at a random enemy.
    bool AutoTargetEnemy;
};
