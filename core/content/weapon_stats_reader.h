#pragma once

#include <memory>
#include <string_view>

class MeleeWeaponStats;
class RangedWeaponStats;
class RecordFields;
class WeaponStats;
struct BurningData;

/// Reads the stat records of weapons and of the effects that fire or burn: weapon stats with their scaling
/// stats as {"StatName", "StatScale"}, their ranged and melee kinds, and burning data.
class WeaponStatsReader final {
public:
    static void ReadWeaponStats(RecordFields& fields, WeaponStats& stats);
    static void ReadRangedWeaponStats(RecordFields& fields, RangedWeaponStats& stats);
    static void ReadMeleeWeaponStats(RecordFields& fields, MeleeWeaponStats& stats);
    static void ReadBurningData(RecordFields& fields, BurningData& burning);
    /// Fresh ranged stats, read from the record under `key` when there is one.
    static std::shared_ptr<RangedWeaponStats> ReadRangedRecord(RecordFields& fields, std::string_view key);
};
