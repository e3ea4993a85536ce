#include "engine/render/quad_resampler.h"

#include "engine/render/colors.h"

#include <algorithm>
#include <array>
#include <vector>

namespace engine {
namespace {

// As SDL tints: both in bytes, the product's fraction dropped.
uint8_t Scaled(uint8_t value, uint8_t factor) {
    return static_cast<uint8_t>(value * factor / 255);
}

// The source column or row under the centre of each of `count` pixels spread over `length` texels from `first`.
std::vector<int> Samples(int first, int length, int count) {
    std::vector<int> samples(static_cast<size_t>(count));
    const float step = static_cast<float>(length) / static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
        const int offset = static_cast<int>((static_cast<float>(i) + 0.5f) * step);
        samples[static_cast<size_t>(i)] = first + std::min(offset, length - 1);
    }
    return samples;
}

}  // namespace

Image QuadResampler::Resample(const Image& source, PixelRect region, int width, int height, Color tint,
                              bool silhouette) {
    Image result(width, height);
    if (result.Empty() || region.width <= 0 || region.height <= 0) return result;
    const std::vector<int> columns = Samples(region.x, region.width, width);
    const std::vector<int> rows = Samples(region.y, region.height, height);
    const Color32 bytes = Colors::ToBytes(tint);
    const std::array<uint8_t, 3> color = {bytes.r, bytes.g, bytes.b};
    uint8_t* out = result.Data();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x, out += 4) {
            const Color32 texel = source.GetPixel(columns[static_cast<size_t>(x)], rows[static_cast<size_t>(y)]);
            const std::array<uint8_t, 3> rgb = {texel.r, texel.g, texel.b};
            for (size_t channel = 0; channel < 3; ++channel)
                out[channel] = Scaled(silhouette ? 255 : rgb[channel], color[channel]);
            out[3] = Scaled(texel.a, bytes.a);
        }
    }
    return result;
}

}  // namespace engine
