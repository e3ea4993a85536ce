#pragma once

#include <cstddef>

/// The rows of the stats panel, in the panel's order.
enum class StatRow : int {
    MaxHealth = 0,
    LifeRegeneration = 1,
    LifeSteal = 2,
    Damage = 3,
    MeleeDamage = 4,
    RangedDamage = 5,
    PropertyDamage = 6,
    AttackSpeed = 7,
    Crit = 8,
    EngineeringScience = 9,
    Range = 10,
    Armor = 11,
    Dodge = 12,
    Speed = 13,
    Lucky = 14,
    Harvest = 15,
};

inline constexpr size_t STAT_ROW_COUNT = 16;
