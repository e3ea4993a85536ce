/*
 * Keeps a fixed set of integer counters that raise a participant's stats for a while. The
 * constructor inserts every valid key and the other methods look keys up without inserting, so an
 * unknown key cannot create a new stat.
 */
#include "core/run/temp_stats.h"

#include <array>
#include <string_view>

#include "core/framework/game_events.h"
#include "core/run/player_run_data.h"
#include "engine/core/log.h"

namespace {

// The primary stats, then the explosion, experience and enemy-scaling stats.
constexpr std::array<std::string_view, 6> EXTRA_KEYS{"explosion_size", "explosion_damage", "xp_gain",
                                                     "enemy_health",   "enemy_damage",     "enemy_speed"};

}  // namespace

TempStats::TempStats(PlayerRunData& owner) : Owner(owner) {
    for (std::string_view key : PlayerRunData::PRIMARY_STATS)
        Counts.emplace(std::string(key), 0);
    for (std::string_view key : EXTRA_KEYS)
        Counts.emplace(std::string(key), 0);
}

int TempStats::GetStat(std::string_view key) const {
    auto it = Counts.find(key);
    if (it == Counts.end()) return 0;
    // The count is stored raw and the modifier applied at each read, so a changed modifier also
    // affects gains already made. A count of 5 with a modifier of 1.5 reads as 7.
    return static_cast<int>(static_cast<float>(it->second) * Owner.GetGainModifier(key));
}

void TempStats::Add(const std::string& key, int amount) {
    auto it = Counts.find(key);
    if (it == Counts.end()) {
        engine::Log::Warning("TempStats: \"{}\" is no temporary stat; {} ignored", key, amount);
        return;
    }
    it->second += amount;
    GameEvents::RaiseTempStatChanged(Owner, key, amount);
}

void TempStats::Subtract(const std::string& key, int amount) {
    auto it = Counts.find(key);
    if (it == Counts.end()) {
        engine::Log::Warning("TempStats: \"{}\" is no temporary stat; {} ignored", key, amount);
        return;
    }
    // There is no floor at 0, so a count may become negative.
    it->second -= amount;
    GameEvents::RaiseTempStatChanged(Owner, key, amount);
}

void TempStats::Clear() {
    for (auto& [key, count] : Counts)
        count = 0;
}
