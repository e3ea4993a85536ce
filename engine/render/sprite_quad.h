#pragma once

#include "engine/core/vector2.h"
#include "engine/render/rect.h"

namespace engine {

class Sprite;

/// Where a sprite's corners land in the world. Internal to engine/render.
class SpriteQuad final {
public:
    /// Corners top-left, top-right, bottom-right, bottom-left of the sprite's region, placed by its pivot at
    /// `position`, scaled (a negative scale mirrors about the pivot) and turned `degrees` counter-clockwise.
    static void WorldCorners(const Sprite& sprite, Vector2 position, float degrees, Vector2 scale,
                             Vector2 (&corners)[4]);
    static Rect BoundsOf(const Vector2 (&corners)[4]);
};

}  // namespace engine
