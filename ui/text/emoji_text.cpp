#include "ui/text/emoji_text.h"

#include <string_view>

#include "engine/ui/rich_text.h"
#include "ui/text/emoji_table.h"

namespace {

constexpr std::string_view NO_BREAK_SPACE = "\u00A0";

bool IsDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}

/// Calls `found(start, length)` for every code ("[" digits "]") of `text`, left to right, not overlapping.
template <class Sequence, class Found>
void ForEachCode(const Sequence& text, Found found) {
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '[') {
            ++i;
            continue;
        }
        size_t end = i + 1;
        while (end < text.size() && IsDigit(static_cast<char32_t>(text[end])))
            ++end;
        if (end > i + 1 && end < text.size() && text[end] == ']') {
            found(i, end + 1 - i);
            i = end + 1;
        } else {
            ++i;
        }
    }
}

/// The picture over the quad of the first placeholder: a square of 2 × 0.7 glyph widths, 0.3 of its side right
/// of the glyph and centred on it vertically, showing the atlas cell `info`.
engine::ui::UIQuad PictureQuad(engine::ui::UIQuad quad, const EmojiInfo& info,
                               const std::shared_ptr<const engine::Texture>& atlas) {
    enum { TL, TR, BR, BL };
    const float w = quad.corners[TR].x - quad.corners[TL].x;
    const float h = quad.corners[TR].y - quad.corners[BR].y;
    const float d = EmojiText::SIDE_PER_GLYPH * w;
    const float m = (d - h) / 2.0f;
    const float left = EmojiText::LEFT_SHIFT * d;
    const float right = left + d - w;
    quad.corners[BL] += engine::Vector2{left, -m};
    quad.corners[BR] += engine::Vector2{right, -m};
    quad.corners[TR] += engine::Vector2{right, m};
    quad.corners[TL] += engine::Vector2{left, m};
    // The atlas counts y up from the lower left; quads take v from the top.
    const float p = info.size * EmojiText::INSET;
    const float u0 = info.x + p;
    const float u1 = info.x + info.size - p;
    const float vBottom = 1.0f - (info.y + p);
    const float vTop = 1.0f - (info.y + info.size - p);
    quad.uvs[BL] = {u0, vBottom};
    quad.uvs[BR] = {u1, vBottom};
    quad.uvs[TR] = {u1, vTop};
    quad.uvs[TL] = {u0, vTop};
    quad.texture = atlas;
    return quad;
}

}  // namespace

std::string EmojiText::LayoutText() const {
    const std::string& text = GetText();
    std::string layout;
    layout.reserve(text.size() + text.size() / 4);
    size_t copied = 0;
    auto copyUpTo = [&](size_t end) {
        for (; copied < end; ++copied) {
            if (text[copied] == ' ') {
                layout += NO_BREAK_SPACE;
            } else {
                layout += text[copied];
            }
        }
    };
    ForEachCode(text, [&](size_t start, size_t length) {
        copyUpTo(start);
        layout += PLACEHOLDER;
        copied = start + length;
    });
    copyUpTo(text.size());
    return layout;
}

std::map<size_t, EmojiInfo> EmojiText::PicturePositions(const EmojiTable& table) const {
    std::map<size_t, EmojiInfo> positions;
    if (!RichTextEnabled()) return positions;
    // The characters as the generator lays them out: markup gone, line feeds without a quad of their own.
    std::u32string visible;
    for (const engine::ui::StyledChar& c :
         engine::ui::RichText::Parse(GetText(), GetColor(), FontSize(), Bold(), true)) {
        if (c.codePoint != U'\n') visible += c.codePoint;
    }
    // Every code before a match lays out as two characters, whether the table knows it or not.
    size_t shrunk = 0;
    ForEachCode(visible, [&](size_t start, size_t length) {
        std::string code;
        for (size_t i = start; i < start + length; ++i)
            code += static_cast<char>(visible[i]);
        if (const EmojiInfo* info = table.Find(code)) positions.emplace(start - shrunk, *info);
        shrunk += length - PLACEHOLDER.size();
    });
    return positions;
}

void EmojiText::UpdateGeometry() {
    Text::UpdateGeometry();
    // The mesh is built every frame; the pictures only move when the text does.
    if (m_picturesFound && m_picturesText == GetText() && m_picturesRichText == RichTextEnabled()) return;
    m_pictures = PicturePositions(EmojiTable::Get());
    m_picturesText = GetText();
    m_picturesRichText = RichTextEnabled();
    m_picturesFound = true;
}

void EmojiText::PopulateGlyphs(std::vector<engine::ui::UIQuad>& mesh, engine::Vector2 origin) const {
    const std::shared_ptr<const engine::Texture>& atlas = EmojiTable::Get().Atlas();
    const std::vector<engine::ui::TextGenerator::GlyphQuad>& glyphs = Generator().Quads();
    for (size_t i = 0; i < glyphs.size(); ++i) {
        auto picture = m_pictures.find(i);
        if (picture != m_pictures.end()) {
            if (atlas) mesh.push_back(PictureQuad(ToQuad(glyphs[i], origin), picture->second, atlas));
            ++i;  // the second placeholder is covered by the picture
            continue;
        }
        if (glyphs[i].page >= 0) mesh.push_back(ToQuad(glyphs[i], origin));
    }
}
