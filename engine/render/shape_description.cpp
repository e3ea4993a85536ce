#include "engine/render/shape_description.h"

#include <nlohmann/json.hpp>

#include <string>

#include "engine/core/log.h"
#include "engine/io/json_fields.h"

namespace engine {
namespace {

using nlohmann::json;

// The largest texture a description may ask for; beyond it a typo is more likely than art.
constexpr int MAX_SIZE = 2048;

/// Collects the problems of one description, each with where it was found.
class Problems {
public:
    // Keeps a view of the name, not a copy, so the text behind it must outlive this object; Parse
    // uses it only within its own call.
    explicit Problems(std::string_view name) : m_name(name) {}
    // Logs at once and sets a flag that is not cleared again, so a single report anywhere is
    // enough to make Parse return nothing.
    void Add(const std::string& where, const std::string& what) {
        Log::Error("shape {}: {}: {}", m_name, where, what);
        m_any = true;
    }
    bool Any() const { return m_any; }

private:
    std::string_view m_name;
    bool m_any = false;
};

// Takes whole and fractional JSON numbers alike; a number written as text, such as "5", gives
// nothing.
std::optional<float> ReadNumber(const json& value) {
    if (!value.is_number()) return std::nullopt;
    return value.get<float>();
}

std::optional<Vector2> ReadVector(const json& value) {
    // The order of the tests matters: the elements are looked at only once the value is known to
    // be an array of exactly two.
    if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number()) return std::nullopt;
    return Vector2{value[0].get<float>(), value[1].get<float>()};
}

// Empty both for a value that is not text and for text that Colors::FromHex does not accept; the
// caller words the message.
std::optional<Color> ReadColor(const json& value) {
    if (!value.is_string()) return std::nullopt;
    return Colors::FromHex(value.get<std::string>());
}

// An absent key silently gives the fallback, while a key of the wrong type gives the fallback and
// a report. The contains test must come first, because indexing a const json object with a key it
// lacks is undefined.
float NumberOr(const json& object, const char* key, float fallback, const std::string& where, Problems& problems) {
    if (!object.contains(key)) return fallback;
    std::optional<float> number = ReadNumber(object[key]);
    if (!number) {
        problems.Add(where, fmt::format("\"{}\" must be a number", key));
        return fallback;
    }
    return *number;
}

bool BoolOr(const json& object, const char* key, bool fallback, const std::string& where, Problems& problems) {
    if (!object.contains(key)) return fallback;
    if (!object[key].is_boolean()) {
        problems.Add(where, fmt::format("\"{}\" must be true or false", key));
        return fallback;
    }
    return object[key].get<bool>();
}

// Unlike NumberOr, this treats the key as required: absence is itself a problem. Callers with an
// optional vector, such as "pivot", test for the key before calling.
Vector2 VectorAt(const json& object, const char* key, const std::string& where, Problems& problems) {
    if (!object.contains(key)) {
        problems.Add(where, fmt::format("\"{}\" is missing", key));
        return {};
    }
    std::optional<Vector2> vector = ReadVector(object[key]);
    if (!vector) problems.Add(where, fmt::format("\"{}\" must be [x, y]", key));
    return vector.value_or(Vector2{});
}

std::vector<Vector2> PointsAt(const json& object, size_t minimum, const std::string& where, Problems& problems) {
    std::vector<Vector2> points;
    if (!object.contains("points") || !object["points"].is_array()) {
        problems.Add(where, "\"points\" must be a list of [x, y]");
        return points;
    }
    for (const json& item : object["points"]) {
        std::optional<Vector2> point = ReadVector(item);
        if (!point) {
            problems.Add(where, "every point must be [x, y]");
            // Dropping the points read so far and leaving here also skips the minimum check, so
            // one malformed point is not reported a second time as too few points.
            return {};
        }
        points.push_back(*point);
    }
    if (points.size() < minimum) problems.Add(where, fmt::format("needs at least {} points", minimum));
    return points;
}

ShapeStroke ReadStroke(const json& value, const std::string& where, Problems& problems) {
    ShapeStroke stroke;
    if (!value.is_object()) {
        problems.Add(where, "a stroke must be {\"width\": w, \"color\": \"#rrggbb\"}");
        return stroke;
    }
    // A stroke object without "width" is one unit wide. Zero passes here, but ReadPart counts it
    // as no stroke when the part has no fill either.
    stroke.width = NumberOr(value, "width", 1.0f, where, problems);
    if (stroke.width < 0.0f) problems.Add(where, "stroke width must not be negative");
    if (value.contains("color")) {
        std::optional<Color> color = ReadColor(value["color"]);
        if (!color) problems.Add(where, "stroke color must be \"#rgb\", \"#rrggbb\" or \"#rrggbbaa\"");
        stroke.color = color.value_or(Colors::BLACK);
    }
    return stroke;
}

ShapePaint ReadGradient(const json& value, ShapePaint::Kind kind, const std::string& where, Problems& problems) {
    ShapePaint paint;
    // Set before the checks, so a gradient that fails them still has its kind, and ReadPart does
    // not go on to report the fill as absent.
    paint.kind = kind;
    if (!value.is_object() || !value.contains("colors") || !value["colors"].is_array() || value["colors"].size() < 2) {
        problems.Add(where, "a gradient needs \"colors\" with at least two colours");
        return paint;
    }
    for (const json& item : value["colors"]) {
        std::optional<Color> color = ReadColor(item);
        if (!color) problems.Add(where, "gradient colours must be \"#rrggbb\" texts");
        // Black holds the place of an unreadable colour so that the loop can go on and report the
        // other bad entries too.
        paint.colors.push_back(color.value_or(Colors::BLACK));
    }
    if (kind == ShapePaint::Kind::LINEAR) {
        paint.from = VectorAt(value, "from", where, problems);
        paint.to = VectorAt(value, "to", where, problems);
    } else {
        // A radial gradient keeps its centre in "from" and leaves "to" alone; Mirrored relies on
        // this when it reflects "from" for both kinds.
        paint.from = VectorAt(value, "center", where, problems);
        paint.radius = NumberOr(value, "radius", 0.0f, where, problems);
        if (paint.radius <= 0.0f) problems.Add(where, "a radial gradient needs a radius above 0");
    }
    return paint;
}

ShapePaint ReadPaint(const json& value, const std::string& where, Problems& problems) {
    ShapePaint paint;
    if (value.is_string()) {
        std::optional<Color> color = ReadColor(value);
        if (!color) {
            problems.Add(where, fmt::format("\"{}\" is not a colour", value.get<std::string>()));
            return paint;
        }
        paint.kind = ShapePaint::Kind::SOLID;
        paint.colors.push_back(*color);
        return paint;
    }
    // "linear" is tested first, so it wins when an object has both keys.
    if (value.is_object() && value.contains("linear"))
        return ReadGradient(value["linear"], ShapePaint::Kind::LINEAR, where, problems);
    if (value.is_object() && value.contains("radial"))
        return ReadGradient(value["radial"], ShapePaint::Kind::RADIAL, where, problems);
    problems.Add(where, "a fill is a colour text, {\"linear\": …} or {\"radial\": …}");
    return paint;
}

Vector2 MirrorPoint(Vector2 p, float width) {
    return {width - p.x, p.y};
}

// Reflects a part across the line x = width / 2. In a description 100 wide, a centre at x = 30
// lands at 70 and a rotation of 15 becomes -15, since a reflection reverses the sense of turning.
// Sizes, radii and the stroke are the same on both sides and are kept from the copy.
ShapePart Mirrored(const ShapePart& part, float width) {
    ShapePart copy = part;
    copy.center = MirrorPoint(part.center, width);
    copy.rotation = -part.rotation;
    for (Vector2& point : copy.points)
        point = MirrorPoint(point, width);
    copy.fill.from = MirrorPoint(part.fill.from, width);
    copy.fill.to = MirrorPoint(part.fill.to, width);
    return copy;
}

// Returns nothing only when the shape is absent or unknown, as no other field can then be
// interpreted. Other mistakes are reported and the part is still returned, to be discarded with
// the whole description.
std::optional<ShapePart> ReadPart(const json& value, const std::string& where, Problems& problems) {
    if (!value.is_object() || !value.contains("shape") || !value["shape"].is_string()) {
        problems.Add(where, "a part needs a \"shape\"");
        return std::nullopt;
    }
    ShapePart part;
    const std::string shape = value["shape"].get<std::string>();
    if (shape == "circle") {
        part.kind = ShapePart::Kind::ELLIPSE;
        part.center = VectorAt(value, "center", where, problems);
        // An absent radius becomes 0, which the ellipse check further down turns into a report.
        float radius = NumberOr(value, "radius", 0.0f, where, problems);
        part.radius = {radius, radius};
    } else if (shape == "ellipse") {
        part.kind = ShapePart::Kind::ELLIPSE;
        part.center = VectorAt(value, "center", where, problems);
        part.radius = VectorAt(value, "radius", where, problems);
    } else if (shape == "rect") {
        part.kind = ShapePart::Kind::RECT;
        part.center = VectorAt(value, "center", where, problems);
        part.size = VectorAt(value, "size", where, problems);
        part.corner = NumberOr(value, "corner", 0.0f, where, problems);
    } else if (shape == "polygon") {
        part.kind = ShapePart::Kind::POLYGON;
        part.points = PointsAt(value, 3, where, problems);
    } else if (shape == "line") {
        part.kind = ShapePart::Kind::LINE;
        part.points = PointsAt(value, 2, where, problems);
        part.width = NumberOr(value, "width", 1.0f, where, problems);
        part.closed = BoolOr(value, "closed", false, where, problems);
        if (part.width <= 0.0f) problems.Add(where, "a line needs a width above 0");
    } else {
        problems.Add(where, fmt::format("unknown shape \"{}\" (circle, ellipse, rect, polygon or line)", shape));
        return std::nullopt;
    }
    // Runs after the branches so that circles, stored as ellipses with equal radii, share the
    // check.
    if (part.kind == ShapePart::Kind::ELLIPSE && (part.radius.x <= 0.0f || part.radius.y <= 0.0f))
        problems.Add(where, "radius must be above 0");
    if (part.kind == ShapePart::Kind::RECT && (part.size.x <= 0.0f || part.size.y <= 0.0f))
        problems.Add(where, "size must be above 0");
    part.rotation = NumberOr(value, "rotation", 0.0f, where, problems);
    part.opacity = NumberOr(value, "opacity", 1.0f, where, problems);
    if (value.contains("fill")) part.fill = ReadPaint(value["fill"], where, problems);
    if (value.contains("stroke")) part.stroke = ReadStroke(value["stroke"], where, problems);
    // Tested after both are read, because a part that would paint nothing is rejected.
    if (part.fill.kind == ShapePaint::Kind::NONE && part.stroke.width <= 0.0f)
        problems.Add(where, "a part needs a \"fill\" or a \"stroke\"");
    return part;
}

}  // namespace

