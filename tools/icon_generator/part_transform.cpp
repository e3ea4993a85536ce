/*
 * Moves, turns and scales drawings held as JSON parts, and measures them so that one can be fitted
 * into a given square. Fitting turns the parts, takes their bounds and derives the scale and
 * offset; Apply then rewrites each part's points, lengths, rotation and paint. Mirror flags are
 * not interpreted by either step, so WithoutMirrors has to write the copies out first where they
 * matter. The functions work on copies and leave the caller's parts unchanged.
 */
#include "tools/icon_generator/part_transform.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

using nlohmann::json;
using Point = ShapeParts::Point;

namespace {

// Turns about the origin: (1, 0) turned by 90 degrees becomes (0, 1).
Point Turned(Point point, double degrees) {
    const double radians = degrees * std::numbers::pi / 180.0;
    return {point.x * std::cos(radians) - point.y * std::sin(radians),
            point.x * std::sin(radians) + point.y * std::cos(radians)};
}

Point PointOf(const json& pair) {
    return {pair[0].get<double>(), pair[1].get<double>()};
}

// With a width of 64, x = 10 becomes 54; y is kept as it is.
json MirroredPoint(const json& pair, double width) {
    return json::array({width - pair[0].get<double>(), pair[1]});
}

json Mirrored(json part, double width) {
    part.erase("mirror");
    if (part.contains("center")) part["center"] = MirroredPoint(part["center"], width);
    // A reflection reverses the sense of a turn, so a part leaning by 30 degrees has a copy
    // leaning by -30.
    if (part.contains("rotation")) part["rotation"] = -part["rotation"].get<double>();
    if (part.contains("points"))
        for (json& point : part["points"])
            point = MirroredPoint(point, width);
    if (part.contains("fill") && part["fill"].is_object()) {
        // A fill object holds its gradient as the value of its first key, whatever the gradient's
        // kind; the object must not be empty. Gradient points are mirrored too, so the shading
        // follows the shape.
        json& gradient = part["fill"].begin().value();
        for (const char* key : {"from", "to", "center"})
            if (gradient.contains(key)) gradient[key] = MirroredPoint(gradient[key], width);
    }
    return part;
}

/// The points whose bounds hold the part, before any spread for widths.
std::vector<Point> Outline(const json& part) {
    const std::string shape = part["shape"].get<std::string>();
    // These shapes are given by their points alone, so no rotation is read for them.
    if (shape == "polygon" || shape == "line") {
        std::vector<Point> points;
        for (const json& pair : part["points"])
            points.push_back(PointOf(pair));
        return points;
    }
    const Point center = PointOf(part["center"]);
    Point half;
    if (shape == "circle") half = {part["radius"].get<double>(), part["radius"].get<double>()};
    if (shape == "ellipse") half = PointOf(part["radius"]);
    if (shape == "rect") half = {PointOf(part["size"]).x / 2.0, PointOf(part["size"]).y / 2.0};
    const double rotation = part.value("rotation", 0.0);
    std::vector<Point> corners;
    // Turns the four corners of the unrotated box about the centre. A 20 x 10 rect at 90 degrees
    // has half sizes (10, 5) and ends up reaching 5 sideways and 10 up and down. For a turned
    // ellipse the corners lie outside the curve, so the bounds may be larger than the shape.
    for (const Point sign : {Point{-1, -1}, Point{1, -1}, Point{1, 1}, Point{-1, 1}}) {
        const Point corner = Turned({sign.x * half.x, sign.y * half.y}, rotation);
        corners.push_back({center.x + corner.x, center.y + corner.y});
    }
    return corners;
}

// Half of each width lies on either side of the edge: a line of width 4 with a stroke of width 2
// reaches 2 + 1 = 3 beyond its points.
double Spread(const json& part) {
    double spread = part.value("width", 0.0) / 2.0;
    if (part.contains("stroke")) spread += part["stroke"]["width"].get<double>() / 2.0;
    return spread;
}

}  // namespace

PartTransform::PartTransform(double scale, double degrees, Point offset)
    : m_scale(scale), m_degrees(degrees), m_offset(offset) {}

