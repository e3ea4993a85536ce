/*
 * Scales a texture region by bilinear filtering and tints it in the same pass. The taps for
 * columns and rows are computed once, so the pixel loop only blends four texels per channel and
 * multiplies by the tint byte. Taps stay inside the region, so neighbouring sprites on a shared
 * texture do not bleed in.
 */
#include "engine/render/quad_resampler.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/render/colors.h"

namespace engine {
namespace {

/// Where one pixel's centre falls between two neighbouring texels of a row or column.
struct Tap {
    int first = 0;
    int second = 0;
    float weight = 0.0f;  // of the second
};

// The taps of `count` pixels spread over `length` texels from `start`, centres aligned, clamped at the ends.
std::vector<Tap> Taps(int start, int length, int count) {
    std::vector<Tap> taps(static_cast<size_t>(count));
    const float step = static_cast<float>(length) / static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
        // Two texels over four pixels give positions 0, 0.25, 0.75 and 1; the outer two are
        // clamped from -0.25 and 1.25.
        const float at = std::clamp((static_cast<float>(i) + 0.5f) * step - 0.5f, 0.0f, static_cast<float>(length - 1));
        const int first = static_cast<int>(at);
        // On the last texel both taps coincide and the weight is 0.
        taps[static_cast<size_t>(i)] = {start + first, start + std::min(first + 1, length - 1),
                                        at - static_cast<float>(first)};
    }
    return taps;
}

// As SDL tints: both in bytes, the product's fraction dropped.
uint8_t Scaled(float value, uint8_t factor) {
    return static_cast<uint8_t>(static_cast<int>(std::lround(value)) * factor / 255);
}

}  // namespace

Image QuadResampler::Resample(const Image& source, PixelRect region, int width, int height, Color tint,
                              bool silhouette) {
    Image result(width, height);
    // Leaves the result transparent, and keeps a zero count out of the division in Taps.
    if (result.Empty() || region.width <= 0 || region.height <= 0) return result;
    const std::vector<Tap> columns = Taps(region.x, region.width, width);
    const std::vector<Tap> rows = Taps(region.y, region.height, height);
    const Color32 bytes = Colors::ToBytes(tint);
    const std::array<uint8_t, 4> factors = {bytes.r, bytes.g, bytes.b, bytes.a};
    const uint8_t* texels = source.Data();
    const size_t stride = static_cast<size_t>(source.Width()) * 4;
    uint8_t* out = result.Data();
    for (const Tap& row : rows) {
        // The taps become offsets without a bounds check, so the region must lie within `source`.
        const uint8_t* upper = texels + static_cast<size_t>(row.first) * stride;
        const uint8_t* lower = texels + static_cast<size_t>(row.second) * stride;
        for (const Tap& column : columns) {
            const size_t left = static_cast<size_t>(column.first) * 4;
            const size_t right = static_cast<size_t>(column.second) * 4;
            for (size_t channel = 0; channel < 4; ++channel) {
                // Colour channels read as full white, so the tint's colour comes through unchanged
                // while alpha still follows the texels.
                const bool white = silhouette && channel < 3;
                auto at = [&](const uint8_t* line, size_t x) { return white ? 255.0f : line[x + channel]; };
                const float top = at(upper, left) + (at(upper, right) - at(upper, left)) * column.weight;
                const float bottom = at(lower, left) + (at(lower, right) - at(lower, left)) * column.weight;
                out[channel] = Scaled(top + (bottom - top) * row.weight, factors[channel]);
            }
            out += 4;
        }
    }
    return result;
}

}  // namespace engine
