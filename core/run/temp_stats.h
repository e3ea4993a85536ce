#pragma once

#include <map>
#include <string>
#include <string_view>

class PlayerRunData;

/// Stat gains that last one wave (while moving or standing still, on being hit, stacking, half-wave
/// conversions), added into `PlayerRunData::GetTotalStat`. Lives inside its run data.
class TempStats final {
public:
    explicit TempStats(PlayerRunData& owner);
    TempStats(const TempStats&) = delete;
    TempStats& operator=(const TempStats&) = delete;

    /// The count × the owner's gain modifier, truncated; 0 for a key outside the fixed set.
    int GetStat(std::string_view key) const;
    /// Raises the temp-stat event with the amount. A key outside the fixed set is logged and ignored.
    void Add(const std::string& key, int amount);
    /// Raises the temp-stat event with the same positive amount.
    void Subtract(const std::string& key, int amount);
    /// Every count back to 0; no event.
    void Clear();

    PlayerRunData& Owner;
    std::map<std::string, int, std::less<>> Counts;
};
