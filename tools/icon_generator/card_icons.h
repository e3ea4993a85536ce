#pragma once

#include <vector>

#include <nlohmann/json.hpp>

#include "tools/icon_generator/icon_entry.h"

/// The icons of the cards drawn from glyphs: the upgrades ("Sprites/Upgrades/<stat key>", the stat's glyph with
/// a rising arrow) and the difficulties ("Sprites/Cards/Difficulty_<n>", a skull on a disc turning from green
/// to purple, with n pips).
class CardIcons final {
public:
    /// One icon per distinct `IconPath` of the level-up cards; a path naming no stat glyph is skipped.
    static std::vector<IconEntry> Upgrades(const nlohmann::json& upgrades);
    /// One icon per difficulty card, by its `IconPath` and the number its path ends in.
    static std::vector<IconEntry> Difficulties(const nlohmann::json& difficulties);
};
