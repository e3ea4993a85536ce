/*
 * Lays out styled text as glyph quads around a rectangle's pivot. Populate parses the text into
 * characters with glyphs, has BreakLines split them into index ranges, measures each line, and
 * finally places the quads by alignment. The total height must be known before the first line is
 * placed, hence the separate measuring and placing passes. The preferred sizes run the same layout
 * in a temporary generator and keep only its content size.
 */
#include "engine/ui/text_generator.h"

#include <algorithm>

#include "engine/ui/font.h"
#include "engine/ui/rich_text.h"

namespace engine::ui {
namespace {

struct Item {
    StyledChar style;
    const Font::Glyph* glyph;  // owned by the font's cache, which never drops a glyph
};

// A half-open range [begin, end) of item indices. The line feed that ends a line lies in no range,
// so it gets no quad.
struct Line {
    size_t begin = 0;
    size_t end = 0;
    float width = 0.0f;
    float ascent = 0.0f;
    float height = 0.0f;
};

bool IsBreakingSpace(char32_t c) {
    return c == U' ' || c == U'\t';
}

// Scripts written without spaces may break between any two characters.
bool IsCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || c >= 0x20000;
}

// The fraction of a line's spare width that goes to its left.
float HorizontalShare(TextAnchor anchor) {
    switch (anchor) {
        case TextAnchor::UPPER_CENTER:
        case TextAnchor::MIDDLE_CENTER:
        case TextAnchor::LOWER_CENTER:
            return 0.5f;
        case TextAnchor::UPPER_RIGHT:
        case TextAnchor::MIDDLE_RIGHT:
        case TextAnchor::LOWER_RIGHT:
            return 1.0f;
        default:
            return 0.0f;
    }
}

// The fraction of the spare height that goes above the text.
float VerticalShare(TextAnchor anchor) {
    switch (anchor) {
        case TextAnchor::MIDDLE_LEFT:
        case TextAnchor::MIDDLE_CENTER:
        case TextAnchor::MIDDLE_RIGHT:
            return 0.5f;
        case TextAnchor::LOWER_LEFT:
        case TextAnchor::LOWER_CENTER:
        case TextAnchor::LOWER_RIGHT:
            return 1.0f;
        default:
            return 0.0f;
    }
}

// Fills each line greedily. With a width of 50 and advances of 10, "abc defg" overflows at "e" (50
// + 10) and breaks after the space, giving "abc " and "defg", with the 10 of "d" carried into the
// new line. Empty text still yields one empty line, and a final line feed adds one.
std::vector<Line> BreakLines(const std::vector<Item>& items, const TextGenerationSettings& settings) {
    std::vector<Line> lines;
    Line line;
    float x = 0.0f;
    size_t lastBreak = 0;  // where the current line may end; its own start means nowhere yet
    // Ends the line at `end` and starts the next at `next`, carrying the advances of [next, upTo) over.
    auto breakLine = [&](size_t end, size_t next, size_t upTo) {
        line.end = end;
        lines.push_back(line);
        line = Line{};
        line.begin = next;
        lastBreak = next;
        x = 0.0f;
        for (size_t k = next; k < upTo; ++k)
            x += items[k].glyph->advance;
    };
    for (size_t i = 0; i < items.size(); ++i) {
        const char32_t c = items[i].style.codePoint;
        if (c == U'\n') {
            breakLine(i, i + 1, i + 1);
            continue;
        }
        const float advance = items[i].glyph->advance;
        // The test on the line's start keeps at least one character per line, so a glyph wider
        // than the rectangle cannot cause endless empty lines. Spaces never trigger a break; they
        // hang past the edge.
        if (settings.wrap && x + advance > settings.extents.x && i > line.begin && !IsBreakingSpace(c)) {
            // A CJK character, or a word too long for a whole line, is split right here; otherwise
            // the unfinished word moves down whole.
            const size_t at = IsCjk(c) || lastBreak <= line.begin ? i : lastBreak;
            breakLine(at, at, i);
        }
        x += advance;
        // One past the character, so a space stays at the end of the line it closes.
        if (IsBreakingSpace(c) || IsCjk(c)) lastBreak = i + 1;
    }
    line.end = items.size();
    lines.push_back(line);
    return lines;
}

}  // namespace

