/*
 * Holds a radius that is finite and above zero, and describes the shape as a centre and radius
 * with the polygon points left empty. An accepted new radius is stored before the refit is
 * requested.
 */
#include "engine/physics/circle_collider_2d.h"

#include <cmath>

#include "engine/core/log.h"

namespace engine {
namespace {

bool IsValidRadius(float radius) {
    // NaN would fail the comparison anyway; the finite check is what stops infinity.
    return std::isfinite(radius) && radius > 0.0f;
}

}  // namespace

CircleCollider2D::CircleCollider2D(float radius) : m_radius(IsValidRadius(radius) ? radius : DEFAULT_RADIUS) {
    if (!IsValidRadius(radius)) {
        Log::Error("CircleCollider2D: radius {} is not positive; using {}", radius, DEFAULT_RADIUS);
    }
}

void CircleCollider2D::SetRadius(float radius) {
    if (!IsValidRadius(radius)) {
        Log::Error("{}: CircleCollider2D radius {} is not positive; keeping {}", Name(), radius, m_radius);
        return;
    }
    m_radius = radius;
    ShapeChanged();
}

ColliderGeometry CircleCollider2D::Geometry() const {
    ColliderGeometry geometry;
    geometry.circle = true;
    geometry.centre = Offset();
    geometry.radius = m_radius;
    return geometry;
}

}  // namespace engine
