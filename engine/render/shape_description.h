#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/vector2.h"
#include "engine/render/colors.h"

namespace engine {

/// How a shape is painted: a flat colour or a simple gradient of evenly spaced colours.
struct ShapePaint {
    enum class Kind { NONE, SOLID, LINEAR, RADIAL };

    Kind kind = Kind::NONE;
    /// One colour for SOLID; two or more, evenly spaced, for the gradients.
    std::vector<Color> colors;
    /// LINEAR runs from `from` to `to`; RADIAL from `from` (the centre) out to `radius`.
    Vector2 from;
    Vector2 to;
    float radius = 0.0f;
};

/// A line along a shape's edge, centred on it.
struct ShapeStroke {
    float width = 0.0f;
    Color color = Colors::BLACK;
};

/// One painted part of a shape sprite. Coordinates are texture pixels from the lower-left corner, y up.
struct ShapePart {
    enum class Kind { ELLIPSE, RECT, POLYGON, LINE };

    Kind kind = Kind::ELLIPSE;
    Vector2 center;
    /// ELLIPSE: the radii (equal for a circle).
    Vector2 radius;
    /// RECT: width and height, and the radius of its rounded corners.
    Vector2 size;
    float corner = 0.0f;
    /// ELLIPSE and RECT: degrees counter-clockwise about `center`.
    float rotation = 0.0f;
    /// POLYGON corners, or the LINE's points.
    std::vector<Vector2> points;
    /// LINE: thickness (round caps and joins) and whether the last point joins the first.
    float width = 0.0f;
    bool closed = false;
    ShapePaint fill;
    ShapeStroke stroke;
    float opacity = 1.0f;
};

/// A sprite drawn from shapes: texture size, pivot, pixels per unit, parts painted in order, and an optional
/// outline around the silhouette of them all. See data/shapes/README.md for the JSON form.
struct ShapeDescription {
    int width = 0;
    int height = 0;
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 1.0f;
    ShapeStroke outline;
    std::vector<ShapePart> parts;

    /// Parses a description's JSON text. Every problem is logged as an error naming `name` and the part; any
    /// problem yields none.
    static std::optional<ShapeDescription> Parse(std::string_view json, std::string_view name);
};

}  // namespace engine