bool TextGenerator::Populate(std::string_view text, const TextGenerationSettings& settings) {
    // Cleared before the font check, so a failed call leaves no earlier layout behind.
    m_quads.clear();
    m_lineCount = 0;
    m_contentSize = Vector2::Zero();
    Font* font = settings.font.get();
    if (!font) return false;

    std::vector<Item> items;
    for (const StyledChar& c :
         RichText::Parse(text, settings.color, settings.fontSize, settings.bold, settings.richText)) {
        items.push_back({c, &font->GetGlyph(c.codePoint, c.size, c.bold)});
    }
    std::vector<Line> lines = BreakLines(items, settings);
    // The starting point for each line: empty lines get this height, and smaller runs cannot
    // shrink a line below it.
    const Font::Metrics base = font->GetMetrics(settings.fontSize, settings.bold);
    float total = 0.0f;
    for (Line& line : lines) {
        Font::Metrics metrics = base;
        float pen = 0.0f;
        for (size_t i = line.begin; i < line.end; ++i) {
            const Item& item = items[i];
            if (item.style.size != settings.fontSize || item.style.bold != settings.bold) {
                const Font::Metrics own = font->GetMetrics(item.style.size, item.style.bold);
                metrics.ascent = std::max(metrics.ascent, own.ascent);
                metrics.lineHeight = std::max(metrics.lineHeight, own.lineHeight);
            }
            pen += item.glyph->advance;
            // Trailing spaces do not count toward the width that alignment centres or right-aligns.
            if (!IsBreakingSpace(item.style.codePoint)) line.width = pen;
        }
        line.ascent = metrics.ascent;
        line.height = metrics.lineHeight * settings.lineSpacing;
        total += line.height;
        m_contentSize.x = std::max(m_contentSize.x, line.width);
    }
    m_contentSize.y = total;
    m_lineCount = static_cast<int>(lines.size());

    // Edges relative to the pivot, y up: 200 by 40 with a centred pivot gives left -100 and top
    // 20.
    const float left = -settings.extents.x * settings.pivot.x;
    const float top = settings.extents.y * (1.0f - settings.pivot.y);
    // Text taller than the rectangle makes the spare height negative. With top 20, height 40 and
    // total 60, middle alignment starts at 30 and overflows equally above and below, while upper
    // alignment overflows only below.
    float lineTop = top - (settings.extents.y - total) * VerticalShare(settings.alignment);
    const float page = static_cast<float>(Font::PAGE_SIZE);
    m_quads.reserve(items.size());
    for (const Line& line : lines) {
        const float baseline = lineTop - line.ascent;
        float pen = left + (settings.extents.x - line.width) * HorizontalShare(settings.alignment);
        for (size_t i = line.begin; i < line.end; ++i) {
            const Item& item = items[i];
            const Font::Glyph& glyph = *item.glyph;
            GlyphQuad quad;
            quad.codePoint = item.style.codePoint;
            quad.color = item.style.color;
            quad.page = glyph.page;
            if (glyph.page >= 0) {
                const Vector2 topLeft{pen + glyph.left, baseline + glyph.top};
                const Vector2 size{static_cast<float>(glyph.rect.width), static_cast<float>(glyph.rect.height)};
                // Canvas y grows upwards, so the lower corners subtract the height, while v below
                // grows down the page.
                quad.corners = {topLeft, topLeft + Vector2{size.x, 0.0f}, topLeft + Vector2{size.x, -size.y},
                                topLeft + Vector2{0.0f, -size.y}};
                const float u0 = static_cast<float>(glyph.rect.x) / page;
                const float v0 = static_cast<float>(glyph.rect.y) / page;
                const float u1 = static_cast<float>(glyph.rect.x + glyph.rect.width) / page;
                const float v1 = static_cast<float>(glyph.rect.y + glyph.rect.height) / page;
                quad.uvs = {Vector2{u0, v0}, Vector2{u1, v0}, Vector2{u1, v1}, Vector2{u0, v1}};
            } else {
                // Blanks still get a quad, which keeps quad order in step with the characters.
                const Vector2 start{pen, baseline};
                const Vector2 end{pen + glyph.advance, baseline};
                quad.corners = {start, end, end, start};
            }
            m_quads.push_back(quad);
            pen += glyph.advance;
        }
        lineTop -= line.height;
    }
    return true;
}

float TextGenerator::PreferredWidth(std::string_view text, const TextGenerationSettings& settings) {
    TextGenerationSettings unwrapped = settings;
    // Keeps the rectangle's width from breaking lines, so only line feeds do.
    unwrapped.wrap = false;
    TextGenerator generator;
    generator.Populate(text, unwrapped);
    return generator.ContentSize().x;
}

float TextGenerator::PreferredHeight(std::string_view text, const TextGenerationSettings& settings) {
    TextGenerator generator;
    // Wrapping stays as set, so the result depends on the width in the settings but not on their
    // height.
    generator.Populate(text, settings);
    return generator.ContentSize().y;
}

}  // namespace engine::ui
