/*
 * Measures where a text component puts its characters, so that carets, selections and presses can
 * be matched to the boundaries between them. The constructor lays the text out and keeps each
 * glyph's pen, advance and baseline; the queries read that snapshot, so a changed text needs a new
 * layout. Boundary i lies before glyph i, and boundary Count() after the last. FitWindow works
 * apart from the snapshot, choosing from glyph advances which part of a long text to show.
 */
#include "engine/ui/input_field_layout.h"

#include <utf8.h>

#include <algorithm>
#include <cmath>

#include "engine/ui/font.h"
#include "engine/ui/text.h"
#include "engine/ui/text_generator.h"

namespace engine::ui {
namespace {

// Baselines of one line agree up to rounding; lines are a font's line height apart.
constexpr float SAME_LINE = 0.5f;

}  // namespace

InputFieldLayout::InputFieldLayout(Text& text) {
    // Brings the quads up to date before they are read below.
    text.UpdateGeometry();
    const TextGenerationSettings settings = text.GenerationSettings();
    Font* font = settings.font.get();
    if (!font) return;
    const Font::Metrics metrics = font->GetMetrics(settings.fontSize, settings.bold);
    m_ascent = metrics.ascent;
    m_descent = metrics.descent;
    // A quad with pixels starts at the glyph's bearing, not at the pen; the glyph's own metrics give both back.
    auto glyphOf = [&](const TextGenerator::GlyphQuad& quad) {
        const Font::Glyph& glyph = font->GetGlyph(quad.codePoint, settings.fontSize, settings.bold);
        // A quad with a negative page already starts at the pen, so no bearing is taken off.
        const bool drawn = quad.page >= 0;
        return Glyph{quad.corners[0].x - (drawn ? glyph.left : 0.0f), glyph.advance,
                     quad.corners[0].y - (drawn ? glyph.top : 0.0f)};
    };
    for (const TextGenerator::GlyphQuad& quad : text.Generator().Quads())
        m_glyphs.push_back(glyphOf(quad));
    // A lone space is laid out where a first character would go, whatever the alignment (its width does not count
    // toward centring), so an empty text's caret sits there.
    TextGenerator probe;
    probe.Populate(" ", settings);
    if (!probe.Quads().empty()) m_start = glyphOf(probe.Quads().front());
}

Rect InputFieldLayout::LineBand(float left, float right, float baseline) const {
    return {{left, baseline - m_descent}, {right, baseline + m_ascent}};
}

Rect InputFieldLayout::CaretRect(int boundary, float width) const {
    boundary = std::clamp(boundary, 0, Count());
    Glyph at = m_start;
    // A boundary between two lines belongs to the glyph after it, so the caret shows at the start
    // of the lower line. An empty text falls through both branches to m_start.
    if (boundary < Count()) {
        at = m_glyphs[static_cast<size_t>(boundary)];
    } else if (boundary > 0) {
        const Glyph& last = m_glyphs.back();
        at = {last.pen + last.advance, 0.0f, last.baseline};
    }
    return LineBand(at.pen - width * 0.5f, at.pen + width * 0.5f, at.baseline);
}

std::vector<Rect> InputFieldLayout::SelectionRects(int from, int to) const {
    from = std::clamp(from, 0, Count());
    // Using the clamped `from` as the lower bound turns a reversed range into an empty one.
    to = std::clamp(to, from, Count());
    std::vector<Rect> rects;
    float lineBaseline = 0.0f;
    for (int i = from; i < to; ++i) {
        const Glyph& glyph = m_glyphs[static_cast<size_t>(i)];
        const float right = glyph.pen + glyph.advance;
        // Glyphs on the same baseline widen the last rectangle; a new baseline starts another.
        if (!rects.empty() && std::abs(glyph.baseline - lineBaseline) < SAME_LINE) {
            rects.back().max.x = right;
            continue;
        }
        lineBaseline = glyph.baseline;
        rects.push_back(LineBand(glyph.pen, right, glyph.baseline));
    }
    return rects;
}

int InputFieldLayout::NearestBoundary(Vector2 point) const {
    if (m_glyphs.empty()) return 0;
    const float middle = (m_ascent - m_descent) * 0.5f;
    auto lineDistance = [&](const Glyph& glyph) { return std::abs(point.y - (glyph.baseline + middle)); };
    // The line is chosen by height alone before x is looked at, so a press far right of a short
    // line stays on that line.
    const float baseline = std::min_element(m_glyphs.begin(), m_glyphs.end(), [&](const Glyph& a, const Glyph& b) {
                               return lineDistance(a) < lineDistance(b);
                           })->baseline;
    int nearest = 0;
    float best = INFINITY;
    auto consider = [&](float x, int boundary) {
        const float distance = std::abs(point.x - x);
        if (distance < best) {
            best = distance;
            nearest = boundary;
        }
    };
    for (int i = 0; i < Count(); ++i) {
        const Glyph& glyph = m_glyphs[static_cast<size_t>(i)];
        if (std::abs(glyph.baseline - baseline) >= SAME_LINE) continue;
        consider(glyph.pen, i);
        // The trailing edge is tried too, otherwise the boundary after a line's last glyph could
        // not be reached.
        consider(glyph.pen + glyph.advance, i + 1);
    }
    return nearest;
}

InputFieldLayout::Window InputFieldLayout::FitWindow(Text& text, const std::string& value, int caret, int lastStart) {
    const int count = static_cast<int>(utf8::distance(value.begin(), value.end()));
    const TextGenerationSettings settings = text.GenerationSettings();
    Font* font = settings.font.get();
    if (settings.wrap || !font) return {0, count};
    // prefix[i]: the width of the first i code points.
    std::vector<float> prefix{0.0f};
    for (auto it = value.begin(); it != value.end();) {
        const char32_t codePoint = utf8::next(it, value.end());
        prefix.push_back(prefix.back() + font->GetGlyph(codePoint, settings.fontSize, settings.bold).advance);
    }
    const float width = settings.extents.x;
    if (prefix.back() <= width) return {0, count};
    auto span = [&](int from, int to) { return prefix[static_cast<size_t>(to)] - prefix[static_cast<size_t>(from)]; };
    caret = std::clamp(caret, 0, count);
    int start = std::min(std::clamp(lastStart, 0, count), caret);
    // Scrolls right only until the caret fits. With six characters 10 wide, a width of 30, caret 5
    // and last start 0, start stops at 2 and the window is 2 to 5.
    while (span(start, caret) > width)
        ++start;
    int end = caret;
    while (end < count && span(start, end + 1) <= width)
        ++end;
    // Space left over once the end of the text is reached, as after deleting there, is filled from
    // the left.
    while (start > 0 && span(start - 1, end) <= width)
        --start;
    return {start, end};
}

}  // namespace engine::ui
