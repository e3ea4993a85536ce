#pragma once

#include <string>
#include <vector>

#include "engine/core/vector2.h"
#include "engine/render/rect.h"

namespace engine::ui {

class Text;

/// Where the boundaries between the characters of a text component's shown text sit, read from its laid-out glyph
/// quads (the n-th quad is the n-th code point). Points are in the text's own canvas units, relative to its pivot,
/// as the quads are. Internal to `InputField`.
class InputFieldLayout final {
public:
    /// The caret's code-point window into a text too long for one line: `[start, end)` is shown.
    struct Window {
        int start = 0;
        int end = 0;
    };

    /// Lays `text` out as it is now (rich text off) and reads its quads; an empty layout without a font.
    explicit InputFieldLayout(Text& text);

    /// The shown code points.
    int Count() const { return static_cast<int>(m_glyphs.size()); }
    /// The caret before code point `boundary` (0 … `Count`), as a bar `width` wide across the line's height.
    Rect CaretRect(int boundary, float width) const;
    /// One rectangle per line across the code points `[from, to)`.
    std::vector<Rect> SelectionRects(int from, int to) const;
    /// The boundary nearest `point`: on the nearest line, the nearest glyph edge.
    int NearestBoundary(Vector2 point) const;

    /// The part of `value` (UTF-8) that `text` can show on one line with the `caret` boundary in it: the window
    /// starting at `lastStart` moved only as far as the caret needs, and filled back to the left when the text got
    /// shorter. All of it when it fits, when the text wraps, or without a font.
    static Window FitWindow(Text& text, const std::string& value, int caret, int lastStart);

private:
    struct Glyph {
        float pen = 0.0f;
        float advance = 0.0f;
        float baseline = 0.0f;
    };

    Rect LineBand(float left, float right, float baseline) const;

    std::vector<Glyph> m_glyphs;
    /// Where the caret of an empty text sits.
    Glyph m_start;
    float m_ascent = 0.0f;
    float m_descent = 0.0f;
};

}  // namespace engine::ui
