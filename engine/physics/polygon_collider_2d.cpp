/*
 * Checks and keeps the outline of a polygon collider. Points given to the constructor or SetPoints
 * go through Problem, which returns the first reason to refuse them, and then WarnIfConcave, which
 * only logs. An accepted outline is stored as given, not as its hull, and Geometry adds the offset
 * on each call.
 */
#include "engine/physics/polygon_collider_2d.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/physics/convex_hull.h"

namespace engine {
namespace {

// Points closer than this (pixels) are one point; a polygon must cover at least this many square pixels.
constexpr float WELD_PIXELS = 0.5f;
constexpr float MIN_AREA = 0.25f;

}  // namespace

PolygonCollider2D::PolygonCollider2D() : m_points(DefaultSquare()) {}

PolygonCollider2D::PolygonCollider2D(std::vector<Vector2> points) {
    std::string problem = Problem(points);
    if (!problem.empty()) {
        Log::Error("PolygonCollider2D: {}; using a square of 100 pixels", problem);
        m_points = DefaultSquare();
        return;
    }
    WarnIfConcave("PolygonCollider2D", points);
    m_points = std::move(points);
}

void PolygonCollider2D::SetPoints(std::vector<Vector2> points) {
    std::string problem = Problem(points);
    if (!problem.empty()) {
        Log::Error("{}: PolygonCollider2D {}; keeping its points", Name(), problem);
        return;
    }
    WarnIfConcave(Name(), points);
    m_points = std::move(points);
    // Follows the store, so that a Geometry call made in response already sees the new points.
    ShapeChanged();
}

ColliderGeometry PolygonCollider2D::Geometry() const {
    ColliderGeometry geometry;
    geometry.points.reserve(m_points.size());
    for (Vector2 point : m_points)
        geometry.points.push_back(point + Offset());
    return geometry;
}

std::string PolygonCollider2D::Problem(std::span<const Vector2> points) {
    if (points.size() < 3 || points.size() > MAX_POINTS) {
        return "has " + std::to_string(points.size()) + " points, not 3 to " + std::to_string(MAX_POINTS);
    }
    // Ruled out before the hull, because distances and areas mean nothing with NaN or infinity in
    // them.
    bool finite = std::all_of(points.begin(), points.end(), [](Vector2 p) { return p.IsFinite(); });
    if (!finite) return "has a point that is not finite";
    std::vector<Vector2> hull = ConvexHull(points, WELD_PIXELS);
    // Welding can leave fewer than three corners, and a tiny outline can keep three: (0, 0), (0.6,
    // 0) and (0, 0.6) are all more than 0.5 apart but cover 0.18 square pixels, under MIN_AREA.
    if (hull.size() < 3 || PolygonArea(hull) < MIN_AREA) return "has points that span no area";
    return {};
}

std::vector<Vector2> PolygonCollider2D::DefaultSquare() {
    return {{-50.0f, -50.0f}, {50.0f, -50.0f}, {50.0f, 50.0f}, {-50.0f, 50.0f}};
}

void PolygonCollider2D::WarnIfConcave(std::string_view who, std::span<const Vector2> points) {
    // An L of six points has a hull of five, since its inner corner drops out, and 5 < 6 warns.
    size_t hullSize = ConvexHull(points, WELD_PIXELS).size();
    if (hullSize < points.size()) {
        Log::Warning("{}: polygon of {} points is not convex (or repeats points); its convex hull of {} is used", who,
                     points.size(), hullSize);
    }
}

}  // namespace engine