PartTransform PartTransform::Fitting(const json& parts, double degrees, Point center, double size) {
    // Measured after the turn, at scale 1 and without an offset, because turning changes the
    // bounds.
    const Box turned = Bounds(PartTransform(1.0, degrees, {}).Apply(parts));
    const double side = std::max(turned.max.x - turned.min.x, turned.max.y - turned.min.y);
    // A lone point without width has side 0, and empty parts give a negative side; both keep scale
    // 1 instead of dividing by it.
    const double scale = side > 0.0 ? size / side : 1.0;
    const Point middle{(turned.min.x + turned.max.x) / 2.0, (turned.min.y + turned.max.y) / 2.0};
    // The offset is added after scaling, so the middle is scaled before it is subtracted. Bounds
    // of 10 to 30 by 0 to 40 fitted to size 20 around (32, 32) give scale 0.5, middle (20, 20) and
    // offset (22, 22).
    return PartTransform(scale, degrees, {center.x - middle.x * scale, center.y - middle.y * scale});
}

json PartTransform::WithoutMirrors(const json& parts, double width) {
    json plain = json::array();
    for (const json& part : parts) {
        json copy = part;
        copy.erase("mirror");
        plain.push_back(copy);
        // The copy goes right behind its original, so the order among the other parts is kept.
        if (part.value("mirror", false)) plain.push_back(Mirrored(part, width));
    }
    return plain;
}

PartTransform::Box PartTransform::Bounds(const json& parts) {
    constexpr double BIG = std::numeric_limits<double>::max();
    // Starts inside out so that the first point sets both corners. Without parts the box is
    // returned that way, with min above max.
    Box box{{BIG, BIG}, {-BIG, -BIG}};
    for (const json& part : parts) {
        const double spread = Spread(part);
        for (const Point point : Outline(part)) {
            box.min = {std::min(box.min.x, point.x - spread), std::min(box.min.y, point.y - spread)};
            box.max = {std::max(box.max.x, point.x + spread), std::max(box.max.y, point.y + spread)};
        }
    }
    return box;
}

Point PartTransform::Apply(Point point) const {
    // Turn, scale, offset: Fitting computes its offset for exactly this order.
    const Point turned = Turned(point, m_degrees);
    return {turned.x * m_scale + m_offset.x, turned.y * m_scale + m_offset.y};
}

json PartTransform::Apply(const json& parts) const {
    json moved = json::array();
    for (const json& part : parts)
        moved.push_back(ApplyToPart(part));
    return moved;
}

json PartTransform::ApplyToPart(json part) const {
    const std::string shape = part["shape"].get<std::string>();
    if (part.contains("center")) part["center"] = ApplyToPoint(part["center"]);
    if (part.contains("points"))
        for (json& point : part["points"])
            point = ApplyToPoint(point);
    if (shape == "circle") part["radius"] = Length(part["radius"].get<double>());
    // An ellipse's radius is a pair where a circle's is a single number, so the shape name decides
    // how it is read.
    if (shape == "ellipse") part["radius"] = {Length(part["radius"][0]), Length(part["radius"][1])};
    if (shape == "rect") part["size"] = {Length(part["size"][0]), Length(part["size"][1])};
    for (const char* key : {"width", "corner"})
        if (part.contains(key)) part[key] = Length(part[key].get<double>());
    // A circle turns into itself; only the shapes with an axis carry the turn.
    if ((shape == "ellipse" || shape == "rect") && (m_degrees != 0.0 || part.contains("rotation")))
        part["rotation"] = part.value("rotation", 0.0) + m_degrees;
    if (part.contains("stroke")) part["stroke"]["width"] = Length(part["stroke"]["width"].get<double>());
    if (part.contains("fill")) part["fill"] = ApplyToPaint(part["fill"]);
    return part;
}

json PartTransform::ApplyToPaint(json paint) const {
    if (!paint.is_object()) return paint;
    // Gradient points share the coordinates of the part, so they must move with it or the shading
    // would slip. At scale 0.5 with offset (16, 16), a run from (0, 60) to (0, 4) becomes (16, 46)
    // to (16, 18).
    json& gradient = paint.begin().value();
    for (const char* key : {"from", "to", "center"})
        if (gradient.contains(key)) gradient[key] = ApplyToPoint(gradient[key]);
    if (gradient.contains("radius")) gradient["radius"] = Length(gradient["radius"].get<double>());
    return paint;
}

json PartTransform::ApplyToPoint(const json& pair) const {
    const Point moved = Apply(PointOf(pair));
    return json::array({moved.x, moved.y});
}

// Lengths take the scale alone; a turn or an offset does not change them.
double PartTransform::Length(double length) const {
    return length * m_scale;
}
