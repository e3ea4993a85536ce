#pragma once

#include <numbers>

#include "engine/io/json_fields.h"

/// The bounds authored numbers keep to, by family. Wide enough for any sensible content, narrow enough that no
/// value exhausts memory, overflows a sum or stalls a frame; the floors are the validator's. A value outside is
/// reported with its field's path and brought to the nearer end (`RecordFields::ReadInRange`).
struct ContentRanges {
    using Ints = engine::ValueRange<int>;
    using Floats = engine::ValueRange<float>;

    /// Probabilities, and shares of a value (damage reductions, life steal, knock-back resistance).
    static constexpr Floats CHANCE{0.0f, 1.0f};
    /// Chances and shares given in percent.
    static constexpr Ints PERCENT{0, 100};
    static constexpr Floats PERCENT_F{0.0f, 100.0f};
    /// Factors applied to a value (crit damage, effect scale, stat scaling, enemy scaling).
    static constexpr Floats FACTOR{-100.0f, 100.0f};
    /// Seconds of a wave, of a recoil or a cool-down.
    static constexpr Ints SECONDS{0, 3600};
    static constexpr Floats SECONDS_F{0.0f, 3600.0f};
    /// Intervals that a schedule waits; zero would never advance.
    static constexpr Ints INTERVAL{1, 3600};
    /// Weapon cool-downs in ticks (ten minutes).
    static constexpr Ints TICKS{0, 36000};
    /// A structure's spawn cool-down in ticks, −1 for none.
    static constexpr Ints SPAWN_TICKS{-1, 36000};
    static constexpr Ints HEALTH{1, 1000000};
    static constexpr Ints DAMAGE{0, 1000000};
    static constexpr Floats DAMAGE_F{0.0f, 1000000.0f};
    static constexpr Ints ARMOR{-10000, 10000};
    /// What a unit gains per wave index.
    static constexpr Floats PER_WAVE{0.0f, 100000.0f};
    /// Unit speeds in pixels per second.
    static constexpr Ints SPEED{0, 10000};
    /// Projectile speeds in pixels per second.
    static constexpr Ints PROJECTILE_SPEED{0, 50000};
    /// Ranges, areas, distances and knock-back in pixels.
    static constexpr Ints DISTANCE{0, 100000};
    /// A group's spawn area, −1 for none.
    static constexpr Ints AREA{-1, 100000};
    /// Projectiles a weapon fires per shot; the pool caps those in flight as well.
    static constexpr Ints PROJECTILES_PER_SHOT{0, 100};
    /// Pierces and bounces of one projectile.
    static constexpr Ints HITS{0, 100};
    /// Spread of a shot in radians, at most a full turn.
    static constexpr Floats SPREAD{0.0f, 2.0f * std::numbers::pi_v<float>};
    /// Units of one group spawn, materials of one kill, shots between extra cool-downs, repeats of a group.
    static constexpr Ints COUNT{0, 10000};
    /// Shots between two extra cool-downs, −1 for none.
    static constexpr Ints EVERY_X_SHOTS{-1, 10000};
    /// Living enemies at once.
    static constexpr Ints ENEMY_CAP{1, 10000};
    /// Wave numbers, player levels and difficulty indices.
    static constexpr Ints LEVEL{0, 10000};
    /// Card tiers; the validator checks the tiers the game draws from.
    static constexpr Ints TIER{0, 100};
    static constexpr Ints PRICE{0, 1000000};
    /// Values an effect adds to a stat.
    static constexpr Ints EFFECT_VALUE{-1000000, 1000000};
    /// Drawing order and priority of appearances.
    static constexpr Ints ORDER{-32768, 32767};
};
