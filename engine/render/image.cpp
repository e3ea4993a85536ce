/*
 * Holds pixels as tightly packed rows of four bytes in the order red, green, blue, alpha, and
 * reads and writes them as files through SDL_image. Loading converts whatever was decoded to that
 * layout, so the pixel methods deal with a single format.
 */
#include "engine/render/image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "engine/core/log.h"

namespace engine {
namespace {

struct SurfaceCloser {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceCloser>;

}  // namespace

// Negative sizes become 0 and give an empty image; new pixels are transparent black. The buffer
// size reads m_width and m_height, so both must be initialised before m_pixels.
Image::Image(int width, int height)
    : m_width(std::max(width, 0)),
      m_height(std::max(height, 0)),
      m_pixels(static_cast<size_t>(m_width) * static_cast<size_t>(m_height) * 4, 0) {}

Color32 Image::GetPixel(int x, int y) const {
    // Outside the image the result is transparent black, so callers may probe past the edges.
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return {};
    const uint8_t* p = &m_pixels[Offset(x, y)];
    return {p[0], p[1], p[2], p[3]};
}

void Image::SetPixel(int x, int y, Color32 color) {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return;
    uint8_t* p = &m_pixels[Offset(x, y)];
    p[0] = color.r;
    p[1] = color.g;
    p[2] = color.b;
    p[3] = color.a;
}

int Image::CountVisiblePixels() const {
    int count = 0;
    // Starts at 3, the alpha byte of the first pixel, and steps one pixel at a time.
    for (size_t i = 3; i < m_pixels.size(); i += 4)
        count += m_pixels[i] > 0 ? 1 : 0;
    return count;
}

int Image::CountPixelsOtherThan(Color32 color) const {
    int count = 0;
    for (size_t i = 0; i < m_pixels.size(); i += 4) {
        // All four channels count, so two fully transparent pixels with different red values are
        // different.
        Color32 c{m_pixels[i], m_pixels[i + 1], m_pixels[i + 2], m_pixels[i + 3]};
        count += c == color ? 0 : 1;
    }
    return count;
}

bool Image::SavePng(const std::string& path) const {
    if (Empty()) {
        Log::Error("image: cannot save an empty image as {}", path);
        return false;
    }
    // SDL only reads through the pointer here; the surface does not outlive this call.
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(m_pixels.data()), m_width, m_height, 32,
                                                          m_width * 4, SDL_PIXELFORMAT_RGBA32));
    if (!surface) {
        Log::Error("image: cannot save {}: {}", path, SDL_GetError());
        return false;
    }
    if (IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        Log::Error("image: cannot save {}: {}", path, IMG_GetError());
        return false;
    }
    return true;
}

std::optional<Image> Image::LoadPng(const std::string& path) {
    SurfacePtr loaded(IMG_Load(path.c_str()));
    if (!loaded) {
        Log::Error("image: cannot read {}: {}", path, IMG_GetError());
        return std::nullopt;
    }
    // The decoded surface may be paletted or lack alpha; RGBA32 names a byte order in memory, the
    // same on any endianness.
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) {
        Log::Error("image: cannot convert {}: {}", path, SDL_GetError());
        return std::nullopt;
    }
    Image image(rgba->w, rgba->h);
    const auto* source = static_cast<const uint8_t*>(rgba->pixels);
    const size_t rowBytes = static_cast<size_t>(rgba->w) * 4;
    for (int y = 0; y < rgba->h; ++y) {
        // Copied row by row because SDL may pad surface rows: the pitch can exceed width × 4,
        // while the image has no padding.
        std::memcpy(image.Data() + static_cast<size_t>(y) * rowBytes, source + static_cast<size_t>(y * rgba->pitch),
                    rowBytes);
    }
    return image;
}

}  // namespace engine
