/*
 * Feeds a label's string, settings and rectangle to a text generator and turns the resulting glyph
 * quads into mesh quads. UpdateGeometry has to run before PopulateMesh, which only reads the
 * stored layout, moves it from the pivot to canvas space and lets an enabled outline add its
 * copies.
 */
#include "engine/ui/text.h"

#include "engine/core/log.h"
#include "engine/render/rect.h"
#include "engine/ui/font.h"
#include "engine/ui/outline.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {
namespace {

// The game's texts are Chinese first: the CJK font wherever fontconfig knows it, else where Debian puts it.
constexpr const char* CJK_FAMILY = "WenQuanYi Micro Hei";
constexpr const char* CJK_LANGUAGE = "zh-cn";
constexpr const char* CJK_FALLBACK_PATH = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

// The font search runs once, on the first call, and the reference lets the setter replace the
// stored path.
std::string& DefaultPath() {
    static std::string path = Font::FindInstalled(CJK_FAMILY, CJK_LANGUAGE).value_or(CJK_FALLBACK_PATH);
    return path;
}

}  // namespace

const std::string& Text::DefaultFontPath() {
    return DefaultPath();
}

void Text::SetDefaultFontPath(std::string path) {
    DefaultPath() = std::move(path);
}

void Text::SetText(std::string text) {
    if (text == m_text) return;
    m_text = std::move(text);
    // The string is not part of the settings, so a change needs this flag; size, alignment and the
    // like are noticed by the comparison in UpdateGeometry.
    m_dirty = true;
}

void Text::SetFontPath(std::string path) {
    m_fontPath = std::move(path);
    m_dirty = true;
}

void Text::SetFontSize(int size) {
    if (size < 1) {
        Log::Warning("Text {}: font size {} counts as 1", Name(), size);
        size = 1;
    }
    m_settings.fontSize = size;
}

std::shared_ptr<Font> Text::ResolveFont() {
    return Font::Load(m_fontPath.empty() ? DefaultFontPath() : m_fontPath);
}

TextGenerationSettings Text::GenerationSettings() {
    // Works on a copy, so the font, colour and rectangle are gathered afresh on each call.
    TextGenerationSettings settings = m_settings;
    settings.font = ResolveFont();
    settings.color = GetColor();
    const RectTransform& rect = GetRectTransform();
    settings.extents = rect.CanvasRect().Size();
    settings.pivot = rect.Pivot();
    return settings;
}

void Text::UpdateGeometry() {
    TextGenerationSettings settings = GenerationSettings();
    // Only the rectangle's size and pivot are compared, not its position, so moving a label reuses
    // its layout.
    if (!m_dirty && settings == m_laidOut) return;
    m_generator.Populate(LayoutText(), settings);
    m_laidOut = std::move(settings);
    m_dirty = false;
}

UIQuad Text::ToQuad(const TextGenerator::GlyphQuad& glyph, Vector2 origin) const {
    UIQuad quad;
    // Page numbers belong to the font the layout was made with, which may differ from the one now
    // set.
    quad.texture = m_laidOut.font ? m_laidOut.font->PageTexture(glyph.page) : nullptr;
    for (size_t i = 0; i < 4; ++i)
        quad.corners[i] = glyph.corners[i] + origin;
    quad.uvs = glyph.uvs;
    quad.color = glyph.color;
    return quad;
}

void Text::PopulateMesh(std::vector<UIQuad>& mesh) {
    const RectTransform& rect = GetRectTransform();
    const Rect area = rect.CanvasRect();
    // The pivot's place on the canvas: an area from (100, 50) sized 200 by 40 with pivot (0.5,
    // 0.5) gives (200, 70).
    const Vector2 origin = area.min + Vector2{area.Size().x * rect.Pivot().x, area.Size().y * rect.Pivot().y};
    // The mesh may already hold quads; this marks where the label's own begin.
    const size_t first = mesh.size();
    PopulateGlyphs(mesh, origin);
    const Outline* outline = GetSceneObject().GetComponent<Outline>();
    if (outline && outline->IsEnabled()) outline->Apply(mesh, first);
}

void Text::PopulateGlyphs(std::vector<UIQuad>& mesh, Vector2 origin) const {
    for (const TextGenerator::GlyphQuad& glyph : m_generator.Quads()) {
        if (glyph.page >= 0) mesh.push_back(ToQuad(glyph, origin));
    }
}

float Text::PreferredWidth() {
    return TextGenerator::PreferredWidth(LayoutText(), GenerationSettings());
}

float Text::PreferredHeight() {
    return TextGenerator::PreferredHeight(LayoutText(), GenerationSettings());
}

}  // namespace engine::ui
