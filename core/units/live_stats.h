#pragma once

#include "core/content/unit_stats.h"

/// A unit's live numbers: the current values and, in a second record, their maximums.
struct LiveStats {
    /// Health, speed and damage of the authored record.
    void SetFromUnitStats(const UnitStats& stats) {
        health = stats.Health;
        speed = stats.Speed;
        damage = stats.Damage;
    }
    /// Speed, damage, armour and dodge, and health unless `keepHealth`.
    void CopyFrom(const LiveStats& other, bool keepHealth) {
        if (!keepHealth) health = other.health;
        speed = other.speed;
        damage = other.damage;
        armor = other.armor;
        dodge = other.dodge;
    }

    int health = 0;
    int speed = 0;
    int damage = 0;
    int armor = 0;
    /// A probability, 0..1.
    float dodge = 0.0f;
};
