#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

#include "tools/icon_generator/shape_parts.h"

/// Capital letters drawn as round-capped lines, so a label needs no font: each letter is four units wide and
/// six high on its own grid.
class StrokeLetters final {
public:
    /// `text` (A–Z; anything else is left as a gap) centred on `center`, `height` pixels high, in `color` over
    /// a darker rim of `rimColor` so it reads on any background.
    static nlohmann::json Word(std::string_view text, ShapeParts::Point center, double height, const std::string& color,
                               const std::string& rimColor);
};
