#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

/// Builds the parts of a shape description as JSON, in texture pixels from the lower-left corner. A paint is a
/// colour string or one of the gradients below; the parts are plain JSON so they can be moved and scaled.
class ShapeParts final {
public:
    struct Point {
        double x = 0.0;
        double y = 0.0;
    };

    static nlohmann::json Circle(Point center, double radius, const nlohmann::json& fill);
    static nlohmann::json Ellipse(Point center, Point radius, double rotation, const nlohmann::json& fill);
    static nlohmann::json Rect(Point center, Point size, double corner, double rotation, const nlohmann::json& fill);
    static nlohmann::json Polygon(const std::vector<Point>& points, const nlohmann::json& fill);
    static nlohmann::json Line(const std::vector<Point>& points, double width, const nlohmann::json& fill);
    /// A regular polygon of `corners` corners on a circle of `radius`, the first at `startDegrees`.
    static nlohmann::json Regular(Point center, double radius, int corners, double startDegrees,
                                  const nlohmann::json& fill);
    /// A star of `spikes` points between the two radii, the first spike straight up.
    static nlohmann::json Star(Point center, double outer, double inner, int spikes, const nlohmann::json& fill);

    static nlohmann::json Linear(Point from, Point to, const std::vector<std::string>& colors);
    static nlohmann::json Radial(Point center, double radius, const std::vector<std::string>& colors);

    /// `part` with a stroke along its edge.
    static nlohmann::json Stroked(nlohmann::json part, double width, const std::string& color);
    /// Adds the parts of `more` after those of `parts`.
    static void Append(nlohmann::json& parts, const nlohmann::json& more);
};
