/*
 * Draws small scenes through RenderSystem and looks at the resulting pixels and draw counts. The
 * fixture supplies a camera and a software backend; Place puts a sprite into the scene, and Frame
 * requests a capture, steps the engine once and takes the picture. Two tests swap the backend for
 * a recording one or for none. DrawnLastFrame counts tiles and particles one by one, so it shows
 * culling and baking that the pixels alone would not.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/io/resources.h"
#include "engine/render/camera.h"
#include "engine/render/null_render_backend.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_system.h"
#include "engine/render/sdl_render_backend.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runner/screenshot.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::Color32;

// A sprite of one flat colour. The tests rely on its pivot being the centre and on one pixel being
// one unit: a 20 × 20 square at the origin covers −10 to 10 both ways.
std::shared_ptr<const engine::Sprite> Square(int width, int height, Color32 color) {
    engine::Image image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            image.SetPixel(x, y, color);
    }
    return engine::Sprite::Create(std::make_shared<const engine::Texture>(std::move(image)));
}

constexpr Color32 RED{255, 0, 0, 255};
constexpr Color32 BLUE{0, 0, 255, 255};
constexpr Color32 BACKGROUND{0, 0, 0, 255};

/// A 200 × 100 software screen looking at the world from (0, 0) at one unit per pixel.
class RenderSystemTest : public test::EngineTest {
protected:
    RenderSystemTest() {
        engine::Camera& camera = Create("Camera").AddComponent<engine::Camera>();
        // The size is half the visible height, so 100 units fill 100 pixels. World (x, y) lands at
        // pixel (100 + x, 50 − y), which is how the pixel positions in the tests are found.
        camera.SetOrthographicSize(50.0f);
        camera.SetBackgroundColor(engine::Colors::BLACK);
        render = &engine::RenderSystem::Get();
        render->SetBackend(engine::SdlRenderBackend::CreateSoftware(200, 100));
    }

    // The returned renderer belongs to its scene object, so the reference is good only until that
    // object is destroyed.
    engine::SpriteRenderer& Place(std::shared_ptr<const engine::Sprite> sprite, engine::Vector2 position) {
        engine::SceneObject& object = Create("Sprite");
        object.GetTransform().SetPosition(position);
        engine::SpriteRenderer& renderer = object.AddComponent<engine::SpriteRenderer>();
        renderer.SetSprite(std::move(sprite));
        return renderer;
    }

    engine::Image Frame() {
        // The capture has to be requested before the step that draws the frame. If none arrives,
        // the expectation below fails and an empty image is returned, so callers still get a
        // value.
        render->CaptureNextFrame();
        Step();
        std::optional<engine::Image> frame = render->TakeCapture();
        EXPECT_TRUE(frame.has_value());
        return frame.value_or(engine::Image());
    }

    engine::RenderSystem* render = nullptr;
};

TEST_F(RenderSystemTest, ASmallSceneOfGameArtIsDrawnWhereTheCameraLooks) {
    engine::Resources::SetRoot(MARROWVALE_DATA_DIR);
    // World x −40 is pixel 60 and x 40 is pixel 140, the columns looked at below.
    Place(engine::SpriteLibrary::Load("shapes/player"), {-40.0f, 0.0f});
    Place(engine::SpriteLibrary::Load("shapes/enemy_chaser"), {40.0f, 0.0f});
    engine::Image frame = Frame();
    ASSERT_EQ(frame.Width(), 200);
    EXPECT_GT(frame.CountPixelsOtherThan(BACKGROUND), 3000);
    EXPECT_NE(frame.GetPixel(60, 50), BACKGROUND) << "the player's body, left of centre";
    EXPECT_NE(frame.GetPixel(140, 55), BACKGROUND) << "the chaser, right of centre";
    EXPECT_EQ(frame.GetPixel(100, 5), BACKGROUND);
    EXPECT_EQ(render->DrawnLastFrame(), 2);
}

TEST_F(RenderSystemTest, DrawOrderIsLayerThenOrderThenHigherYBehind) {
    struct Case {
        const char* redLayer;
        int redOrder;
        float redY;
        Color32 onTop;
    };
    // The squares are 20 high and move by 4 units at most, so both cover pixel (100, 50) in each
    // case: with red at y 4 it spans rows 36 to 55. The colour seen there is that of the square
    // drawn last.
    for (Case c : {Case{"Unit", 0, 0.0f, RED},         // a later layer wins over the order
                   Case{"Ground", 5, 0.0f, BLUE},      // an earlier layer loses whatever its order
                   Case{"Default", 1, 0.0f, RED},      // same layer: the higher order is in front
                   Case{"Default", 0, 4.0f, BLUE},     // same order: further up is behind
                   Case{"Default", 0, -4.0f, RED}}) {  // further down is in front
        SCOPED_TRACE(c.redLayer);
        engine::SpriteRenderer& red = Place(Square(20, 20, RED), {0.0f, c.redY});
        engine::SpriteRenderer& blue = Place(Square(20, 20, BLUE), {0.0f, 0.0f});
        red.SetSortingLayer(c.redLayer);
        red.SetSortingOrder(c.redOrder);
        EXPECT_EQ(Frame().GetPixel(100, 50), c.onTop);
        // Both squares go before the next case, or they would still lie over the pixel that is
        // compared.
        engine::DestroyImmediate(red.GetSceneObject());
        engine::DestroyImmediate(blue.GetSceneObject());
    }
}

TEST_F(RenderSystemTest, FlashWhitensAndOutlineRingsTheSprite) {
    engine::SpriteRenderer& renderer = Place(Square(20, 20, RED), {0.0f, 0.0f});
    renderer.SetMaterialFloat(engine::SpriteRenderer::HINT_RANGE, 1.0f);
    EXPECT_EQ(Frame().GetPixel(100, 50), (Color32{255, 255, 255, 255}));
    // The flash must be off again, or the middle would be white instead of the red expected beside
    // the outline.
    renderer.SetMaterialFloat(engine::SpriteRenderer::HINT_RANGE, 0.0f);
    renderer.SetMaterial(engine::SpriteMaterial::OUTLINE);
    renderer.SetMaterialColor(engine::SpriteRenderer::LINE_COLOR, engine::Color{0.0f, 1.0f, 0.0f, 1.0f});
    renderer.SetMaterialFloat(engine::SpriteRenderer::LINE_WIDTH, 3.0f);
    engine::Image frame = Frame();
    EXPECT_EQ(frame.GetPixel(100, 50), RED);
    EXPECT_EQ(frame.GetPixel(111, 50), (Color32{0, 255, 0, 255})) << "just right of the sprite's edge";
    EXPECT_EQ(frame.GetPixel(115, 50), BACKGROUND);
}

TEST_F(RenderSystemTest, TurnedAndMirroredSpritesKeepTheirPivot) {
    // A bar pivoted at its left end: turned a quarter, it stands up from the pivot.
    engine::Image bar(40, 6);
    for (int x = 0; x < 40; ++x) {
        for (int y = 0; y < 6; ++y)
            bar.SetPixel(x, y, x < 20 ? RED : BLUE);
    }
    // The pivot is given as a fraction of the rectangle: x 0 is the left end, y 0.5 half the bar's
    // height.
    auto sprite = std::make_shared<const engine::Sprite>(std::make_shared<const engine::Texture>(std::move(bar)),
                                                         engine::PixelRect{0, 0, 40, 6}, engine::Vector2{0.0f, 0.5f},
                                                         1.0f, "bar");
    engine::SpriteRenderer& renderer = Place(sprite, {0.0f, 0.0f});
    renderer.GetTransform().SetRotation(90.0f);
    engine::Image frame = Frame();
    // Turned by 90 degrees, the bar rises from row 50. Row 40 is 10 units along it, in the red
    // half, row 15 is 35 units along, in the blue half, and row 60 lies below the pivot.
    EXPECT_EQ(frame.GetPixel(100, 40), RED);
    EXPECT_EQ(frame.GetPixel(100, 15), BLUE);
    EXPECT_EQ(frame.GetPixel(100, 60), BACKGROUND);
    renderer.GetTransform().SetRotation(0.0f);
    // The flip mirrors about the pivot and not about the bar's middle, so the bar now runs left
    // from column 100, red first, and column 110 is empty.
    renderer.SetFlipX(true);
    frame = Frame();
    EXPECT_EQ(frame.GetPixel(90, 50), RED);
    EXPECT_EQ(frame.GetPixel(70, 50), BLUE);
    EXPECT_EQ(frame.GetPixel(110, 50), BACKGROUND);
}

TEST_F(RenderSystemTest, OnlyWhatTheCameraSeesIsDrawnAndParticlesAreDrawnToo) {
    auto backend = std::make_unique<engine::NullRenderBackend>(engine::PixelSize{200, 100});
    // The reference is taken before the pointer is moved away; the render system then owns the
    // backend, and the test can still read what it recorded.
    engine::NullRenderBackend& null = *backend;
    render->SetBackend(std::move(backend));
    Place(Square(10, 10, RED), {0.0f, 0.0f});
    // The square spans 99 to 109 and the view ends at 100, so one unit of it is visible. Culling
    // by its centre would lose it.
    Place(Square(10, 10, RED), {104.0f, 0.0f});  // its left edge still shows
    Place(Square(10, 10, RED), {300.0f, 0.0f});
    engine::SpriteRenderer& hidden = Place(Square(10, 10, RED), {0.0f, 0.0f});
    hidden.SetColor(engine::Colors::WHITE.WithAlpha(0.0f));
    engine::SceneObject& sparks = Create("Sparks");
    // The object is inactive while the burst is set up, so the settings are in place by the time
    // it becomes active.
    sparks.SetActive(false);
    engine::ParticleSystem& particles = sparks.AddComponent<engine::ParticleSystem>();
    particles.Settings().bursts = {{0.0f, 7, 7}};
    // With no speed the seven particles stay where they start, inside the view.
    particles.Settings().speedMin = particles.Settings().speedMax = 0.0f;
    sparks.SetActive(true);
    Step();
    // Two visible squares and seven particles make 9. The square at 300 is out of view and the one
    // with alpha 0 is skipped.
    EXPECT_EQ(render->DrawnLastFrame(), 9);
    EXPECT_EQ(null.Quads().size(), 9u);
    EXPECT_EQ(null.Frames(), 1);
}

TEST_F(RenderSystemTest, ATiledSpriteCoversItsAreaWithWholeTilesAndScalesWithItsObject) {
    engine::SpriteRenderer& ground = Place(Square(10, 10, RED), {0.0f, 0.0f});
    ground.SetTiledSize(engine::Vector2{40.0f, 20.0f});
    engine::Image frame = Frame();
    // Tiles of 10 × 10 in an area of 40 × 20 give 4 columns and 2 rows. The area reaches from
    // column 80 to 120, so 81 is covered and 78 is not.
    EXPECT_EQ(render->DrawnLastFrame(), 8) << "4 × 2 tiles";
    EXPECT_EQ(frame.GetPixel(81, 50), RED) << "the leftmost tile reaches 20 units left of centre";
    EXPECT_EQ(frame.GetPixel(78, 50), BACKGROUND);
    ground.GetTransform().SetLocalScale({2.0f, 2.0f});
    frame = Frame();
    // Scaled by 2 the area is 80 wide and starts at column 60. The tiles grow with it, so there
    // are still 8.
    EXPECT_EQ(frame.GetPixel(62, 50), RED) << "twice the scale, twice the area";
    EXPECT_EQ(render->DrawnLastFrame(), 8);
}

TEST_F(RenderSystemTest, BakedTilesShowTheTintedTilesAsOneQuadAndBakeAgainWhenTheirLookChanges) {
    // A tile with a gradient, so a misplaced tile or a lost tint shows.
    engine::Image tile(10, 10);
    for (int y = 0; y < 10; ++y) {
        // The largest values are 20 × 9 = 180 and 25 × 9 = 225, so the casts to a byte lose
        // nothing.
        for (int x = 0; x < 10; ++x)
            tile.SetPixel(x, y, {static_cast<uint8_t>(20 * x), static_cast<uint8_t>(25 * y), 200, 255});
    }
    engine::SpriteRenderer& ground =
        Place(engine::Sprite::Create(std::make_shared<const engine::Texture>(std::move(tile))), {3.0f, -2.0f});
    ground.SetTiledSize(engine::Vector2{40.0f, 20.0f});
    // Draws the same ground tile by tile and then baked, and requires equal pictures. The pixel
    // counts come first, as a summary of how far apart the two are. A failing ASSERT_EQ leaves
    // only this lambda, so the test goes on with the next look.
    auto compare = [&](const std::string& what) {
        ground.SetBakesTiles(false);
        const engine::Image tiles = Frame();
        ground.SetBakesTiles(true);
        const engine::Image baked = Frame();
        EXPECT_EQ(render->DrawnLastFrame(), 1) << what;
        EXPECT_EQ(baked.CountPixelsOtherThan(BACKGROUND), tiles.CountPixelsOtherThan(BACKGROUND)) << what;
        for (int y = 0; y < 100; ++y) {
            for (int x = 0; x < 200; ++x) {
                ASSERT_EQ(baked.GetPixel(x, y), tiles.GetPixel(x, y)) << what << " at " << x << ", " << y;
            }
        }
    };
    compare("white");
    // Baking is still on from the previous comparison, so a bake kept in spite of the new colour,
    // or of the new size further down, would show as a difference.
    ground.SetColor({0.7f, 0.9f, 0.6f, 1.0f});
    compare("tinted");
    ground.SetTiledSize(engine::Vector2{60.0f, 30.0f});
    compare("larger");
}

TEST_F(RenderSystemTest, TilesTooManyToBakeAreDrawnOneByOneWithOneWarning) {
    engine::LogCapture log;
    engine::SpriteRenderer& ground = Place(Square(10, 10, RED), {0.0f, 0.0f});
    // An area of 500 × 2 tiles, wider than the bake allows.
    ground.SetTiledSize(engine::Vector2{5000.0f, 20.0f});
    ground.SetBakesTiles(true);
    const engine::Image frame = Frame();
    // A second frame with the same ground, so a warning given per frame would be counted twice.
    Frame();
    // The 200 units of view hold 20 tiles per row; the tile that touches the view at either end is
    // counted too, which makes 22.
    EXPECT_EQ(render->DrawnLastFrame(), 44) << "the 22 × 2 tiles that reach into the view, not one bake";
    EXPECT_EQ(frame.GetPixel(0, 50), RED);
    EXPECT_EQ(log.Count(engine::LogLevel::WARNING), 1);
    EXPECT_TRUE(log.Contains("drawn one by one", engine::LogLevel::WARNING));
}

TEST_F(RenderSystemTest, WithoutABackendNothingIsDrawnButAnimationStillRuns) {
    render->SetBackend(nullptr);
    Place(Square(10, 10, RED), {0.0f, 0.0f});
    // The request stays unanswered because there is nothing to draw to, so TakeCapture must come
    // back empty instead of holding an old picture.
    render->CaptureNextFrame();
    Step();
    EXPECT_FALSE(render->TakeCapture().has_value());
    EXPECT_EQ(render->DrawnLastFrame(), 0);
}

TEST_F(RenderSystemTest, AHeadlessScreenshotSavesTheLastFrameAsAPng) {
    Place(Square(30, 30, RED), {0.0f, 0.0f});
    // The process id keeps test processes that run at the same time from writing the same file.
    std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("marrowvale_screenshot_" + std::to_string(::getpid()) + ".png");
    std::optional<int64_t> frames = engine::Screenshot::RunHeadless(engine, {3, FRAME}, file.string());
    ASSERT_EQ(frames, 3);
    std::optional<engine::Image> picture = engine::Image::LoadPng(file.string());
    // Removed before the picture is checked, so a picture that fails to load leaves no file
    // behind.
    std::filesystem::remove(file);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Width(), 1136);
    // 640 pixels for 100 units is 6.4 pixels per unit, so the square is 192 pixels wide around the
    // centre (568, 320).
    EXPECT_EQ(picture->Height(), 640);
    // The camera keeps its size 50: the 30-unit square fills the middle 30 % of the height.
    EXPECT_EQ(picture->GetPixel(568, 320), RED);
    EXPECT_EQ(picture->GetPixel(10, 10), BACKGROUND);
    EXPECT_EQ(render->Backend(), nullptr) << "the software surface is only lent for the picture";
}

}  // namespace
