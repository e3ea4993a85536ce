/*
 * Turns shape parts into pixels by measuring, from each pixel centre, the signed distance to a
 * part's edge and using it as anti-aliased coverage. Parts are painted in list order onto a
 * premultiplied canvas, fill before stroke, so later ones cover earlier ones. The outline comes
 * after all parts because it is derived from the alpha they leave, yet it is laid beneath them.
 * Geometry stays in y-up pixel coordinates until the last step, which restores straight alpha and
 * flips the rows.
 */
#include "engine/render/shape_rasterizer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace engine {
namespace {

/// A premultiplied colour, the form in which parts are laid over each other.
struct Premultiplied {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;
};

/// The image being painted, premultiplied, rows from the bottom (y up like the description).
class Canvas {
public:
    // Pixels start fully transparent. The sizes must not be negative, since the casts would turn
    // them into huge counts; Rasterize clamps them first.
    Canvas(int width, int height)
        : m_width(width), m_height(height), m_pixels(static_cast<size_t>(width) * static_cast<size_t>(height)) {}

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    Premultiplied& At(int x, int y) { return m_pixels[Index(x, y)]; }
    const Premultiplied& At(int x, int y) const { return m_pixels[Index(x, y)]; }

    /// Lays `color` with `coverage` over the pixel.
    void Blend(int x, int y, Color color, float coverage) {
        float alpha = color.a * coverage;
        if (alpha <= 0.0f) return;
        Premultiplied& p = At(x, y);
        // The old pixel shows through by the share the new colour leaves: alpha 0.5 over an opaque
        // pixel gives 0.5 + 1 * 0.5 = 1, so it stays opaque.
        float keep = 1.0f - alpha;
        p.r = color.r * alpha + p.r * keep;
        p.g = color.g * alpha + p.g * keep;
        p.b = color.b * alpha + p.b * keep;
        p.a = alpha + p.a * keep;
    }

    Image ToImage() const {
        Image image(m_width, m_height);
        for (int y = 0; y < m_height; ++y) {
            for (int x = 0; x < m_width; ++x) {
                const Premultiplied& p = At(x, y);
                // Dividing by alpha undoes the premultiplication; fully transparent pixels skip it
                // to avoid dividing by zero.
                Color straight = p.a > 0.0f ? Color{p.r / p.a, p.g / p.a, p.b / p.a, p.a} : Colors::CLEAR;
                image.SetPixel(x, m_height - 1 - y, Colors::ToBytes(straight));
            }
        }
        return image;
    }

private:
    size_t Index(int x, int y) const {
        return static_cast<size_t>(y) * static_cast<size_t>(m_width) + static_cast<size_t>(x);
    }

