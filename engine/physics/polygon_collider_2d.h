#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/physics/collider_2d.h"

namespace engine {

/// A convex polygon collider of 3 to 8 points (Box2D's limit), in its object's local space around its offset.
/// Concave outlines are not split: their convex hull is used, with a warning.
class PolygonCollider2D final : public Collider2D {
public:
    static constexpr size_t MAX_POINTS = 8;

    /// Without points: a square of 100 pixels. Points that make no polygon are logged and that square used.
    PolygonCollider2D();
    explicit PolygonCollider2D(std::vector<Vector2> points);

    const std::vector<Vector2>& Points() const { return m_points; }
    /// Logs and ignores fewer than 3 or more than 8 points, points that are not finite, or points that span no
    /// area; logs a warning and uses the convex hull when the outline is not convex.
    void SetPoints(std::vector<Vector2> points);

    ColliderGeometry Geometry() const override;

private:
    /// Empty when `points` make a usable polygon, else why not.
    static std::string Problem(std::span<const Vector2> points);
    static std::vector<Vector2> DefaultSquare();
    static void WarnIfConcave(std::string_view who, std::span<const Vector2> points);

    std::vector<Vector2> m_points;
};

}  // namespace engine
