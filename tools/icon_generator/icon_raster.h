#pragma once

#include <filesystem>

#include "engine/render/image.h"
#include "tools/icon_generator/icon_entry.h"

/// Pictures of generated icons, drawn by the engine's rasterizer just as the game will draw them.
class IconRaster final {
public:
    /// Throws std::runtime_error when the entry is no valid description (the rasterizer logs why).
    static engine::Image Draw(const IconEntry& entry);
    /// The shape description file `source` drawn as it is; throws std::runtime_error when it is bad.
    static engine::Image DrawFile(const std::filesystem::path& source);
    /// Blends `picture`, each pixel repeated `scale` times each way, over `target` with its top-left at
    /// (`left`, `top`).
    static void Paste(engine::Image& target, const engine::Image& picture, int left, int top, int scale = 1);
};