    int m_width;
    int m_height;
    std::vector<Premultiplied> m_pixels;
};

// Turns v counter-clockwise about the origin: (1, 0) by 90 degrees becomes (0, 1).
Vector2 Rotate(Vector2 v, float degrees) {
    float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    float c = std::cos(radians);
    float s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

float EllipseDistance(Vector2 p, Vector2 r) {
    if (std::fabs(r.x - r.y) < 1e-3f) return p.Magnitude() - r.x;
    // A close estimate of the distance to an ellipse; exact on the axes, good enough for a one-pixel edge.
    float k0 = Vector2{p.x / r.x, p.y / r.y}.Magnitude();
    // k0 is 1 on the edge, and k1 scales the result back to pixels. With radii 4 and 2, the point
    // (6, 0) gives k0 = 1.5 and k1 = 0.375, so 1.5 * 0.5 / 0.375 = 2 pixels outside.
    float k1 = Vector2{p.x / (r.x * r.x), p.y / (r.y * r.y)}.Magnitude();
    // At the centre k1 is zero and cannot divide; the shorter radius is the depth there.
    if (k1 <= 1e-6f) return -std::min(r.x, r.y);
    return k0 * (k0 - 1.0f) / k1;
}

// Measures to a box shrunk by the corner radius, then takes that radius off again. With half (10,
// 5) and corner 2, the point (10, 5) gives q = (2, 2) and 2.83 - 2 = 0.83, so the sharp corner
// lies outside.
float RectDistance(Vector2 p, Vector2 half, float corner) {
    corner = std::clamp(corner, 0.0f, std::min(half.x, half.y));
    Vector2 q{std::fabs(p.x) - half.x + corner, std::fabs(p.y) - half.y + corner};
    Vector2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
    return outside.Magnitude() + std::min(std::max(q.x, q.y), 0.0f) - corner;
}

float SegmentDistance(Vector2 p, Vector2 a, Vector2 b) {
    Vector2 ab = b - a;
    float lengthSquared = ab.SqrMagnitude();
    // Clamping t keeps the nearest point on the segment, which yields round ends; coinciding ends
    // measure to a.
    float t = lengthSquared > 0.0f ? std::clamp(Vector2::Dot(p - a, ab) / lengthSquared, 0.0f, 1.0f) : 0.0f;
    return (p - (a + ab * t)).Magnitude();
}

float PolygonDistance(Vector2 p, const std::vector<Vector2>& v) {
    float nearest = (p - v[0]).SqrMagnitude();
    float sign = 1.0f;
    // j trails i and starts at the last corner, so the closing edge is included.
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
        Vector2 e = v[j] - v[i];
        Vector2 w = p - v[i];
        // The floor on the squared length stops a repeated corner from dividing zero by zero.
        float t = std::clamp(Vector2::Dot(w, e) / std::max(e.SqrMagnitude(), 1e-12f), 0.0f, 1.0f);
        nearest = std::min(nearest, (w - e * t).SqrMagnitude());
        // Even-odd crossing test, so self-overlapping outlines still have an inside.
        bool above = p.y >= v[i].y;
        // One comparison includes equality and the other does not, so a corner level with p is not
        // counted for both edges when the outline passes through it.
        bool below = p.y < v[j].y;
        bool left = e.x * w.y > e.y * w.x;
        if ((above && below && left) || (!above && !below && !left)) sign = -sign;
    }
    return sign * std::sqrt(nearest);
}

// Needs two points, which PaintPart ensures. Taking the nearest segment merges them all into one
// shape, and subtracting half the width thickens the centre line.
float LineDistance(Vector2 p, const ShapePart& part) {
    float nearest = SegmentDistance(p, part.points[0], part.points[1]);
    for (size_t i = 1; i + 1 < part.points.size(); ++i)
        nearest = std::min(nearest, SegmentDistance(p, part.points[i], part.points[i + 1]));
    if (part.closed) nearest = std::min(nearest, SegmentDistance(p, part.points.back(), part.points.front()));
    return nearest - part.width * 0.5f;
}

/// Signed distance in pixels from `p` to the part's edge: negative inside.
float Distance(const ShapePart& part, Vector2 p) {
    switch (part.kind) {
        case ShapePart::Kind::ELLIPSE:
            // Turning the pixel back by the rotation lets the distance function assume an
            // unrotated shape at the origin.
            return EllipseDistance(Rotate(p - part.center, -part.rotation), part.radius);
        case ShapePart::Kind::RECT:
            return RectDistance(Rotate(p - part.center, -part.rotation), part.size * 0.5f, part.corner);
        case ShapePart::Kind::POLYGON:
            return PolygonDistance(p, part.points);
        case ShapePart::Kind::LINE:
            return LineDistance(p, part);
    }
    return 1.0f;
}

// Needs at least two colours, or size() - 2 would wrap round. With three colours, t = 0.75 scales
// to 1.5 and blends colours 1 and 2 equally; t = 1 reaches the last colour through a fraction of
// 1.
Color GradientAt(const std::vector<Color>& colors, float t) {
    t = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(colors.size() - 1);
    size_t index = std::min(static_cast<size_t>(t), colors.size() - 2);
    return Colors::Lerp(colors[index], colors[index + 1], t - static_cast<float>(index));
}

Color PaintAt(const ShapePaint& paint, Vector2 p) {
    switch (paint.kind) {
        case ShapePaint::Kind::SOLID:
            return paint.colors[0];
        case ShapePaint::Kind::LINEAR: {
            Vector2 axis = paint.to - paint.from;
            float lengthSquared = axis.SqrMagnitude();
            // Only the position along the axis counts: from (0, 0) to (10, 0), the point (5, 7)
            // gives 50 / 100 = 0.5. Coinciding ends give the first colour.
            float t = lengthSquared > 0.0f ? Vector2::Dot(p - paint.from, axis) / lengthSquared : 0.0f;
            return GradientAt(paint.colors, t);
        }
        case ShapePaint::Kind::RADIAL:
            return GradientAt(paint.colors, (p - paint.from).Magnitude() / paint.radius);
        case ShapePaint::Kind::NONE:
            break;
    }
    return Colors::CLEAR;
}

/// Pixel bounds the part can touch: its own extent grown by the stroke and a pixel of edge.
void PartBounds(const ShapePart& part, int width, int height, int& x0, int& y0, int& x1, int& y1) {
    float minX = 0.0f;
    float minY = 0.0f;
    float maxX = 0.0f;
    float maxY = 0.0f;
    if (part.kind == ShapePart::Kind::POLYGON || part.kind == ShapePart::Kind::LINE) {
        minX = maxX = part.points[0].x;
        minY = maxY = part.points[0].y;
        for (Vector2 point : part.points) {
            minX = std::min(minX, point.x);
            maxX = std::max(maxX, point.x);
            minY = std::min(minY, point.y);
            maxY = std::max(maxY, point.y);
        }
    } else {
        // A circle around the part holds it at every rotation.
        Vector2 half = part.kind == ShapePart::Kind::ELLIPSE ? part.radius : part.size * 0.5f;
        float reach = part.rotation == 0.0f ? 0.0f : half.Magnitude();
        Vector2 extent = part.rotation == 0.0f ? half : Vector2{reach, reach};
        minX = part.center.x - extent.x;
        maxX = part.center.x + extent.x;
        minY = part.center.y - extent.y;
        maxY = part.center.y + extent.y;
    }
    // Half the stroke lies outside the edge, and two spare pixels leave room for the soft fringe.
    // A circle of radius 3 at x = 10 with stroke 2 grows by 3, so x runs from 4 up to but not
    // including 16.
    float grow = part.width * 0.5f + part.stroke.width * 0.5f + 2.0f;
    x0 = std::clamp(static_cast<int>(std::floor(minX - grow)), 0, width);
    y0 = std::clamp(static_cast<int>(std::floor(minY - grow)), 0, height);
    x1 = std::clamp(static_cast<int>(std::ceil(maxX + grow)), 0, width);
    y1 = std::clamp(static_cast<int>(std::ceil(maxY + grow)), 0, height);
}

void PaintPart(Canvas& canvas, const ShapePart& part) {
    if (part.kind == ShapePart::Kind::POLYGON && part.points.size() < 3) return;
    if (part.kind == ShapePart::Kind::LINE && part.points.size() < 2) return;
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;
    PartBounds(part, canvas.Width(), canvas.Height(), x0, y0, x1, y1);
    const float halfStroke = part.stroke.width * 0.5f;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            Vector2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            float d = Distance(part, p);
            if (part.fill.kind != ShapePaint::Kind::NONE) {
                // Coverage is full at d = -0.5 or less, half at 0 and none from 0.5 on, a ramp one
                // pixel wide.
                float coverage = std::clamp(0.5f - d, 0.0f, 1.0f);
                if (coverage > 0.0f) canvas.Blend(x, y, PaintAt(part.fill, p), coverage * part.opacity);
            }
            if (halfStroke > 0.0f) {
                // The stroke covers both sides of the edge: with width 2, a distance up to 0.5
                // either way is full, 1 is half and 1.5 is none.
                float coverage = std::clamp(0.5f - (std::fabs(d) - halfStroke), 0.0f, 1.0f);
                if (coverage > 0.0f) canvas.Blend(x, y, part.stroke.color, coverage * part.opacity);
            }
        }
    }
}

