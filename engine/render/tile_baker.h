#pragma once

#include <memory>

#include "engine/core/color.h"
#include "engine/render/sprite.h"

namespace engine {

/// Lays whole tiles of a sprite side by side in one tinted texture, so a large static area (the arena's ground)
/// draws as one quad instead of one per tile.
class TileBaker final {
public:
    /// Baked textures stay within this many pixels a side, which every backend can hold.
    static constexpr int MAX_SIDE = 4096;

    /// `columns` × `rows` copies of `tile`'s region, each pixel multiplied by `tint`, pivot in the middle, at the
    /// tile's pixels per unit. None (logged) when the result would be larger than `MAX_SIDE` a side.
    static std::shared_ptr<const Sprite> Bake(const Sprite& tile, int columns, int rows, Color tint);
};

}  // namespace engine
