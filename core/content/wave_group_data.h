#pragma once

#include <string>
#include <vector>

#include "core/content/wave_unit_data.h"

/// A group of units that a wave spawns at one second of the wave, possibly again at intervals.
struct WaveGroupData {
    float spawn_chance = 1.0f;
    int spawn_timing = 1;
    int repeating = 999;
    int repeating_interval = 3;
    int reduce_repeating_interval = 0;
    int min_repeating_interval = 1;
    int area = -1;
    int spawn_dist_away_from_edges = 0;
    bool spawn_edge_of_map = false;
    std::string WaveUnitsContents;
    std::vector<WaveUnitData> wave_units_data;
    bool is_neutral = false;
    bool is_boss = false;
    bool is_horde = false;
    int min_difficulty = 0;
    int min_wave = 0;
    int max_wave = 99;

    /// A copy with a list of its own, so units can be added to it without touching this group.
    WaveGroupData Clone() const { return *this; }
};
