#include "engine/render/sdl_render_backend.h"

#include <SDL.h>

#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/letterbox.h"
#include "engine/render/texture.h"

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

SDL_Color ToSdl(Color color) {
    Color32 bytes = Colors::ToBytes(color);
    return {bytes.r, bytes.g, bytes.b, bytes.a};
}

}  // namespace

struct SdlRenderBackend::Impl {
    struct Uploaded {
        std::weak_ptr<const Texture> source;  // the copies go once it is gone
        TexturePtr normal;
        TexturePtr silhouette;  // made on the first flash or outline of the texture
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

    // Quads of one texture are sent to SDL together.
    SDL_Texture* batchTexture = nullptr;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;

    SDL_Texture* Upload(const Texture& texture, bool silhouette);
    void Flush();
    void DropRetiredTextures();
    bool StartPicture(int width, int height, std::string& error);
    void PresentLetterboxed();
};

SDL_Texture* SdlRenderBackend::Impl::Upload(const Texture& texture, bool silhouette) {
    Uploaded& entry = textures[texture.Id()];
    if (entry.source.expired()) entry.source = texture.weak_from_this();
    TexturePtr& slot = silhouette ? entry.silhouette : entry.normal;
    if (slot) return slot.get();
    const Image& source = texture.GetImage();
    if (source.Empty()) return nullptr;
    Image pixels = source;
    if (silhouette) {
        // The silhouette keeps the coverage and whitens the colour, so a vertex colour paints it.
        uint8_t* data = pixels.Data();
        for (size_t i = 0; i < static_cast<size_t>(pixels.Width() * pixels.Height()) * 4; i += 4)
            data[i] = data[i + 1] = data[i + 2] = 255;
    }
    slot.reset(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, pixels.Width(),
                                 pixels.Height()));
    if (!slot) {
        Log::Error("render: cannot upload texture \"{}\": {}", texture.Name(), SDL_GetError());
        return nullptr;
    }
    SDL_UpdateTexture(slot.get(), nullptr, pixels.Data(), pixels.Width() * 4);
    SDL_SetTextureBlendMode(slot.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(slot.get(), SDL_ScaleModeLinear);
    return slot.get();
}

void SdlRenderBackend::Impl::Flush() {
    if (!indices.empty()) {
        SDL_RenderGeometry(renderer.get(), batchTexture, vertices.data(), static_cast<int>(vertices.size()),
                           indices.data(), static_cast<int>(indices.size()));
    }
    vertices.clear();
    indices.clear();
}

void SdlRenderBackend::Impl::DropRetiredTextures() {
    std::erase_if(textures, [](const auto& entry) { return entry.second.source.expired(); });
}

bool SdlRenderBackend::Impl::StartPicture(int width, int height, std::string& error) {
    picture.reset(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height));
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
    impl->surface.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!impl->surface) {
        Log::Error("render: cannot make a {}x{} software surface: {}", width, height, SDL_GetError());
        return nullptr;
    }
    impl->renderer.reset(SDL_CreateSoftwareRenderer(impl->surface.get()));
    if (!impl->renderer) {
        Log::Error("render: cannot make a software renderer: {}", SDL_GetError());
        return nullptr;
    }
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
    if (m_impl->picture) return m_impl->pictureSize;
    PixelSize size;
    if (SDL_GetRendererOutputSize(m_impl->renderer.get(), &size.width, &size.height) != 0) return {};
    return size;
}

void SdlRenderBackend::BeginFrame(Color clear) {
    m_impl->DropRetiredTextures();
    SDL_Color c = ToSdl(clear);
    SDL_SetRenderDrawColor(m_impl->renderer.get(), c.r, c.g, c.b, c.a);
    SDL_RenderClear(m_impl->renderer.get());
}

void SdlRenderBackend::Draw(const QuadDraw& quad) {
    if (!quad.texture) return;
    SDL_Texture* texture = m_impl->Upload(*quad.texture, quad.silhouette);
    if (!texture) return;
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
    m_impl->Flush();
    m_impl->batchTexture = nullptr;
    SDL_RenderFlush(m_impl->renderer.get());
    if (m_impl->window) m_impl->PresentLetterboxed();
}

}  // namespace engine
