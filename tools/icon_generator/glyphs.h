#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

/// The pictograms the icons are made of, each drawn on the 64 × 64 icon grid: one per stat key
/// ("stat_armor", …) and the emblems of the families that are no stat ("materials", "economy", "exploration",
/// "xp", "explosive", "special") and of the UI ("skull", "lock").
class Glyphs final {
public:
    /// The glyph's parts; empty for an unknown key.
    static nlohmann::json For(std::string_view key);
};
