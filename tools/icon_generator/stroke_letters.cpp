/*
 * Lays a word out as JSON line parts from a built-in table of pen strokes. Word scales the letter
 * grid to the wanted height, steps along the text one cell per byte and looks up each capital's
 * strokes in Alphabet. Every stroke becomes two lines over the same points, a wide rim and a
 * narrower body, gathered in separate arrays and joined at the end.
 */
#include "tools/icon_generator/stroke_letters.h"

#include <array>
#include <vector>

using nlohmann::json;
using P = ShapeParts::Point;

namespace {

using Strokes = std::vector<std::vector<P>>;

constexpr double LETTER_WIDTH = 4.0;
constexpr double LETTER_HEIGHT = 6.0;
constexpr double LETTER_GAP = 1.8;

// The first point is repeated at the end so that the line closes on itself.
const std::vector<P> O_RING = {{1, 0}, {0, 1}, {0, 5}, {1, 6}, {3, 6}, {4, 5}, {4, 1}, {3, 0}, {1, 0}};
const std::vector<P> P_BOWL = {{0, 0}, {0, 6}, {3, 6}, {4, 5}, {4, 4}, {3, 3}, {0, 3}};

// Indexed by letter, 0 for A to 25 for Z, so the order of the entries matters. The table is built
// on the first call from O_RING and P_BOWL, which must be initialised by then.
const std::array<Strokes, 26>& Alphabet() {
    static const std::array<Strokes, 26> letters = {{
        {{{0, 0}, {2, 6}, {4, 0}}, {{0.7, 2}, {3.3, 2}}},
        {{{0, 3}, {3, 3}, {4, 4}, {4, 5}, {3, 6}, {0, 6}, {0, 0}, {3, 0}, {4, 1}, {4, 2}, {3, 3}}},
        {{{4, 5}, {3, 6}, {1, 6}, {0, 5}, {0, 1}, {1, 0}, {3, 0}, {4, 1}}},
        {{{0, 0}, {0, 6}, {2.5, 6}, {4, 4.5}, {4, 1.5}, {2.5, 0}, {0, 0}}},
        {{{4, 6}, {0, 6}, {0, 0}, {4, 0}}, {{0, 3}, {3, 3}}},
        {{{4, 6}, {0, 6}, {0, 0}}, {{0, 3}, {3, 3}}},
        {{{4, 5}, {3, 6}, {1, 6}, {0, 5}, {0, 1}, {1, 0}, {3, 0}, {4, 1}, {4, 3}, {2, 3}}},
        {{{0, 0}, {0, 6}}, {{4, 0}, {4, 6}}, {{0, 3}, {4, 3}}},
        {{{2, 0}, {2, 6}}, {{0.8, 6}, {3.2, 6}}, {{0.8, 0}, {3.2, 0}}},
        {{{4, 6}, {4, 1}, {3, 0}, {1, 0}, {0, 1}}},
        {{{0, 0}, {0, 6}}, {{4, 6}, {0, 2.5}}, {{1.3, 3.6}, {4, 0}}},
        {{{0, 6}, {0, 0}, {4, 0}}},
        {{{0, 0}, {0, 6}, {2, 3}, {4, 6}, {4, 0}}},
        {{{0, 0}, {0, 6}, {4, 0}, {4, 6}}},
        {O_RING},
        {P_BOWL},
        {O_RING, {{2.5, 1.5}, {4.3, -0.3}}},
        {P_BOWL, {{2, 3}, {4, 0}}},
        {{{4, 5}, {3, 6}, {1, 6}, {0, 5}, {0, 4}, {1, 3}, {3, 3}, {4, 2}, {4, 1}, {3, 0}, {1, 0}, {0, 1}}},
        {{{0, 6}, {4, 6}}, {{2, 6}, {2, 0}}},
        {{{0, 6}, {0, 1}, {1, 0}, {3, 0}, {4, 1}, {4, 6}}},
        {{{0, 6}, {2, 0}, {4, 6}}},
        {{{0, 6}, {1, 0}, {2, 4}, {3, 0}, {4, 6}}},
        {{{0, 0}, {4, 6}}, {{0, 6}, {4, 0}}},
        {{{0, 6}, {2, 3}, {4, 6}}, {{2, 3}, {2, 0}}},
        {{{0, 6}, {4, 6}, {0, 0}, {4, 0}}},
    }};
    return letters;
}

}  // namespace

json StrokeLetters::Word(std::string_view text, P center, double height, const std::string& color,
                         const std::string& rimColor) {
    const double unit = height / LETTER_HEIGHT;
    const double lineWidth = unit * 1.15;
    // Each letter advances 5.8 units and the last gap is taken off: two letters at height 12 have
    // a unit of 2 and a width of (2 * 5.8 - 1.8) * 2 = 19.6. Empty text gives a negative width,
    // but no letter is placed and the result is an empty array.
    const double width = (static_cast<double>(text.size()) * (LETTER_WIDTH + LETTER_GAP) - LETTER_GAP) * unit;
    const P origin{center.x - width / 2.0, center.y - height / 2.0};
    json rim = json::array();
    json body = json::array();
    for (size_t i = 0; i < text.size(); ++i) {
        // `i` still advances, so a skipped byte leaves an empty cell, and a character of several
        // UTF-8 bytes leaves one per byte. The test also keeps the table index within 0 to 25.
        if (text[i] < 'A' || text[i] > 'Z') continue;
        const double left = origin.x + static_cast<double>(i) * (LETTER_WIDTH + LETTER_GAP) * unit;
        for (const std::vector<P>& stroke : Alphabet()[static_cast<size_t>(text[i] - 'A')]) {
            std::vector<P> points;
            for (const P point : stroke)
                points.push_back({left + point.x * unit, origin.y + point.y * unit});
            // The 2.5 is not scaled by `unit`: the rim shows 1.25 on each side whatever the letter
            // height.
            rim.push_back(ShapeParts::Line(points, lineWidth + 2.5, rimColor));
            body.push_back(ShapeParts::Line(points, lineWidth, color));
        }
    }
    // Every rim under every body, or a letter's rim would cut into its neighbour.
    for (json& part : body)
        rim.push_back(std::move(part));
    return rim;
}
