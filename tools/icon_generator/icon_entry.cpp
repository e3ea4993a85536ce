/*
 * Turns an icon's parts into the JSON text of a shape description. The frame is laid out by hand
 * and each part is dumped compactly on its own line, after its numbers are rounded.
 */
#include "tools/icon_generator/icon_entry.h"

#include <cmath>

using nlohmann::json;

namespace {

// Two decimals keep the files short and the same on every machine.
json Rounded(json value) {
    // 12.3456 becomes 1234.56, then 1235, then 12.35. Integers, strings and booleans pass through
    // unchanged.
    if (value.is_number_float()) return std::round(value.get<double>() * 100.0) / 100.0;
    if (!value.is_structured()) return value;
    for (json& element : value)
        element = Rounded(element);
    return value;
}

}  // namespace

std::string IconEntry::Text() const {
    std::string text = "{\n  \"size\": [" + std::to_string(SIZE) + ", " + std::to_string(SIZE) + "],\n";
    text += "  \"outline\": " + json{{"width", OUTLINE_WIDTH}, {"color", INK}}.dump() + ",\n";
    text += "  \"parts\": [\n";
    const json rounded = Rounded(parts);
    // JSON allows no comma after the last element, hence the test on i + 1.
    for (size_t i = 0; i < rounded.size(); ++i)
        text += "    " + rounded[i].dump() + (i + 1 < rounded.size() ? ",\n" : "\n");
    return text + "  ]\n}\n";
}
