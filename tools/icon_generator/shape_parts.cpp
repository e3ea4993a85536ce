/*
 * Turns geometry and paint into JSON objects that name their shape, and into gradient objects that
 * can be passed back in as a part's `fill`. Points go through Pair and Pairs, so coordinates come
 * out as `[x, y]` arrays; Regular and Star work out their corners with OnCircle and hand them to
 * Polygon. Stroked and Append then work on parts that are already built. No state is kept between
 * calls.
 */
#include "tools/icon_generator/shape_parts.h"

#include <cmath>
#include <numbers>

using nlohmann::json;

namespace {

json Pair(ShapeParts::Point point) {
    return json::array({point.x, point.y});
}

// Starts from an explicit array so that an empty list is written as `[]`; a default json value
// would be null.
json Pairs(const std::vector<ShapeParts::Point>& points) {
    json list = json::array();
    for (const ShapeParts::Point& point : points)
        list.push_back(Pair(point));
    return list;
}

// Angles run anticlockwise from the positive x axis with y pointing up: radius 10 at 90 degrees
// lies 10 above the centre.
ShapeParts::Point OnCircle(ShapeParts::Point center, double radius, double degrees) {
    const double radians = degrees * std::numbers::pi / 180.0;
    return {center.x + radius * std::cos(radians), center.y + radius * std::sin(radians)};
}

}  // namespace

json ShapeParts::Circle(Point center, double radius, const json& fill) {
    return {{"shape", "circle"}, {"center", Pair(center)}, {"radius", radius}, {"fill", fill}};
}

json ShapeParts::Ellipse(Point center, Point radius, double rotation, const json& fill) {
    json part = {{"shape", "ellipse"}, {"center", Pair(center)}, {"radius", Pair(radius)}, {"fill", fill}};
    if (rotation != 0.0) part["rotation"] = rotation;
    return part;
}

json ShapeParts::Rect(Point center, Point size, double corner, double rotation, const json& fill) {
    json part = {{"shape", "rect"}, {"center", Pair(center)}, {"size", Pair(size)}, {"fill", fill}};
    if (corner != 0.0) part["corner"] = corner;
    if (rotation != 0.0) part["rotation"] = rotation;
    return part;
}

json ShapeParts::Polygon(const std::vector<Point>& points, const json& fill) {
    return {{"shape", "polygon"}, {"points", Pairs(points)}, {"fill", fill}};
}

json ShapeParts::Line(const std::vector<Point>& points, double width, const json& fill) {
    return {{"shape", "line"}, {"points", Pairs(points)}, {"width", width}, {"fill", fill}};
}

json ShapeParts::Regular(Point center, double radius, int corners, double startDegrees, const json& fill) {
    std::vector<Point> points;
    for (int i = 0; i < corners; ++i)
        points.push_back(OnCircle(center, radius, startDegrees + 360.0 * i / corners));
    return Polygon(points, fill);
}

json ShapeParts::Star(Point center, double outer, double inner, int spikes, const json& fill) {
    std::vector<Point> points;
    // Even steps are spikes, odd ones the notches between. With 5 spikes the ten points are 36
    // degrees apart: outer at 90, inner at 126, outer at 162.
    for (int i = 0; i < spikes * 2; ++i)
        points.push_back(OnCircle(center, i % 2 == 0 ? outer : inner, 90.0 + 180.0 * i / spikes));
    return Polygon(points, fill);
}

json ShapeParts::Linear(Point from, Point to, const std::vector<std::string>& colors) {
    return {{"linear", {{"from", Pair(from)}, {"to", Pair(to)}, {"colors", colors}}}};
}

json ShapeParts::Radial(Point center, double radius, const std::vector<std::string>& colors) {
    return {{"radial", {{"center", Pair(center)}, {"radius", radius}, {"colors", colors}}}};
}

// Works on its own copy of `part` and replaces a stroke it already has. It takes one part object;
// a string key on an array of parts throws.
json ShapeParts::Stroked(json part, double width, const std::string& color) {
    part["stroke"] = {{"width", width}, {"color", color}};
    return part;
}

// `more` has to be an array, because iterating a lone part object would append its field values.
// It must not be `parts` itself, since push_back can move the elements being iterated.
void ShapeParts::Append(json& parts, const json& more) {
    for (const json& part : more)
        parts.push_back(part);
}
