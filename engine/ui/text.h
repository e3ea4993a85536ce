#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/graphic.h"
#include "engine/ui/text_generator.h"

namespace engine::ui {

class Font;

/// A text label drawn with a TrueType font (the CJK font by default), with optional rich-text markup. Layout is
/// kept until the text, a setting or the rectangle's size changes. Without a font it draws nothing (the missing
/// font is logged once). An enabled `Outline` on the same object draws under the glyphs.
class Text : public Graphic {
public:
    /// The font path texts use unless they name their own; a setting, by default the system's CJK font.
    static const std::string& DefaultFontPath();
    static void SetDefaultFontPath(std::string path);

    void UpdateGeometry() override;
    /// The glyph quads (`PopulateGlyphs`), with the outline's copies under them when the object has one.
    void PopulateMesh(std::vector<UIQuad>& mesh) final;

    const std::string& GetText() const { return m_text; }
    /// UTF-8.
    void SetText(std::string text);
    /// Empty uses `DefaultFontPath`.
    const std::string& FontPath() const { return m_fontPath; }
    void SetFontPath(std::string path);
    int FontSize() const { return m_settings.fontSize; }
    /// Sizes below 1 are logged and count as 1.
    void SetFontSize(int size);
    bool Bold() const { return m_settings.bold; }
    void SetBold(bool bold) { m_settings.bold = bold; }
    TextAnchor Alignment() const { return m_settings.alignment; }
    void SetAlignment(TextAnchor alignment) { m_settings.alignment = alignment; }
    bool Wrap() const { return m_settings.wrap; }
    void SetWrap(bool wrap) { m_settings.wrap = wrap; }
    bool RichTextEnabled() const { return m_settings.richText; }
    void SetRichText(bool richText) { m_settings.richText = richText; }
    float LineSpacing() const { return m_settings.lineSpacing; }
    void SetLineSpacing(float spacing) { m_settings.lineSpacing = spacing; }

    /// The settings the next layout uses (font resolved, rectangle's size and pivot filled in).
    TextGenerationSettings GenerationSettings();
    /// The generator holding the latest layout (after `UpdateGeometry`).
    const TextGenerator& Generator() const { return m_generator; }
    float PreferredWidth();
    float PreferredHeight();

protected:
    /// The text handed to the generator; a label that lays out placeholders in place of its own markup overrides it.
    virtual std::string LayoutText() const { return m_text; }
    /// Turns one laid-out glyph into a mesh quad, placed at the rectangle's pivot `origin`.
    UIQuad ToQuad(const TextGenerator::GlyphQuad& glyph, Vector2 origin) const;
    /// Appends the quads of the latest layout, placed at the rectangle's pivot `origin`; one quad per glyph with
    /// pixels. A label that draws some characters otherwise overrides it.
    virtual void PopulateGlyphs(std::vector<UIQuad>& mesh, Vector2 origin) const;
    /// The settings of the layout in the generator (after `UpdateGeometry`).
    const TextGenerationSettings& LaidOutSettings() const { return m_laidOut; }

private:
    std::shared_ptr<Font> ResolveFont();

    std::string m_text;
    std::string m_fontPath;
    TextGenerationSettings m_settings;
    TextGenerator m_generator;
    TextGenerationSettings m_laidOut;
    bool m_dirty = true;
};

}  // namespace engine::ui
