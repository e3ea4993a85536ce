#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/colors.h"

namespace engine {

/// Pixels on the CPU: `Width` × `Height` RGBA bytes with straight alpha, rows from the top.
class Image final {
public:
    Image() = default;
    /// A transparent image; sizes below 0 count as 0.
    Image(int width, int height);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    bool Empty() const { return m_width == 0 || m_height == 0; }

    /// The pixel at column `x` and row `y` from the top; transparent outside the image.
    Color32 GetPixel(int x, int y) const;
    /// Ignored outside the image.
    void SetPixel(int x, int y, Color32 color);
    const uint8_t* Data() const { return m_pixels.data(); }
    uint8_t* Data() { return m_pixels.data(); }
    /// Pixels whose alpha is above 0.
    int CountVisiblePixels() const;
    /// Pixels that differ from `color`.
    int CountPixelsOtherThan(Color32 color) const;

    /// Writes a PNG; false (logged) when it cannot.
    bool SavePng(const std::string& path) const;
    /// Reads a PNG (or another format SDL_image knows); none (logged) when it cannot.
    static std::optional<Image> LoadPng(const std::string& path);

private:
    size_t Offset(int x, int y) const {
        return (static_cast<size_t>(y) * static_cast<size_t>(m_width) + static_cast<size_t>(x)) * 4;
    }

    int m_width = 0;
    int m_height = 0;
    std::vector<uint8_t> m_pixels;
};

}  // namespace engine
