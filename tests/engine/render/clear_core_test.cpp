#include <gtest/gtest.h>

#include "engine/render/clear_core.h"

namespace {

using engine::Color32;
using engine::Image;

constexpr Color32 RIM{200, 20, 40, 255};

// A `width` × `height` rim with a transparent ellipse in the middle, as the damage vignette has.
Image Vignette(int width, int height) {
    Image image(width, height);
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const float dx = (static_cast<float>(x) + 0.5f - w / 2.0f) / (w * 0.4f);
            const float dy = (static_cast<float>(y) + 0.5f - h / 2.0f) / (h * 0.4f);
            if (dx * dx + dy * dy > 1.0f) image.SetPixel(x, y, RIM);
        }
    }
    return image;
}

bool AllClear(const Image& image, const engine::PixelRect& r) {
    for (int y = r.y; y < r.y + r.height; ++y) {
        for (int x = r.x; x < r.x + r.width; ++x) {
            if (image.GetPixel(x, y).a > 0) return false;
        }
    }
    return true;
}

TEST(ClearCoreTest, AVignettesClearMiddleIsFoundAndNoSideCanGrow) {
    const Image image = Vignette(284, 160);
    const engine::PixelRect core = engine::ClearCore::Of(image);
    EXPECT_TRUE(AllClear(image, core));
    // The largest rectangle in this ellipse covers 2/π of it, 32 % of the image.
    EXPECT_GT(core.width * core.height * 10, 284 * 160 * 3);
    EXPECT_FALSE(AllClear(image, {core.x - 1, core.y, 1, core.height}));
    EXPECT_FALSE(AllClear(image, {core.x + core.width, core.y, 1, core.height}));
    EXPECT_FALSE(AllClear(image, {core.x, core.y - 1, core.width, 1}));
    EXPECT_FALSE(AllClear(image, {core.x, core.y + core.height, core.width, 1}));
}

TEST(ClearCoreTest, AnImageWithAVisibleCentreHasNoClearCoreAndAnEmptyOneIsAllCore) {
    Image dot(9, 9);
    dot.SetPixel(4, 4, RIM);
    EXPECT_EQ(engine::ClearCore::Of(dot).width, 0);
    const engine::PixelRect all = engine::ClearCore::Of(Image(7, 5));
    EXPECT_EQ(all.x, 0);
    EXPECT_EQ(all.y, 0);
    EXPECT_EQ(all.width, 7);
    EXPECT_EQ(all.height, 5);
}

}  // namespace
