#pragma once

#include <string>
#include <utility>

/// A damage bonus taken from one of the owner's stats: `StatScale` 1 adds 100 % of the stat.
struct ScalingStat {
    ScalingStat() = default;
    ScalingStat(std::string statName, float statScale) : StatName(std::move(statName)), StatScale(statScale) {}

    std::string StatName;
    float StatScale = 0.0f;
};
