#pragma once

#include <nlohmann/json.hpp>

#include "tools/icon_generator/shape_parts.h"

/// Moves, turns and scales shape parts (JSON, as in data/shapes/README.md): every point is turned about the
/// origin, scaled and offset; lengths scale with it. Used to fit one drawing (a weapon, a body, a glyph) into
/// another's frame.
class PartTransform final {
public:
    struct Box {
        ShapeParts::Point min;
        ShapeParts::Point max;
    };

    PartTransform() = default;
    PartTransform(double scale, double degrees, ShapeParts::Point offset);

    /// The transform that turns `parts` by `degrees` and scales them uniformly so their bounds fill `size`
    /// (a square side) centred on `center`.
    static PartTransform Fitting(const nlohmann::json& parts, double degrees, ShapeParts::Point center, double size);
    /// `parts` with every `"mirror": true` part written out as its mirrored copy about x = `width` / 2, so the
    /// parts survive a turn.
    static nlohmann::json WithoutMirrors(const nlohmann::json& parts, double width);
    /// The bounds of what `parts` paint, strokes and line widths included.
    static Box Bounds(const nlohmann::json& parts);

    ShapeParts::Point Apply(ShapeParts::Point point) const;
    nlohmann::json Apply(const nlohmann::json& parts) const;

private:
    nlohmann::json ApplyToPart(nlohmann::json part) const;
    nlohmann::json ApplyToPaint(nlohmann::json paint) const;
    nlohmann::json ApplyToPoint(const nlohmann::json& pair) const;
    double Length(double length) const;

    double m_scale = 1.0;
    double m_degrees = 0.0;
    ShapeParts::Point m_offset;
};
