/*
 * Keeps a box size that is finite and positive on both axes, and works out its four corners when
 * asked for the geometry. A bad size falls back to the default in the constructor but leaves the
 * current size in place in the setter.
 */
#include "engine/physics/box_collider_2d.h"

#include <cmath>

#include "engine/core/log.h"

namespace engine {
namespace {

bool IsValidSize(Vector2 size) {
    return size.IsFinite() && size.x > 0.0f && size.y > 0.0f;
}

}  // namespace

BoxCollider2D::BoxCollider2D(Vector2 size) : m_size(IsValidSize(size) ? size : DEFAULT_SIZE) {
    if (!IsValidSize(size)) {
        Log::Error("BoxCollider2D: size ({}, {}) is not positive; using ({}, {})", size.x, size.y, DEFAULT_SIZE.x,
                   DEFAULT_SIZE.y);
    }
}

void BoxCollider2D::SetSize(Vector2 size) {
    if (!IsValidSize(size)) {
        Log::Error("{}: BoxCollider2D size ({}, {}) is not positive; keeping ({}, {})", Name(), size.x, size.y,
                   m_size.x, m_size.y);
        return;
    }
    m_size = size;
    ShapeChanged();
}

ColliderGeometry BoxCollider2D::Geometry() const {
    Vector2 half = m_size * 0.5f;
    Vector2 centre = Offset();
    ColliderGeometry geometry;
    // Corners run counter-clockwise with y up: size (100, 50) at offset (10, 0) gives (-40, -25),
    // (60, -25), (60, 25), (-40, 25).
    geometry.points = {centre + Vector2{-half.x, -half.y}, centre + Vector2{half.x, -half.y},
                       centre + Vector2{half.x, half.y}, centre + Vector2{-half.x, half.y}};
    return geometry;
}

}  // namespace engine
