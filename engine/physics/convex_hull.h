#pragma once

#include <span>
#include <vector>

#include "engine/core/vector2.h"

namespace engine {

// Polygon helpers of the colliders and the physics world. Internal to engine/physics.

/// The convex hull of `points`, counter-clockwise, without collinear points; points closer than `weld` to an
/// earlier one count as that one. Fewer than 3 points back means the points span no area.
std::vector<Vector2> ConvexHull(std::span<const Vector2> points, float weld);
/// Area of a simple polygon; positive when counter-clockwise.
float PolygonArea(std::span<const Vector2> polygon);

}  // namespace engine
