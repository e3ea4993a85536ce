#include "engine/render/clear_core.h"

#include <cstddef>
#include <vector>

namespace engine {
namespace {

// Bisection steps for the largest clear rectangle of the image's own shape: enough for a pixel at 4096.
constexpr int SEARCH_STEPS = 12;

/// Counts of pixels that are not transparent, summed over every rectangle from the top-left corner, so the
/// count inside any rectangle takes four look-ups.
class VisibleCounts {
public:
    explicit VisibleCounts(const Image& image)
        : m_stride(static_cast<size_t>(image.Width()) + 1),
          m_sums(m_stride * (static_cast<size_t>(image.Height()) + 1), 0) {
        const uint8_t* pixels = image.Data();
        for (int y = 0; y < image.Height(); ++y) {
            int row = 0;
            for (int x = 0; x < image.Width(); ++x) {
                row += pixels[(static_cast<size_t>(y) * static_cast<size_t>(image.Width()) + x) * 4 + 3] > 0 ? 1 : 0;
                At(x + 1, y + 1) = At(x + 1, y) + row;
            }
        }
    }

    bool Clear(const PixelRect& r) const {
        if (r.width <= 0 || r.height <= 0) return true;
        const int x1 = r.x + r.width;
        const int y1 = r.y + r.height;
        return At(x1, y1) - At(r.x, y1) - At(x1, r.y) + At(r.x, r.y) == 0;
    }

private:
    int& At(int x, int y) { return m_sums[static_cast<size_t>(y) * m_stride + static_cast<size_t>(x)]; }
    int At(int x, int y) const { return m_sums[static_cast<size_t>(y) * m_stride + static_cast<size_t>(x)]; }

    size_t m_stride;
    std::vector<int> m_sums;
};

// The rectangle of `fraction` of the image's size around its centre pixel, at least that pixel.
PixelRect Around(const Image& image, float fraction) {
    const int cx = image.Width() / 2;
    const int cy = image.Height() / 2;
    const int halfWidth = static_cast<int>(fraction * static_cast<float>(image.Width()) / 2.0f);
    const int halfHeight = static_cast<int>(fraction * static_cast<float>(image.Height()) / 2.0f);
    return {cx - halfWidth, cy - halfHeight, 2 * halfWidth + 1, 2 * halfHeight + 1};
}

}  // namespace

PixelRect ClearCore::Of(const Image& image) {
    if (image.Empty() || image.GetPixel(image.Width() / 2, image.Height() / 2).a > 0) return {};
    const VisibleCounts counts(image);
    // The largest clear rectangle of the image's shape, then each side pushed out while the next line is clear.
    float clear = 0.0f;
    float blocked = 1.0f;
    for (int step = 0; step < SEARCH_STEPS; ++step) {
        const float middle = (clear + blocked) / 2.0f;
        (counts.Clear(Around(image, middle)) ? clear : blocked) = middle;
    }
    PixelRect core = Around(image, clear);
    for (bool grew = true; grew;) {
        grew = false;
        if (core.x > 0 && counts.Clear({core.x - 1, core.y, 1, core.height})) {
            --core.x;
            ++core.width;
            grew = true;
        }
        if (core.x + core.width < image.Width() && counts.Clear({core.x + core.width, core.y, 1, core.height})) {
            ++core.width;
            grew = true;
        }
        if (core.y > 0 && counts.Clear({core.x, core.y - 1, core.width, 1})) {
            --core.y;
            ++core.height;
            grew = true;
        }
        if (core.y + core.height < image.Height() && counts.Clear({core.x, core.y + core.height, core.width, 1})) {
            ++core.height;
            grew = true;
        }
    }
    return core;
}

}  // namespace engine
