/*
 * Builds a convex outline by welding close points, sorting them left to right and walking along
 * the bottom and back over the top, and measures signed polygon area.
 */
#include "engine/physics/convex_hull.h"

#include <algorithm>

namespace engine {
namespace {

// Positive when o, a, b turn left with y up, zero when they lie on one line.
float Cross(Vector2 o, Vector2 a, Vector2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

}  // namespace

std::vector<Vector2> ConvexHull(std::span<const Vector2> points, float weld) {
    std::vector<Vector2> unique;
    for (Vector2 p : points) {
        bool welded =
            std::any_of(unique.begin(), unique.end(), [&](Vector2 q) { return (p - q).SqrMagnitude() < weld * weld; });
        if (!welded) unique.push_back(p);
    }
    if (unique.size() < 3) return unique;
    std::sort(unique.begin(), unique.end(),
              [](Vector2 a, Vector2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });

    // Andrew's monotone chain: the lower hull left to right, then the upper hull back.
    std::vector<Vector2> hull(unique.size() * 2);
    size_t k = 0;
    for (Vector2 p : unique) {
        while (k >= 2 && Cross(hull[k - 2], hull[k - 1], p) <= 0.0f)
            --k;
        hull[k++] = p;
    }
    // Starts below the rightmost point, which is already in the hull; `lower` keeps the finished
    // lower chain from being popped.
    for (size_t i = unique.size() - 1, lower = k + 1; i-- > 0;) {
        Vector2 p = unique[i];
        while (k >= lower && Cross(hull[k - 2], hull[k - 1], p) <= 0.0f)
            --k;
        hull[k++] = p;
    }
    // The walk ends on its starting point, so the duplicate is dropped.
    hull.resize(k - 1);
    return hull;
}

float PolygonArea(std::span<const Vector2> polygon) {
    float twice = 0.0f;
    for (size_t i = 0; i < polygon.size(); ++i) {
        Vector2 a = polygon[i];
        Vector2 b = polygon[(i + 1) % polygon.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    // Corners (0, 0), (2, 0), (2, 2), (0, 2) sum to 8, giving area 4.
    return twice * 0.5f;
}

}  // namespace engine
