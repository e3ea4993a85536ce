#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "core/content/unit_stats.h"

/// What a scheduled special wave brings.
enum class EliteWaveKind : int32_t { NONE = 0, ELITE = 1, HORDE = 2 };

/// One special wave of a run's schedule, built when the run starts.
struct EliteWaveEntry {
    EliteWaveEntry() = default;
    EliteWaveEntry(int wave, EliteWaveKind kind, std::shared_ptr<UnitStats> eliteStats)
        : Wave(wave), Kind(kind), EliteStats(std::move(eliteStats)) {}

    /// 0-based wave index.
    int Wave = 0;
    EliteWaveKind Kind = EliteWaveKind::NONE;
    /// The elite's stats (`ELITE` only); matched by identity against the elite monsters' `Settings`.
    std::shared_ptr<UnitStats> EliteStats;
};
