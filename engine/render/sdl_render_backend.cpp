#include "engine/render/sdl_render_backend.h"

#include <SDL.h>

#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/clear_core.h"
#include "engine/render/letterbox.h"
#include "engine/render/quad_resampler.h"
#include "engine/render/texture.h"
#include "engine/render/upright_quad.h"

namespace engine {
namespace {

struct WindowCloser {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};
struct SurfaceCloser {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
struct RendererCloser {
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
};
struct TextureCloser {
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
};
using TexturePtr = std::unique_ptr<SDL_Texture, TextureCloser>;

/// The video subsystem, held while a window is open.
struct VideoSubsystem {
    bool started = false;
    VideoSubsystem() = default;
    VideoSubsystem(const VideoSubsystem&) = delete;
    VideoSubsystem& operator=(const VideoSubsystem&) = delete;
    ~VideoSubsystem() {
        if (started) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

// The window may shrink to a quarter of the picture's size each way, no further.
constexpr int MIN_WINDOW_DIVISOR = 4;

// The layout SDL's software blitters are quickest with, tinted or not; images are converted once on upload.
constexpr Uint32 PIXEL_FORMAT = SDL_PIXELFORMAT_ARGB8888;
// A clear middle smaller than this share of a copy, or than this many pixels, is not worth the extra pieces
// around it (the hole of a glyph).
constexpr int CLEAR_CORE_MIN_SHARE = 8;
constexpr int CLEAR_CORE_MIN_PIXELS = 64 * 64;

SDL_Color ToSdl(Color color) {
    Color32 bytes = Colors::ToBytes(color);
    return {bytes.r, bytes.g, bytes.b, bytes.a};
}

bool IsOpaque(const Image& image) {
    const uint8_t* data = image.Data();
    for (size_t i = 3; i < static_cast<size_t>(image.Width() * image.Height()) * 4; i += 4) {
        if (data[i] != 255) return false;
    }
    return true;
}

// `outer` less `inner` (which lies within it) as up to four rectangles: above, below, left and right of it.
std::vector<PixelRect> Around(const PixelRect& outer, const PixelRect& inner) {
    std::vector<PixelRect> pieces = {
        {outer.x, outer.y, outer.width, inner.y - outer.y},
        {outer.x, inner.y + inner.height, outer.width, outer.y + outer.height - inner.y - inner.height},
        {outer.x, inner.y, inner.x - outer.x, inner.height},
        {inner.x + inner.width, inner.y, outer.x + outer.width - inner.x - inner.width, inner.height},
    };
    std::erase_if(pieces, [](const PixelRect& piece) { return piece.width <= 0 || piece.height <= 0; });
    return pieces;
}

PixelRect Intersection(const PixelRect& a, const PixelRect& b) {
    const int left = std::max(a.x, b.x);
    const int top = std::max(a.y, b.y);
    const int right = std::min(a.x + a.width, b.x + b.width);
    const int bottom = std::min(a.y + a.height, b.y + b.height);
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

}  // namespace

struct SdlRenderBackend::Impl {
    /// A texture on the renderer with what a copy of it needs to know.
    struct Sheet {
        TexturePtr texture;
        bool opaque = false;
        PixelRect clearCore;  // blending there changes nothing
    };
    struct Uploaded {
        std::weak_ptr<const Texture> source;  // the copies go once it is gone
        Sheet normal;
        Sheet silhouette;  // made on the first flash or outline of the texture
    };
    /// What a scaled or tinted upright quad shows: its texture's region, its size in pixels and its colour.
    struct PreparedKey {
        uint64_t texture = 0;
        bool silhouette = false;
        int x = 0, y = 0, width = 0, height = 0;  // the region
        int screenWidth = 0, screenHeight = 0;
        Color32 color;

        auto Tie() const {
            return std::tie(texture, silhouette, x, y, width, height, screenWidth, screenHeight, color.r, color.g,
                            color.b, color.a);
        }
        friend bool operator<(const PreparedKey& a, const PreparedKey& b) { return a.Tie() < b.Tie(); }
    };
    /// A prepared quad's pixels, kept while it is drawn in every frame.
    struct Prepared {
        Sheet sheet;
        uint64_t lastFrame = 0;
    };

    // Declaration order is teardown order reversed: textures go before their renderer, the renderer before the
    // window or surface it draws on, and the video subsystem last.
    VideoSubsystem video;
    std::unique_ptr<SDL_Window, WindowCloser> window;
    std::unique_ptr<SDL_Surface, SurfaceCloser> surface;
    std::unique_ptr<SDL_Renderer, RendererCloser> renderer;
    // A window's frames are drawn here at the picture's size, then scaled into the window as it is now.
    TexturePtr picture;
    PixelSize pictureSize;
    std::unordered_map<uint64_t, Uploaded> textures;
    // A software renderer pays per pixel: upright quads go as rectangle copies, and a quad drawn the same way
    // two frames running (the vignette, the HUD's panels) is scaled and tinted once and then only blended.
    bool software = false;
    uint64_t frame = 0;
    std::map<PreparedKey, Prepared> prepared;
    std::map<PreparedKey, uint64_t> seen;  // drawn without being prepared, by frame

    // The clip of the quads drawn last; a change sends what was batched under the old one first.
    std::optional<Rect> clip;

    // Quads of one texture are sent to SDL together.
    SDL_Texture* batchTexture = nullptr;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;

    const Sheet* Upload(const Texture& texture, bool silhouette);
    Sheet MakeSheet(const Image& pixels, const std::string& name);
    void Copy(const QuadDraw& quad, const UprightQuad& upright);
    void Blit(const Sheet& sheet, const PixelRect& source, const Rect& screen, Color32 color);
    void StartFrame();
    void Flush();
    /// Clips what follows to `next`; false when that leaves no pixel to draw.
    bool ApplyClip(const std::optional<Rect>& next);
    PixelSize OutputSize() const;
    bool StartPicture(int width, int height, std::string& error);
    void PresentLetterboxed();
};

const SdlRenderBackend::Impl::Sheet* SdlRenderBackend::Impl::Upload(const Texture& texture, bool silhouette) {
    Uploaded& entry = textures[texture.Id()];
    if (entry.source.expired()) entry.source = texture.weak_from_this();
    Sheet& slot = silhouette ? entry.silhouette : entry.normal;
    if (slot.texture) return &slot;
    const Image& source = texture.GetImage();
    if (source.Empty()) return nullptr;
    Image pixels = source;
    if (silhouette) {
        // The silhouette keeps the coverage and whitens the colour, so a vertex colour paints it.
        uint8_t* data = pixels.Data();
        for (size_t i = 0; i < static_cast<size_t>(pixels.Width() * pixels.Height()) * 4; i += 4)
            data[i] = data[i + 1] = data[i + 2] = 255;
    }
    slot = MakeSheet(pixels, texture.Name());
    return slot.texture ? &slot : nullptr;
}

SdlRenderBackend::Impl::Sheet SdlRenderBackend::Impl::MakeSheet(const Image& pixels, const std::string& name) {
    Sheet sheet;
    sheet.texture.reset(
        SDL_CreateTexture(renderer.get(), PIXEL_FORMAT, SDL_TEXTUREACCESS_STATIC, pixels.Width(), pixels.Height()));
    if (!sheet.texture) {
        Log::Error("render: cannot upload texture \"{}\": {}", name, SDL_GetError());
        return sheet;
    }
    const int pitch = pixels.Width() * 4;
    std::vector<uint8_t> converted(static_cast<size_t>(pitch) * static_cast<size_t>(pixels.Height()));
    SDL_ConvertPixels(pixels.Width(), pixels.Height(), SDL_PIXELFORMAT_RGBA32, pixels.Data(), pitch, PIXEL_FORMAT,
                      converted.data(), pitch);
    SDL_UpdateTexture(sheet.texture.get(), nullptr, converted.data(), pitch);
    SDL_SetTextureBlendMode(sheet.texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(sheet.texture.get(), SDL_ScaleModeLinear);
    if (software) {
        sheet.opaque = IsOpaque(pixels);
        sheet.clearCore = ClearCore::Of(pixels);
    }
    return sheet;
}

void SdlRenderBackend::Impl::Copy(const QuadDraw& quad, const UprightQuad& upright) {
    const Sheet* sheet = Upload(*quad.texture, quad.silhouette);
    if (!sheet) return;
    const Color32 color = Colors::ToBytes(quad.color);
    const Vector2 size = upright.screen.Size();
    const int width = static_cast<int>(std::lround(size.x));
    const int height = static_cast<int>(std::lround(size.y));
    const bool plain =
        color == Color32{255, 255, 255, 255} && width == upright.source.width && height == upright.source.height;
    if (width <= 0 || height <= 0) return;
    if (plain) {
        Blit(*sheet, upright.source, upright.screen, color);
        return;
    }
    // A quad larger than the screen (a map scaled far past it) is left to SDL, which only draws what shows.
    const PixelSize output = OutputSize();
    if (width > output.width || height > output.height) {
        Blit(*sheet, upright.source, upright.screen, color);
        return;
    }
    const PixelRect& region = upright.source;
    const PreparedKey key{quad.texture->Id(), quad.silhouette, region.x, region.y, region.width,
                          region.height,      width,           height,   color};
    auto found = prepared.find(key);
    if (found == prepared.end()) {
        auto sighting = seen.find(key);
        if (sighting == seen.end() || sighting->second == frame) {
            // Seen once so far: SDL scales and tints it this time.
            seen[key] = frame;
            Blit(*sheet, upright.source, upright.screen, color);
            return;
        }
        seen.erase(sighting);
        Image pixels =
            QuadResampler::Resample(quad.texture->GetImage(), region, width, height, quad.color, quad.silhouette);
        found = prepared.emplace(key, Prepared{MakeSheet(pixels, quad.texture->Name()), frame}).first;
    }
    found->second.lastFrame = frame;
    if (found->second.sheet.texture)
        Blit(found->second.sheet, {0, 0, width, height}, upright.screen, {255, 255, 255, 255});
}

void SdlRenderBackend::Impl::Blit(const Sheet& sheet, const PixelRect& source, const Rect& screen, Color32 color) {
    SDL_Texture* texture = sheet.texture.get();
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
    SDL_SetTextureBlendMode(texture, sheet.opaque && color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    const Vector2 size = screen.Size();
    const bool oneToOne = std::lround(size.x) == source.width && std::lround(size.y) == source.height;
    const PixelRect core = Intersection(sheet.clearCore, source);
    const int coreArea = core.width * core.height;
    if (!oneToOne || coreArea < CLEAR_CORE_MIN_PIXELS ||
        coreArea * CLEAR_CORE_MIN_SHARE < source.width * source.height) {
        const SDL_Rect from{source.x, source.y, source.width, source.height};
        const SDL_FRect to{screen.min.x, screen.min.y, size.x, size.y};
        SDL_RenderCopyF(renderer.get(), texture, &from, &to);
        return;
    }
    // Texel for pixel, so what lies around the clear middle is drawn and the middle is left as it is.
    for (const PixelRect& piece : Around(source, core)) {
        const SDL_Rect from{piece.x, piece.y, piece.width, piece.height};
        const SDL_FRect to{screen.min.x + static_cast<float>(piece.x - source.x),
                           screen.min.y + static_cast<float>(piece.y - source.y), static_cast<float>(piece.width),
                           static_cast<float>(piece.height)};
        SDL_RenderCopyF(renderer.get(), texture, &from, &to);
    }
}

PixelSize SdlRenderBackend::Impl::OutputSize() const {
    if (picture) return pictureSize;
    PixelSize size;
    if (SDL_GetRendererOutputSize(renderer.get(), &size.width, &size.height) != 0) return {};
    return size;
}

void SdlRenderBackend::Impl::StartFrame() {
    ++frame;
    // A prepared quad not drawn in the last frame has changed or gone.
    std::erase_if(prepared, [&](const auto& entry) { return entry.second.lastFrame + 1 < frame; });
    std::erase_if(seen, [&](const auto& entry) { return entry.second + 1 < frame; });
    std::erase_if(textures, [](const auto& entry) { return entry.second.source.expired(); });
}

void SdlRenderBackend::Impl::Flush() {
    if (!indices.empty()) {
        SDL_SetTextureColorMod(batchTexture, 255, 255, 255);
        SDL_SetTextureAlphaMod(batchTexture, 255);
        SDL_SetTextureBlendMode(batchTexture, SDL_BLENDMODE_BLEND);
        SDL_RenderGeometry(renderer.get(), batchTexture, vertices.data(), static_cast<int>(vertices.size()),
                           indices.data(), static_cast<int>(indices.size()));
    }
    vertices.clear();
    indices.clear();
}

bool SdlRenderBackend::Impl::ApplyClip(const std::optional<Rect>& next) {
    // Pixels whose centre lies inside the clip are drawn, as a rasteriser fills a rectangle.
    const auto toPixels = [](const Rect& rect) {
        const int left = static_cast<int>(std::lround(rect.min.x));
        const int top = static_cast<int>(std::lround(rect.min.y));
        return SDL_Rect{left, top, static_cast<int>(std::lround(rect.max.x)) - left,
                        static_cast<int>(std::lround(rect.max.y)) - top};
    };
    if (next != clip) {
        Flush();
        clip = next;
        if (clip) {
            const SDL_Rect pixels = toPixels(*clip);
            if (pixels.w > 0 && pixels.h > 0) SDL_RenderSetClipRect(renderer.get(), &pixels);
        } else {
            SDL_RenderSetClipRect(renderer.get(), nullptr);
        }
    }
    if (!clip) return true;
    // SDL takes an empty clip as none, so an empty one is kept from drawing here.
    const SDL_Rect pixels = toPixels(*clip);
    return pixels.w > 0 && pixels.h > 0;
}

bool SdlRenderBackend::Impl::StartPicture(int width, int height, std::string& error) {
    picture.reset(SDL_CreateTexture(renderer.get(), PIXEL_FORMAT, SDL_TEXTUREACCESS_TARGET, width, height));
    if (!picture || SDL_SetRenderTarget(renderer.get(), picture.get()) != 0) {
        error = SDL_GetError();
        return false;
    }
    SDL_SetTextureScaleMode(picture.get(), SDL_ScaleModeLinear);
    pictureSize = {width, height};
    return true;
}

void SdlRenderBackend::Impl::PresentLetterboxed() {
    SDL_Renderer* target = renderer.get();
    SDL_SetRenderTarget(target, nullptr);
    PixelSize output;
    SDL_GetRendererOutputSize(target, &output.width, &output.height);
    const PixelRect viewport = Letterbox(pictureSize, output).Viewport();
    SDL_SetRenderDrawColor(target, 0, 0, 0, 255);
    SDL_RenderClear(target);
    const SDL_Rect place{viewport.x, viewport.y, viewport.width, viewport.height};
    SDL_RenderCopy(target, picture.get(), nullptr, &place);
    SDL_RenderPresent(target);
    SDL_SetRenderTarget(target, picture.get());
}

SdlRenderBackend::SdlRenderBackend(std::unique_ptr<Impl> impl) : m_impl(std::move(impl)) {}

SdlRenderBackend::~SdlRenderBackend() = default;

std::unique_ptr<SdlRenderBackend> SdlRenderBackend::CreateSoftware(int width, int height) {
    auto impl = std::make_unique<Impl>();
    impl->surface.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, PIXEL_FORMAT));
    if (!impl->surface) {
        Log::Error("render: cannot make a {}x{} software surface: {}", width, height, SDL_GetError());
        return nullptr;
    }
    impl->renderer.reset(SDL_CreateSoftwareRenderer(impl->surface.get()));
    if (!impl->renderer) {
        Log::Error("render: cannot make a software renderer: {}", SDL_GetError());
        return nullptr;
    }
    impl->software = true;
    return std::make_unique<SdlRenderBackend>(std::move(impl));
}

std::unique_ptr<SdlRenderBackend> SdlRenderBackend::OpenWindow(const std::string& title, int width, int height,
                                                               std::string& error) {
    if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY") && !SDL_getenv("SDL_VIDEODRIVER")) {
        error = "neither DISPLAY nor WAYLAND_DISPLAY is set";
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    impl->video.started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (!impl->video.started) {
        error = SDL_GetError();
        return nullptr;
    }
    // With no display SDL falls back to drivers that show nothing; only take them when asked for by name.
    std::string_view driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
        error = "no display found";
        return nullptr;
    }
    impl->window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                        SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE));
    if (!impl->window) {
        error = SDL_GetError();
        return nullptr;
    }
    impl->renderer.reset(
        SDL_CreateRenderer(impl->window.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    if (!impl->renderer) impl->renderer.reset(SDL_CreateRenderer(impl->window.get(), -1, SDL_RENDERER_SOFTWARE));
    if (!impl->renderer) {
        error = SDL_GetError();
        return nullptr;
    }
    SDL_RendererInfo info;
    impl->software = SDL_GetRendererInfo(impl->renderer.get(), &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    SDL_SetWindowMinimumSize(impl->window.get(), width / MIN_WINDOW_DIVISOR, height / MIN_WINDOW_DIVISOR);
    if (!impl->StartPicture(width, height, error)) return nullptr;
    return std::make_unique<SdlRenderBackend>(std::move(impl));
}

PixelSize SdlRenderBackend::WindowSize() const {
    PixelSize size;
    if (m_impl->window) SDL_GetWindowSize(m_impl->window.get(), &size.width, &size.height);
    return size;
}

void SdlRenderBackend::ToggleFullscreen() {
    SDL_Window* window = m_impl->window.get();
    if (!window) return;
    const bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        Log::Warning("render: cannot {} full screen: {}", full ? "leave" : "enter", SDL_GetError());
    }
}

PixelSize SdlRenderBackend::OutputSize() const {
    return m_impl->OutputSize();
}

void SdlRenderBackend::BeginFrame(Color clear) {
    m_impl->StartFrame();
    m_impl->ApplyClip(std::nullopt);
    SDL_Color c = ToSdl(clear);
    SDL_SetRenderDrawColor(m_impl->renderer.get(), c.r, c.g, c.b, c.a);
    SDL_RenderClear(m_impl->renderer.get());
}

void SdlRenderBackend::Draw(const QuadDraw& quad) {
    // A fully transparent quad (a vignette at full health, a faded panel) changes no pixel.
    if (!quad.texture || Colors::ToBytes(quad.color).a == 0) return;
    if (!m_impl->ApplyClip(quad.clip)) return;
    if (m_impl->software) {
        if (std::optional<UprightQuad> upright = UprightQuad::Of(quad)) {
            m_impl->Flush();  // what was batched before it goes first
            m_impl->Copy(quad, *upright);
            return;
        }
    }
    const Impl::Sheet* sheet = m_impl->Upload(*quad.texture, quad.silhouette);
    if (!sheet) return;
    SDL_Texture* texture = sheet->texture.get();
    if (texture != m_impl->batchTexture) {
        m_impl->Flush();
        m_impl->batchTexture = texture;
    }
    const SDL_Color color = ToSdl(quad.color);
    SDL_FPoint uv[4] = {{quad.u0, quad.v0}, {quad.u1, quad.v0}, {quad.u1, quad.v1}, {quad.u0, quad.v1}};
    if (quad.cornerUvs) {
        for (size_t i = 0; i < 4; ++i)
            uv[i] = {(*quad.cornerUvs)[i].x, (*quad.cornerUvs)[i].y};
    }
    const int first = static_cast<int>(m_impl->vertices.size());
    for (int i = 0; i < 4; ++i) {
        const Vector2& corner = quad.corners[i];
        m_impl->vertices.push_back(SDL_Vertex{{corner.x, corner.y}, color, uv[i]});
    }
    for (int offset : {0, 1, 2, 0, 2, 3})
        m_impl->indices.push_back(first + offset);
}

std::optional<Image> SdlRenderBackend::ReadPixels() {
    m_impl->ApplyClip(std::nullopt);
    m_impl->Flush();
    PixelSize size = OutputSize();
    Image image(size.width, size.height);
    if (image.Empty() || SDL_RenderReadPixels(m_impl->renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, image.Data(),
                                              size.width * 4) != 0) {
        Log::Error("render: cannot read the frame's pixels: {}", SDL_GetError());
        return std::nullopt;
    }
    return image;
}

void SdlRenderBackend::EndFrame() {
    // The picture goes into the window unclipped.
    m_impl->ApplyClip(std::nullopt);
    m_impl->Flush();
    m_impl->batchTexture = nullptr;
    SDL_RenderFlush(m_impl->renderer.get());
    if (m_impl->window) m_impl->PresentLetterboxed();
}

}  // namespace engine
