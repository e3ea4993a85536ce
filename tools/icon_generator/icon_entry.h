#pragma once

#include <string>

#include <nlohmann/json.hpp>

/// One generated icon: its resources path ("Sprites/Items/Bandage") and its shape description.
struct IconEntry {
    static constexpr int SIZE = 64;
    static constexpr const char* INK = "#1d1626";
    /// The dark band around everything painted, as the game's other art has.
    static constexpr double OUTLINE_WIDTH = 2.0;

    std::string path;
    nlohmann::json parts = nlohmann::json::array();

    /// The description as the data files write it: one part a line, so a changed icon shows as changed lines.
    std::string Text() const;
};
