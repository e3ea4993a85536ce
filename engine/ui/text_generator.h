#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/vector2.h"

namespace engine::ui {

class Font;

/// Where text sits in its rectangle.
enum class TextAnchor {
    UPPER_LEFT,
    UPPER_CENTER,
    UPPER_RIGHT,
    MIDDLE_LEFT,
    MIDDLE_CENTER,
    MIDDLE_RIGHT,
    LOWER_LEFT,
    LOWER_CENTER,
    LOWER_RIGHT,
};

/// Everything a layout depends on besides the text.
struct TextGenerationSettings {
    std::shared_ptr<Font> font;
    int fontSize = 14;
    bool bold = false;
    Color color;
    TextAnchor alignment = TextAnchor::UPPER_LEFT;
    bool richText = true;
    /// Lines break at the rectangle's width (between words, or anywhere in CJK text); otherwise only at line feeds.
    bool wrap = true;
    /// Times the font's line height.
    float lineSpacing = 1.0f;
    /// The rectangle's size and pivot; quads come relative to the pivot.
    Vector2 extents;
    Vector2 pivot{0.5f, 0.5f};

    friend bool operator==(const TextGenerationSettings&, const TextGenerationSettings&) = default;
};

/// Lays text out into glyph quads: one quad per visible code point (everything but line feeds, markup removed),
/// in the text's order, so a caller can find the quad of its n-th character. Blank characters get a quad of no
/// height across their advance and no pixels (`page` -1).
class TextGenerator final {
public:
    struct GlyphQuad {
        /// Top-left, top-right, bottom-right, bottom-left, in canvas units relative to the rectangle's pivot, y up.
        std::array<Vector2, 4> corners;
        /// The region on the font page, normalised, v from the top (same corner order).
        std::array<Vector2, 4> uvs;
        Color color;
        /// The font page holding the pixels, or -1.
        int page = -1;
        char32_t codePoint = 0;
    };

    /// Lays out `text`; false (and no quads) without a font.
    bool Populate(std::string_view text, const TextGenerationSettings& settings);
    const std::vector<GlyphQuad>& Quads() const { return m_quads; }
    int LineCount() const { return m_lineCount; }
    /// The size the text needs: widest line, and all lines' height (with wrapping as set).
    Vector2 ContentSize() const { return m_contentSize; }

    /// Width of the text on one line per line feed, and its height at that width.
    static float PreferredWidth(std::string_view text, const TextGenerationSettings& settings);
    static float PreferredHeight(std::string_view text, const TextGenerationSettings& settings);

private:
    std::vector<GlyphQuad> m_quads;
    int m_lineCount = 0;
    Vector2 m_contentSize;
};

}  // namespace engine::ui
