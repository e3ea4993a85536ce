/*
 * Turns a sprite's size, pivot, scale and rotation into four world corners, and four corners into
 * the upright rectangle around them. The two steps share no state: the caller owns the corner
 * array that one fills and the other reads.
 */
#include "engine/render/sprite_quad.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/sprite.h"

namespace engine {

void SpriteQuad::WorldCorners(const Sprite& sprite, Vector2 position, float degrees, Vector2 scale,
                              Vector2 (&corners)[4]) {
    const Vector2 size = sprite.WorldSize();
    const Vector2 pivot = sprite.Pivot();
    // Edges are offsets from the pivot, so the pivot stays at `position` however the sprite is
    // scaled or turned. With pivot 0.5, width 2 and scale 1 they are -1 and 1; scale -1 swaps
    // them, which mirrors the sprite.
    const float left = -pivot.x * size.x * scale.x;
    const float right = (1.0f - pivot.x) * size.x * scale.x;
    const float bottom = -pivot.y * size.y * scale.y;
    const float top = (1.0f - pivot.y) * size.y * scale.y;
    const Vector2 local[4] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
    if (degrees == 0.0f) {
        for (int i = 0; i < 4; ++i)
            corners[i] = position + local[i];
        return;
    }
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    for (int i = 0; i < 4; ++i)
        corners[i] = position + Vector2{local[i].x * c - local[i].y * s, local[i].x * s + local[i].y * c};
}

Rect SpriteQuad::BoundsOf(const Vector2 (&corners)[4]) {
    // Starting from a corner, not from zero, keeps the world origin out of the result.
    Rect bounds{corners[0], corners[0]};
    for (const Vector2& corner : corners) {
        bounds.min = {std::min(bounds.min.x, corner.x), std::min(bounds.min.y, corner.y)};
        bounds.max = {std::max(bounds.max.x, corner.x), std::max(bounds.max.y, corner.y)};
    }
    return bounds;
}

}  // namespace engine