/// Lays a band of `outline.width` pixels of the outline colour under the silhouette of everything painted.
void PaintOutline(Canvas& canvas, const ShapeStroke& outline) {
    const float radius = outline.width;
    const int reach = static_cast<int>(std::ceil(radius)) + 1;
    // The band is gathered apart from the canvas, because writing alpha during the scan would let
    // the outline grow from its own pixels.
    std::vector<float> band(static_cast<size_t>(canvas.Width()) * static_cast<size_t>(canvas.Height()), 0.0f);
    for (int y = 0; y < canvas.Height(); ++y) {
        for (int x = 0; x < canvas.Width(); ++x) {
            float strongest = 0.0f;
            for (int dy = -reach; dy <= reach; ++dy) {
                int sy = y + dy;
                if (sy < 0 || sy >= canvas.Height()) continue;
                for (int dx = -reach; dx <= reach; ++dx) {
                    int sx = x + dx;
                    if (sx < 0 || sx >= canvas.Width()) continue;
                    float alpha = canvas.At(sx, sy).a;
                    if (alpha <= strongest) continue;
                    // The painted pixel's own edge lies half a pixel nearer than its centre.
                    float offset = std::sqrt(static_cast<float>(dx * dx + dy * dy));
                    // With width 2, an opaque pixel 2 away gives 1, one 2.24 away gives 0.76 and
                    // one 3 away gives nothing.
                    strongest = std::max(strongest, alpha * std::clamp(radius + 1.0f - offset, 0.0f, 1.0f));
                }
            }
            band[static_cast<size_t>(y) * static_cast<size_t>(canvas.Width()) + static_cast<size_t>(x)] = strongest;
        }
    }
    for (int y = 0; y < canvas.Height(); ++y) {
        for (int x = 0; x < canvas.Width(); ++x) {
            float coverage =
                band[static_cast<size_t>(y) * static_cast<size_t>(canvas.Width()) + static_cast<size_t>(x)];
            Premultiplied& p = canvas.At(x, y);
            // Only the share a pixel leaves open is filled, so opaque art is unchanged and soft
            // edges blend into the outline.
            float under = outline.color.a * coverage * (1.0f - p.a);
            p.r += outline.color.r * under;
            p.g += outline.color.g * under;
            p.b += outline.color.b * under;
            p.a += under;
        }
    }
}

}  // namespace

Image ShapeRasterizer::Rasterize(const ShapeDescription& description) {
    Canvas canvas(std::max(description.width, 0), std::max(description.height, 0));
    for (const ShapePart& part : description.parts)
        PaintPart(canvas, part);
    if (description.outline.width > 0.0f) PaintOutline(canvas, description.outline);
    return canvas.ToImage();
}

}  // namespace engine
