/*
 * Draws lists of quads straight into the software SDL backend, without scene or camera, and
 * compares whole frames. The backend prepares copies of textures that are drawn repeatedly, so the
 * same quads are drawn several times and later frames must match the first. Over builds an upright
 * quad, Frame draws a list and reads it back, and MaxDifference reduces two pictures to one
 * number.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/io/resources.h"
#include "engine/render/sdl_render_backend.h"
#include "engine/render/sprite_library.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::Color32;
using engine::Image;
using engine::QuadDraw;

constexpr int WIDTH = 1136;
constexpr int HEIGHT = 640;

std::shared_ptr<const engine::Texture> Filled(int width, int height, Color32 color) {
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            image.SetPixel(x, y, color);
    }
    return std::make_shared<const engine::Texture>(std::move(image));
}

// An opaque screen-sized pattern, so a blend that goes wrong anywhere shows.
std::shared_ptr<const engine::Texture> Pattern() {
    Image image(WIDTH, HEIGHT);
    for (int y = 0; y < HEIGHT; ++y) {
        // The casts wrap at 256: column 37 gives 259, stored as 3. The pattern therefore repeats
        // in steep steps instead of running out of range.
        for (int x = 0; x < WIDTH; ++x)
            image.SetPixel(x, y, {static_cast<uint8_t>(x * 7), static_cast<uint8_t>(y * 5), 90, 255});
    }
    return std::make_shared<const engine::Texture>(std::move(image));
}

// The quad keeps a plain pointer, so the texture has to outlive it. Corners go round from the
// upper left, with y running down the screen.
QuadDraw Over(const engine::Texture& texture, float x, float y, float width, float height,
              engine::Color color = engine::Colors::WHITE) {
    QuadDraw quad;
    quad.texture = &texture;
    quad.corners[0] = {x, y};
    quad.corners[1] = {x + width, y};
    quad.corners[2] = {x + width, y + height};
    quad.corners[3] = {x, y + height};
    quad.color = color;
    return quad;
}

/// Frames of the software backend, drawn straight from quads.
class SoftwareBackendTest : public test::EngineTest {
protected:
    Image Frame(const std::vector<QuadDraw>& quads) {
        backend->BeginFrame(engine::Colors::BLACK);
        for (const QuadDraw& quad : quads)
            backend->Draw(quad);
        // The pixels are read while the frame is still open, after the last quad and before
        // EndFrame.
        std::optional<Image> pixels = backend->ReadPixels();
        backend->EndFrame();
        EXPECT_TRUE(pixels);
        return pixels.value_or(Image());
    }

    /// The largest difference of a colour channel between the two pictures.
    static int MaxDifference(const Image& a, const Image& b) {
        // Alpha is left out. The loops follow the size of the first picture, so the second must be
        // at least as large.
        int largest = 0;
        for (int y = 0; y < a.Height(); ++y) {
            for (int x = 0; x < a.Width(); ++x) {
                const Color32 p = a.GetPixel(x, y);
                const Color32 q = b.GetPixel(x, y);
                largest = std::max({largest, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
            }
        }
        return largest;
    }

    // GoogleTest builds a new fixture for each test, so no copy prepared in one test is there in
    // the next.
    std::unique_ptr<engine::SdlRenderBackend> backend = engine::SdlRenderBackend::CreateSoftware(WIDTH, HEIGHT);
};

TEST_F(SoftwareBackendTest, CopiesOfOneTextureKeepTheirOwnColourAndBlendMode) {
    // All four quads share this one texture, so a colour or blend mode left set by one would show
    // in another.
    const auto white = Filled(4, 4, {255, 255, 255, 255});
    for (int frame = 0; frame < 3; ++frame) {
        // Tinted copies are scaled and tinted by SDL in the first frame and prepared in the later ones.
        QuadDraw turned = Over(*white, 20.0f, 0.0f, 8.0f, 8.0f, engine::Colors::WHITE.WithAlpha(0.5f));
        turned.corners[1].y += 0.5f;  // not upright: two triangles
        const Image picture = Frame({Over(*white, 0.0f, 0.0f, 4.0f, 4.0f, engine::Colors::RED),
                                     Over(*white, 10.0f, 0.0f, 8.0f, 8.0f, {0.0f, 0.0f, 1.0f, 1.0f}),
                                     Over(*white, 20.0f, 0.0f, 4.0f, 4.0f), turned});
        EXPECT_EQ(picture.GetPixel(1, 1), (Color32{255, 0, 0, 255})) << "frame " << frame;
        EXPECT_EQ(picture.GetPixel(16, 6), (Color32{0, 0, 255, 255})) << "frame " << frame;
        // The pixel is within the turned quad, which spans 20 to 28, but outside the opaque 4 × 4
        // copy at the same corner. White at half alpha over black gives about 128.
        const Color32 blended = picture.GetPixel(25, 6);
        EXPECT_NEAR(blended.r, 128, 2) << "the half-clear quad blends over black although its texture is opaque";
    }
}

TEST_F(SoftwareBackendTest, ARepeatedVignetteKeepsThePictureOfItsFirstFullBlend) {
    engine::Resources::SetRoot(MARROWVALE_DATA_DIR);
    const auto vignette = engine::SpriteLibrary::Load("shapes/vignette");
    ASSERT_TRUE(vignette);
    const auto ground = Pattern();
    // The second alpha meets a backend that has already prepared a copy for the first, and its
    // first frame must be a full blend again.
    for (float alpha : {0.2f, 0.7f}) {
        const std::vector<QuadDraw> quads = {
            Over(*ground, 0.0f, 0.0f, WIDTH, HEIGHT),
            Over(vignette->GetTexture(), 0.0f, 0.0f, WIDTH, HEIGHT, engine::Colors::WHITE.WithAlpha(alpha))};
        // The first frame is the reference. The second gives the backend its repetition, and its
        // picture is not needed.
        const Image full = Frame(quads);
        Frame(quads);
        const Image rim = Frame(quads);  // by now its rim alone, from the prepared copy
        // SDL's linear scaling rounds a little differently: a level or two, never a visible step.
        EXPECT_LE(MaxDifference(full, rim), 2) << "alpha " << alpha;
        // The vignette is clear in the middle, so the ground must come through there unchanged,
        // without the tolerance allowed above.
        EXPECT_EQ(rim.GetPixel(WIDTH / 2, HEIGHT / 2), ground->GetImage().GetPixel(WIDTH / 2, HEIGHT / 2));
        EXPECT_NE(rim.GetPixel(2, 2), ground->GetImage().GetPixel(2, 2)) << "the rim shows in the corners";
    }
    // The prepared copy of the old alpha is not reused for a new one.
    const std::vector<QuadDraw> weaker = {
        Over(*ground, 0.0f, 0.0f, WIDTH, HEIGHT),
        Over(vignette->GetTexture(), 0.0f, 0.0f, WIDTH, HEIGHT, engine::Colors::WHITE.WithAlpha(0.4f))};
    const Image changed = Frame(weaker);
    auto fresh = engine::SdlRenderBackend::CreateSoftware(WIDTH, HEIGHT);
    // Frame draws with the member backend, so the new one is swapped in. It has seen no vignette
    // yet, and its picture must equal the one from the used backend exactly.
    std::swap(fresh, backend);
    EXPECT_EQ(MaxDifference(changed, Frame(weaker)), 0);
    // The library's cache is shared by the whole process, so it is emptied for the tests that
    // follow.
    engine::SpriteLibrary::ReleaseAll();
}

}  // namespace
