/*
 * Opens font files through SDL_ttf, renders their glyphs on demand into shared pixel pages, and
 * asks fontconfig for installed fonts. On a cache miss `GetGlyph` gets the sized face from `Face`,
 * renders the character, reserves room with `Place` and copies the coverage there, which marks the
 * page dirty. `PageTexture` later turns a dirty page into a new texture, so a caller fetches the
 * glyphs it needs first and the page's texture afterwards. Faces, glyphs and pages are never
 * evicted; they live as long as their `Font`.
 */
#include "engine/ui/font.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <map>

#include "engine/core/log.h"

namespace engine::ui {
namespace {

constexpr int PAGE_SIZE = Font::PAGE_SIZE;
// Empty pixels kept to the right of and below each glyph, so that neighbours on a page never
// touch.
constexpr int GLYPH_PADDING = 1;

struct FontCloser {
    void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};
using FontPtr = std::unique_ptr<TTF_Font, FontCloser>;
struct SurfaceCloser {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
struct PatternCloser {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using PatternPtr = std::unique_ptr<FcPattern, PatternCloser>;
struct ConfigCloser {
    void operator()(FcConfig* config) const { FcConfigDestroy(config); }
};
struct LangSetCloser {
    void operator()(FcLangSet* languages) const { FcLangSetDestroy(languages); }
};

const FcChar8* FcText(const std::string& text) {
    return reinterpret_cast<const FcChar8*>(text.c_str());
}

// Packs the code point into the upper 32 bits, the size above bit 0 and the bold flag into bit 0.
// 'A' (0x41) at size 20 in bold gives 0x41 in the upper half and 20 × 2 + 1 = 41 in the lower. The
// size must not be negative, or its sign bits would spill over the code point; `GetGlyph` raises
// it to at least 1 first.
uint64_t GlyphKey(char32_t codePoint, int size, bool bold) {
    return (uint64_t{codePoint} << 32) | (static_cast<uint64_t>(size) << 1) | (bold ? 1u : 0u);
}

// Starts the library at the first font load and does nothing once it runs. After a failure the
// next path loaded tries again.
bool StartTtf() {
    if (TTF_WasInit() > 0) return true;
    if (TTF_Init() != 0) {
        Log::Error("ui: SDL_ttf cannot start: {}", TTF_GetError());
        return false;
    }
    return true;
}

// One page of rendered glyphs, filled shelf by shelf.
struct Page {
    // The CPU copy stays after a texture was made from it, because later glyphs are added to the
    // same pixels.
    engine::Image pixels{PAGE_SIZE, PAGE_SIZE};
    std::shared_ptr<const Texture> texture;
    // The next free spot: `shelfX` moves right along the current shelf, `shelfY` is the shelf's
    // top row, and `shelfHeight` is its tallest padded glyph so far, which decides where the next
    // shelf starts.
    int shelfX = 0;
    int shelfY = 0;
    int shelfHeight = 0;
    bool dirty = true;
};

}  // namespace

struct Font::Impl {
    std::string path;
    // Bold has a face of its own because the style is set on the whole face; sharing one would
    // change the regular glyphs and metrics too.
    std::map<int, FontPtr> faces;  // by size × 2 + bold
    std::unordered_map<uint64_t, Glyph> glyphs;
    std::vector<Page> pages;

