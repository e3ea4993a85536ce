#pragma once

#include "core/run/unit_kind.h"

class PlayerRunData;
struct UnitStats;

/// The chances and counts of a death's loot, from the local player's run data and the running wave. Percentages
/// of the table are whole numbers used × 0.01. Used by the run service only.
class LootRolls final {
public:
    /// Luck as a factor: 1 + total "stat_luck" × 0.01.
    static float LuckFactor(const PlayerRunData& local);
    /// Chance that a kill of `kind` drops materials, before a horde wave halves it: the drop keys, tripled in Live
    /// mode, then worn down by the wave (never below 0.25 from wave index 4 on).
    static float MaterialsChance(const PlayerRunData& local, UnitKind kind, bool live);
    /// Pickups a kill of `kind` yields from `coinsDropped`: grown by the kind's drop key, tripled in Live mode.
    static int MaterialPickupCount(const PlayerRunData& local, int coinsDropped, UnitKind kind, bool live);
    /// Chance of a food or box drop; thinned out in the endless waves.
    static float ConsumableChance(const PlayerRunData& local, const UnitStats& stats);
    /// Chance that a consumable drop is a box rather than food.
    static float BoxChance(const PlayerRunData& local, const UnitStats& stats);
};
