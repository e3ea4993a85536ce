#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/run/map_mananger.h"
#include "engine/core/vector2.h"

/// How the run scene lays out its arena, read from `data/scenes/GameLevel.json`: the ground's half-extents, the
/// ornaments at factor 1, the ground and circle sprites and the map looks. Every field keeps its built-in value
/// when the document lacks it or gives a bad one, and sizes and counts keep to sane ranges (reported with the
/// field's path), so the arena is always playable.
struct GameLevelLayout {
    static constexpr const char* PATH = "scenes/GameLevel";

    /// The layout at `PATH`; the built-in one (logged) when there is no document.
    static GameLevelLayout Load();
    /// The layout in `text`, reported under `path`.
    static GameLevelLayout Read(std::string_view text, std::string_view path);

    engine::Vector2 mapSize{1024.0f, 1024.0f};
    int ornamentCount = 150;
    std::string ground = "shapes/ground_plain";
    std::string circle = "shapes/live_circle";
    std::vector<MapMananger::MapInfor> looks;
};