    TTF_Font* Face(int size, bool bold);
    bool Place(int width, int height, int& page, PixelRect& rect);
};

// Opens a face at its first use and keeps it. A failed open is not stored, so each later call
// tries and logs again. The returned pointer stays owned by `faces`.
TTF_Font* Font::Impl::Face(int size, bool bold) {
    const int key = size * 2 + (bold ? 1 : 0);
    auto found = faces.find(key);
    if (found != faces.end()) return found->second.get();
    FontPtr face(TTF_OpenFont(path.c_str(), size));
    if (!face) {
        Log::Error("ui: font {} cannot be opened at size {}: {}", path, size, TTF_GetError());
        return nullptr;
    }
    if (bold) TTF_SetFontStyle(face.get(), TTF_STYLE_BOLD);
    return faces.emplace(key, std::move(face)).first->second.get();
}

// Reserves room for one glyph on the last page; earlier pages are never filled further. A 20 × 30
// glyph takes 21 × 31 pixels, while `rect` gets the bare 20 × 30. It returns false, leaving `page`
// and `rect` untouched, for a glyph that would not fit even an empty page, so a side may be 511
// pixels at most.
bool Font::Impl::Place(int width, int height, int& page, PixelRect& rect) {
    const int paddedWidth = width + GLYPH_PADDING;
    const int paddedHeight = height + GLYPH_PADDING;
    if (paddedWidth > PAGE_SIZE || paddedHeight > PAGE_SIZE) return false;
    if (pages.empty()) pages.emplace_back();
    Page* current = &pages.back();
    // The shelf is full: the next one starts below its tallest glyph. This has to come before the
    // height check, which needs the new `shelfY`.
    if (current->shelfX + paddedWidth > PAGE_SIZE) {
        current->shelfY += current->shelfHeight;
        current->shelfX = 0;
        current->shelfHeight = 0;
    }
    if (current->shelfY + paddedHeight > PAGE_SIZE) {
        // Adding a page may move all the others in memory, so `current` is taken anew, and no
        // `Page` reference may be held across a call to `Place`.
        pages.emplace_back();
        current = &pages.back();
    }
    rect = {current->shelfX, current->shelfY, width, height};
    current->shelfX += paddedWidth;
    current->shelfHeight = std::max(current->shelfHeight, paddedHeight);
    current->dirty = true;
    page = static_cast<int>(pages.size()) - 1;
    return true;
}

Font::Font(std::unique_ptr<Impl> impl) : m_impl(std::move(impl)) {}

// Defined here, where `Impl` is complete; the header only declares it, and `unique_ptr` cannot
// delete an incomplete type.
Font::~Font() = default;

std::shared_ptr<Font> Font::Load(const std::string& path) {
    // Fonts are shared by every text of the process; a path that failed stays failed without logging again.
    static std::map<std::string, std::shared_ptr<Font>> fonts;
    auto found = fonts.find(path);
    if (found != fonts.end()) return found->second;
    std::shared_ptr<Font> font;
    if (StartTtf()) {
        // Opening once here tells a missing or broken file at once, not at the first glyph.
        FontPtr probe(TTF_OpenFont(path.c_str(), 12));
        if (probe) {
            auto impl = std::make_unique<Impl>();
            impl->path = path;
            // The probe is kept as the regular face of size 12, whose key in `Face` is 12 × 2 + 0
            // = 24, so the file is not opened again for that size.
            impl->faces.emplace(24, std::move(probe));
            font = std::make_shared<Font>(std::move(impl));
        } else {
            Log::Error("ui: font {} cannot be opened, texts using it draw nothing: {}", path, TTF_GetError());
        }
    }
    // A null font is stored as well, which is how a failed path is remembered.
    fonts.emplace(path, font);
    return font;
}

std::optional<std::string> Font::FindInstalled(const std::string& family, const std::string& language) {
    // A configuration of its own, let go after the one look-up: fontconfig's shared one is never freed.
    std::unique_ptr<FcConfig, ConfigCloser> config(FcInitLoadConfigAndFonts());
    if (!config) {
        Log::Warning("ui: fontconfig cannot start, so no installed font is looked for");
        return std::nullopt;
    }
    PatternPtr pattern(FcPatternCreate());
    std::unique_ptr<FcLangSet, LangSetCloser> wanted(FcLangSetCreate());
    if (!pattern || !wanted) return std::nullopt;
    FcPatternAddString(pattern.get(), FC_FAMILY, FcText(family));
    FcLangSetAdd(wanted.get(), FcText(language));
    FcPatternAddLangSet(pattern.get(), FC_LANG, wanted.get());
    // Both substitutions must run before the match: the first applies the configuration's rules,
    // such as family aliases, and the second fills in the properties still unset.
    FcConfigSubstitute(config.get(), pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    PatternPtr match(FcFontMatch(config.get(), pattern.get(), &result));
    // Both pointers lead into `match`, which keeps ownership; the path is therefore copied into a
    // string before `match` goes.
    FcChar8* file = nullptr;
    FcLangSet* covered = nullptr;
    // fontconfig always offers some font; one that lacks the language's letters would draw empty boxes.
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch ||
        FcPatternGetLangSet(match.get(), FC_LANG, 0, &covered) != FcResultMatch ||
        FcLangSetHasLang(covered, FcText(language)) != FcLangEqual) {
        Log::Info("ui: no installed font covers \"{}\" (looked for \"{}\")", language, family);
        return std::nullopt;
    }
    return std::string(reinterpret_cast<const char*>(file));
}

const std::string& Font::Path() const {
    return m_impl->path;
}

const Font::Glyph& Font::GetGlyph(char32_t codePoint, int size, bool bold) {
    // Clamped before the key is built, so that sizes 0 and -3 share the entry of size 1.
    size = std::max(size, 1);
    const uint64_t key = GlyphKey(codePoint, size, bold);
    auto found = m_impl->glyphs.find(key);
    if (found != m_impl->glyphs.end()) return found->second;

    // Control characters (the carriage return of a CR LF line end) take no room and draw nothing.
    if (codePoint < U' ' && codePoint != U'\t') return m_impl->glyphs.emplace(key, Glyph{}).first->second;
    // Whatever fails below, the glyph is still cached as far as it was filled in, so a failure is
    // neither retried nor logged again for this key. With no face or no metrics it has no advance
    // and no pixels.
    Glyph glyph;
    TTF_Font* face = m_impl->Face(size, bold);
    const auto ttfCodePoint = static_cast<Uint32>(codePoint);
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (face && TTF_GlyphMetrics32(face, ttfCodePoint, &minX, &maxX, &minY, &maxY, &advance) == 0) {
        glyph.advance = static_cast<float>(advance);
        glyph.left = static_cast<float>(minX);
        glyph.top = static_cast<float>(maxY);
        // Blank characters keep their advance but take no room on a page.
        const bool blank = codePoint == U' ' || codePoint == U'\u00A0' || codePoint == U'\t' || maxX <= minX;
        if (!blank) {
            std::unique_ptr<SDL_Surface, SurfaceCloser> rendered(
                TTF_RenderGlyph32_Blended(face, ttfCodePoint, SDL_Color{255, 255, 255, 255}));
            std::unique_ptr<SDL_Surface, SurfaceCloser> rgba(
                rendered ? SDL_ConvertSurfaceFormat(rendered.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
            int page = -1;
            PixelRect rect;
            // The rendered cell spans the whole line (ascent to descent); keep only the ink between minY and maxY.
            const int ascent = TTF_FontAscent(face);
            // `Place` runs only after a successful render, so a failed one uses up no page room.
            if (rgba && m_impl->Place(maxX - minX, maxY - minY, page, rect)) {
                SDL_LockSurface(rgba.get());
                const auto* source = static_cast<const uint8_t*>(rgba->pixels);
                Page& target = m_impl->pages[static_cast<size_t>(page)];
                for (int y = 0; y < rect.height; ++y) {
                    // Rows count down from the ascent line: with an ascent of 18 and `maxY` 14,
                    // the ink starts at source row 4. Rows and columns outside the surface are
                    // skipped.
                    const int sourceY = ascent - maxY + y;
                    if (sourceY < 0 || sourceY >= rgba->h) continue;
                    for (int x = 0; x < rect.width; ++x) {
                        const int sourceX = x + std::max(minX, 0);
                        if (sourceX >= rgba->w) continue;
                        const uint8_t* p = source + sourceY * rgba->pitch + sourceX * 4;
                        // Only the alpha byte carries the glyph's shape; the colour stays white so
                        // that a text can be tinted.
                        target.pixels.SetPixel(rect.x + x, rect.y + y, {255, 255, 255, p[3]});
                    }
                }
                SDL_UnlockSurface(rgba.get());
                // Set only once the pixels are in place. Otherwise the page stays -1 and the glyph
                // draws nothing, yet its advance still moves the pen.
                glyph.page = page;
                glyph.rect = rect;
            } else {
                Log::Warning("ui: font {} cannot render U+{:04X} at size {}", m_impl->path,
                             static_cast<uint32_t>(codePoint), size);
            }
        }
    } else if (face) {
        Log::Debug("ui: font {} has no glyph for U+{:04X}", m_impl->path, static_cast<uint32_t>(codePoint));
    }
    // References into an `unordered_map` survive later insertions, so the returned glyph stays
    // valid as long as the font.
    return m_impl->glyphs.emplace(key, glyph).first->second;
}

// All three measures are 0 when the face cannot be opened. SDL_ttf gives the descent as a negative
// number below the baseline, so -4 becomes 4 here.
Font::Metrics Font::GetMetrics(int size, bool bold) {
    TTF_Font* face = m_impl->Face(std::max(size, 1), bold);
    if (!face) return {};
    return {static_cast<float>(TTF_FontAscent(face)), static_cast<float>(-TTF_FontDescent(face)),
            static_cast<float>(TTF_FontLineSkip(face))};
}

std::shared_ptr<const Texture> Font::PageTexture(int page) {
    if (page < 0 || page >= PageCount()) return nullptr;
    Page& target = m_impl->pages[static_cast<size_t>(page)];
    if (target.dirty || !target.texture) {
        // A new texture replaces the old one instead of changing it: whoever still holds the old
        // one keeps a valid texture, without the glyphs added since.
        target.texture = std::make_shared<const Texture>(target.pixels, "glyphs " + std::to_string(page));
        target.dirty = false;
    }
    return target.texture;
}

int Font::PageCount() const {
    return static_cast<int>(m_impl->pages.size());
}

}  // namespace engine::ui
