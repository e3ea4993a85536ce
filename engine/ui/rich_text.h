#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace engine::ui {

/// One code point of a text with the style the markup gave it.
struct StyledChar {
    char32_t codePoint = 0;
    Color color;
    bool bold = false;
    int size = 0;
};

/// The rich-text markup of texts: `<color=#RRGGBB>` (or `#RRGGBBAA`, or a name such as `red`), `<b>` and
/// `<size=N>`, each closed by its end tag and nesting freely. Anything else that looks like a tag (an unknown
/// name, a bad value, an end tag with nothing open) is kept as text, as is an unclosed '<'.
class RichText final {
public:
    /// The visible code points of `text` (UTF-8) with their styles, starting from the base style. Invalid
    /// UTF-8 is logged and the bad bytes become U+FFFD.
    static std::vector<StyledChar> Parse(std::string_view text, Color color, int size, bool bold, bool markup);
    /// `text` without its markup, as UTF-8.
    static std::string StripTags(std::string_view text);
    /// The colour names `<color=…>` knows, lower case; none for others.
    static bool NamedColor(std::string_view name, Color& out);
};

}  // namespace engine::ui
