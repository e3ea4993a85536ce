/*
 * Runs QuadResampler::Resample on images small enough to work out by hand. One test covers a plain
 * copy of a region and a stretch to twice the width, the other the tint and the silhouette. The
 * expected bytes are compared exactly, so the rounding counts as well.
 */
#include <gtest/gtest.h>

#include "engine/render/quad_resampler.h"

namespace {

using engine::Color32;
using engine::Image;

constexpr Color32 A{200, 100, 50, 255};
constexpr Color32 B{10, 20, 30, 128};
constexpr Color32 C{255, 255, 255, 0};

// A 3 × 2 image: A B C on top, C A B below.
Image Source() {
    Image image(3, 2);
    const Color32 pixels[2][3] = {{A, B, C}, {C, A, B}};
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x)
            image.SetPixel(x, y, pixels[y][x]);
    }
    return image;
}

TEST(QuadResamplerTest, OneToOneCopiesTheRegionAndScalingBlendsTheTexelsAroundEachCentre) {
    // The region starts at column 1, so the left column (A over C) drops out and B C over A B
    // remains.
    const Image copy = engine::QuadResampler::Resample(Source(), {1, 0, 2, 2}, 2, 2, engine::Colors::WHITE, false);
    const Color32 expected[2][2] = {{B, C}, {A, B}};
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 2; ++x)
            EXPECT_EQ(copy.GetPixel(x, y), expected[y][x]) << x << ", " << y;
    }
    Image ramp(2, 1);
    ramp.SetPixel(0, 0, {0, 0, 0, 255});
    ramp.SetPixel(1, 0, {200, 100, 40, 255});
    const Image wide = engine::QuadResampler::Resample(ramp, {0, 0, 2, 1}, 4, 1, engine::Colors::WHITE, false);
    // Centres at texel −0.25 (held at the edge), 0.25, 0.75 and 1.25 (held).
    EXPECT_EQ(wide.GetPixel(0, 0), (Color32{0, 0, 0, 255}));
    // The centre of pixel 1 is (1 + 0.5) × 2 / 4 − 0.5 = 0.25, a quarter of the way from black to
    // 200, 100, 40.
    EXPECT_EQ(wide.GetPixel(1, 0), (Color32{50, 25, 10, 255}));
    EXPECT_EQ(wide.GetPixel(2, 0), (Color32{150, 75, 30, 255}));
    EXPECT_EQ(wide.GetPixel(3, 0), (Color32{200, 100, 40, 255}));
}

TEST(QuadResamplerTest, TheTintMultipliesAsSdlDoesAndASilhouetteTakesItsColour) {
    const engine::Color tint{0.5f, 1.0f, 0.2f, 0.5f};  // bytes 128, 255, 51, 128
    const Image tinted = engine::QuadResampler::Resample(Source(), {0, 0, 1, 1}, 1, 1, tint, false);
    // Products are cut, not rounded up: 200 × 128 / 255 is 100 and 50 × 51 / 255 is 10.
    EXPECT_EQ(tinted.GetPixel(0, 0), (Color32{200 * 128 / 255, 100, 50 * 51 / 255, 128}));
    const Image silhouette = engine::QuadResampler::Resample(Source(), {1, 0, 1, 1}, 1, 1, tint, true);
    // B's own colour is dropped for the tint's, but its alpha still counts: 128 × 128 / 255 gives
    // 64.
    EXPECT_EQ(silhouette.GetPixel(0, 0), (Color32{128, 255, 51, 128 * 128 / 255}));
}

}  // namespace
