#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/ui/text.h"
#include "ui/text/emoji_table.h"

/// A text label that shows small pictures inside its text: a code of digits in brackets ("[12]") found in the
/// `EmojiTable` lays out as two placeholder characters, and a square picture from the emoji atlas is drawn over
/// them instead of their glyphs. Layout, fonts, alignment and colours are the label's as for any text.
class EmojiText final : public engine::ui::Text {
public:
    /// The placeholder a code lays out as.
    static constexpr std::string_view PLACEHOLDER = "XX";
    /// Picture side per placeholder glyph width, over both placeholders: side = 2 × 0.7 × glyph width.
    static constexpr float SIDE_PER_GLYPH = 2.0f * 0.7f;
    /// The picture starts this share of its side right of the first placeholder's left edge.
    static constexpr float LEFT_SHIFT = 0.3f;
    /// The picture's cell is inset by size / 64 on each side, so neighbouring cells do not bleed in.
    static constexpr float INSET = 1.0f / 32.0f * 0.5f;

    /// The character index (in the laid-out text, each code counting two) of every code of the text that is in
    /// `table`, with its picture. Empty without rich text.
    std::map<size_t, EmojiInfo> PicturePositions(const EmojiTable& table) const;

    /// Lays out as any text, and finds the pictures again when the text or its rich-text setting changed.
    void UpdateGeometry() override;

protected:
    /// The text with every code replaced by the placeholder and every space by a no-break space, so a code's
    /// two placeholders never part.
    std::string LayoutText() const override;
    void PopulateGlyphs(std::vector<engine::ui::UIQuad>& mesh, engine::Vector2 origin) const override;

private:
    std::map<size_t, EmojiInfo> m_pictures;
    std::string m_picturesText;
    bool m_picturesRichText = false;
    bool m_picturesFound = false;
};