std::optional<ShapeDescription> ShapeDescription::Parse(std::string_view text, std::string_view name) {
    Problems problems(name);
    std::string failure;
    std::optional<json> parsed = ParseJson(text, failure);
    if (!parsed) {
        problems.Add("file", failure);
        return std::nullopt;
    }
    const json& root = *parsed;
    if (!root.is_object()) {
        problems.Add("file", "not a JSON object");
        return std::nullopt;
    }
    ShapeDescription description;
    Vector2 size = VectorAt(root, "size", "size", problems);
    // The fraction is cut off before the range check: 64.9 becomes 64, and 0.5 becomes 0 and is
    // refused.
    description.width = static_cast<int>(size.x);
    description.height = static_cast<int>(size.y);
    if (description.width <= 0 || description.height <= 0 || description.width > MAX_SIZE ||
        description.height > MAX_SIZE) {
        problems.Add("size", fmt::format("must be between 1 and {} pixels on each side", MAX_SIZE));
    }
    // Without the key the description keeps its default pivot.
    if (root.contains("pivot")) description.pivot = VectorAt(root, "pivot", "pivot", problems);
    description.pixelsPerUnit = NumberOr(root, "pixelsPerUnit", 1.0f, "pixelsPerUnit", problems);
    if (description.pixelsPerUnit <= 0.0f) problems.Add("pixelsPerUnit", "must be above 0");
    if (root.contains("outline")) description.outline = ReadStroke(root["outline"], "outline", problems);
    if (!root.contains("parts") || !root["parts"].is_array() || root["parts"].empty()) {
        problems.Add("parts", "must be a list of at least one part");
        // Leaves early as there is nothing to loop over; problems found above have already been
        // logged.
        return std::nullopt;
    }
    const float width = static_cast<float>(description.width);
    for (size_t i = 0; i < root["parts"].size(); ++i) {
        const json& item = root["parts"][i];
        // Parts are numbered from 0 in the messages, in the order of the list.
        std::string where = fmt::format("part {}", i);
        std::optional<ShapePart> part = ReadPart(item, where, problems);
        if (!part) continue;
        description.parts.push_back(*part);
        // Symmetric art is authored once: the mirrored copy lands on the other side of the vertical centre line.
        if (BoolOr(item, "mirror", false, where, problems)) description.parts.push_back(Mirrored(*part, width));
    }
    if (problems.Any()) return std::nullopt;
    return description;
}

}  // namespace engine
