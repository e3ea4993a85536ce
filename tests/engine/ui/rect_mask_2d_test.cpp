/*
 * Places tiles inside, across and outside a rectangular mask and checks that clicks, the computed
 * clip rectangle and rendered pixels agree on what is cut off. The fixture builds a canvas and a
 * mask centred on it, and the tiles share one click counter, which the tests reset before a new
 * click. The pixel test swaps in a software backend before it captures a frame, since it needs
 * real pixels to read.
 */
#include "engine/ui/rect_mask_2d.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/render/sdl_render_backend.h"
#include "engine/ui/button.h"
#include "tests/engine/ui/ui_fixture.h"

namespace {

using engine::Color32;
using engine::SceneObject;
using engine::Vector2;
using engine::ui::RectMask2D;

constexpr Color32 BLACK{0, 0, 0, 255};
constexpr Color32 RED{255, 0, 0, 255};

/// A 200 × 200 mask in the middle of the screen (canvas x 468..668, y 220..420).
class RectMask2DTest : public test::UITest {
protected:
    RectMask2DTest() {
        canvas = &MakeCanvas().GetSceneObject();
        mask = &MakeBox(*canvas, "Mask", {}, {200, 200});
        mask->AddComponent<RectMask2D>();
    }

    /// A red clickable tile below `parent` centred `position` away from the parent's centre; counts its clicks.
    SceneObject& Tile(SceneObject& parent, Vector2 position, Vector2 size = {100, 100}) {
        engine::ui::Image& image = MakeImage(parent, "Tile", position, size);
        image.SetColor({1, 0, 0, 1});
        image.GetSceneObject().AddComponent<engine::ui::Button>().onClick.Add([this] { ++clicks; });
        return image.GetSceneObject();
    }

    // Presses and releases at the same point, so the pointer never travels and the pair counts as
    // a click rather than a drag.
    void Click(Vector2 at) {
        Pointer(at, true);
        Pointer(at, false, true);
    }

    // The capture has to be requested before the step that renders the frame, and can be collected
    // only afterwards. A missing capture is reported with EXPECT, because gtest's ASSERT macros
    // cannot be used in a function that returns a value; a 1 × 1 image is returned in that case.
    engine::Image Frame() {
        engine::RenderSystem::Get().CaptureNextFrame();
        Step();
        std::optional<engine::Image> frame = engine::RenderSystem::Get().TakeCapture();
        EXPECT_TRUE(frame);
        return frame ? std::move(*frame) : engine::Image(1, 1);
    }

    /// A canvas point's pixel (screen rows run from the top).
    static Color32 At(const engine::Image& frame, int x, int y) { return frame.GetPixel(x, 640 - 1 - y); }

    SceneObject* canvas = nullptr;
    SceneObject* mask = nullptr;
    int clicks = 0;
};

TEST_F(RectMask2DTest, OnlyThePartOfATileInsideTheMaskIsHit) {
    Tile(*mask, {100, 0});  // x 618..718: half inside
    struct Case {
        Vector2 at;
        int clicks;
    };
    // Both points lie on the tile, but x 700 is beyond the mask's right edge at 668. The same
    // point is clicked again with the mask disabled, which shows that the mask alone kept the
    // click away.
    for (Case c : {Case{{640, 320}, 1}, Case{{700, 320}, 0}}) {
        SCOPED_TRACE(c.at.x);
        clicks = 0;
        Click(c.at);
        EXPECT_EQ(clicks, c.clicks);
    }
    mask->GetComponent<RectMask2D>()->SetEnabled(false);
    clicks = 0;
    Click({700, 320});
    EXPECT_EQ(clicks, 1) << "a disabled mask clips nothing";
}

TEST_F(RectMask2DTest, NestedMasksClipToWhereTheyOverlap) {
    SceneObject& inner = MakeBox(*mask, "Inner", {100, 100}, {200, 200});  // x 568..768, y 320..520
    inner.AddComponent<RectMask2D>();
    SceneObject& tile = Tile(inner, {0, 0}, {300, 300});
    const std::optional<engine::Rect> clip = RectMask2D::ClipRectOf(tile);
    ASSERT_TRUE(clip);
    // The overlap takes the larger minimum and the smaller maximum of the two masks: x 568..668
    // and y 320..420.
    EXPECT_EQ(*clip, (engine::Rect{{568, 320}, {668, 420}}));
    EXPECT_FALSE(RectMask2D::ClipRectOf(*canvas)) << "nothing above clips the canvas";
    // The tile spans (518, 270)-(818, 570), so all three points are on it. The second falls
    // outside the outer mask only and the third below the inner mask only, so honouring just one
    // of the two masks would fail a case.
    for (auto [at, hit] :
         {std::pair{Vector2{600, 350}, 1}, std::pair{Vector2{700, 350}, 0}, std::pair{Vector2{600, 300}, 0}}) {
        SCOPED_TRACE(testing::Message() << at.x << "," << at.y);
        clicks = 0;
        Click(at);
        EXPECT_EQ(clicks, hit);
    }
}

TEST_F(RectMask2DTest, TheSoftwareSurfaceDrawsOnlyInsideTheMask) {
    // The surface has the canvas's reference size, so one canvas unit is one pixel and the
    // coordinates below can be read directly.
    auto software = engine::SdlRenderBackend::CreateSoftware(1136, 640);
    ASSERT_TRUE(software);
    engine::RenderSystem::Get().SetBackend(std::move(software));
    Tile(*mask, {100, 0});  // x 618..718, y 270..370
    // A radial fill is drawn as triangles, not as a rectangle copy.
    SceneObject& wedge = Tile(*mask, {0, 150});  // x 518..618, y 420..520: wholly outside
    auto& radial = *wedge.GetComponent<engine::ui::Image>();
    radial.SetType(engine::ui::ImageType::FILLED);
    radial.SetFillMethod(engine::ui::FillMethod::RADIAL_360);
    radial.SetFillAmount(0.95f);
    SceneObject& unmasked = Tile(*canvas, {-300, 0});  // x 218..318, beside the mask
    const engine::Image frame = Frame();
    EXPECT_EQ(At(frame, 640, 320), RED);
    EXPECT_EQ(At(frame, 667, 320), RED) << "up to the mask's edge";
    EXPECT_EQ(At(frame, 669, 320), BLACK) << "past it";
    EXPECT_EQ(At(frame, 700, 320), BLACK);
    EXPECT_EQ(At(frame, 268, 320), RED) << "what no mask holds draws as ever";
    // Samples a 25 × 25 grid over the wedge's area. ASSERT ends the test at the first wrong pixel
    // instead of reporting up to 625 of them.
    for (int y = 422; y < 520; y += 4) {
        for (int x = 520; x < 618; x += 4)
            ASSERT_EQ(At(frame, x, y), BLACK) << x << "," << y;
    }
    unmasked.SetActive(false);
    // Mask and canvas share a centre, so an offset of (0, 150) means the same place under either
    // parent. The wedge therefore turns visible because it left the mask, not because it moved.
    radial.GetSceneObject().SetParent(canvas);
    const engine::Image unclipped = Frame();
    EXPECT_EQ(At(unclipped, 568, 500), RED) << "the wedge draws once out of the mask";
}

}  // namespace
