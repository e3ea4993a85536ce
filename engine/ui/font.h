#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/image.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace engine::ui {

/// A TrueType font file with its rendered glyphs: each (code point, size, bold) is rendered once into a page
/// texture and reused. Sizes are pixels; one pixel is one canvas unit.
class Font final {
public:
    /// Side of a glyph page in pixels.
    static constexpr int PAGE_SIZE = 512;

    /// A rendered glyph: where it sits on its page and how it is placed on the baseline.
    struct Glyph {
        /// The page holding its pixels, or -1 for a glyph with none (a space). A character the font lacks is drawn
        /// as the font's own missing-glyph box.
        int page = -1;
        PixelRect rect;
        /// From the pen to the bitmap's left edge, and from the baseline up to its top edge.
        float left = 0.0f;
        float top = 0.0f;
        float advance = 0.0f;
    };
    /// Vertical measures of one size.
    struct Metrics {
        float ascent = 0.0f;
        float descent = 0.0f;  // below the baseline, positive
        float lineHeight = 0.0f;
    };

    struct Impl;
    explicit Font(std::unique_ptr<Impl> impl);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    /// The font at `path`, opened once per process and kept; null when it cannot be opened (logged once per path).
    static std::shared_ptr<Font> Load(const std::string& path);
    /// The file of the installed font that fontconfig picks for `family` (or, lacking it, the closest one it
    /// has) when that font covers `language`, a tag such as "zh-cn"; none when no installed font covers it.
    static std::optional<std::string> FindInstalled(const std::string& family, const std::string& language);

    const std::string& Path() const;
    /// Sizes below 1 count as 1.
    const Glyph& GetGlyph(char32_t codePoint, int size, bool bold);
    Metrics GetMetrics(int size, bool bold);
    /// The page's texture as it is now; remade after glyphs were added to it.
    std::shared_ptr<const Texture> PageTexture(int page);
    int PageCount() const;

private:
    std::unique_ptr<Impl> m_impl;
};

}  // namespace engine::ui
