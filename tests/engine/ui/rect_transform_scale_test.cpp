/*
 * Exercises local scale on UI rectangles, then canvases placed in the world and seen through a
 * camera. The same small scene, a parent with one image child, is measured through layout
 * rectangles, drawn quads, point tests and raycasts, which have to agree with each other. Drawing
 * is observed by stepping a frame and reading the quads that a recording backend kept. The
 * world-canvas fixture builds on the scale fixture, so the same child rectangle serves as input
 * for the camera arithmetic.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/null_render_backend.h"
#include "engine/render/render_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "tests/engine/ui/ui_fixture.h"

namespace {

using engine::Rect;
using engine::Vector2;
using engine::ui::RectTransform;

// Rectangles through a camera carry float rounding.
void ExpectNear(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.min.x, expected.min.x, 1e-3f);
    EXPECT_NEAR(actual.min.y, expected.min.y, 1e-3f);
    EXPECT_NEAR(actual.max.x, expected.max.x, 1e-3f);
    EXPECT_NEAR(actual.max.y, expected.max.y, 1e-3f);
}

/// A canvas drawn into a recording backend of the reference size, with a 100 × 100 parent at (200, 100)-(300, 200)
/// (its pivot at its centre) holding a 20 × 20 child 30 right of that centre.
class RectScaleTest : public test::UITest {
protected:
    RectScaleTest() {
        engine::RenderSystem::Get().SetBackend(std::make_unique<engine::NullRenderBackend>());
        canvas = &MakeCanvas();
        parent = &MakeBox(canvas->GetSceneObject(), "Parent", {0, 0}, {100, 100});
        // Anchoring to the canvas's lower-left corner makes the anchored position a plain canvas
        // coordinate: the centre (250, 150) minus half of 100 gives the corner (200, 100).
        RectTransform::Of(*parent).SetAnchors({0, 0}, {0, 0});
        RectTransform::Of(*parent).SetAnchoredPosition({250, 150});
        child = &MakeImage(*parent, "Child", {30, 0}, {20, 20});
    }

    // Steps a frame and returns the quads recorded for it. The cast relies on the backend
    // installed by the constructor, so a test that installs another type must not call this. The
    // result is a reference, so copy it if it has to outlive another step.
    const std::vector<engine::QuadDraw>& Drawn() {
        Step();
        return static_cast<engine::NullRenderBackend*>(engine::RenderSystem::Get().Backend())->Quads();
    }

    engine::ui::Canvas* canvas = nullptr;
    engine::SceneObject* parent = nullptr;
    engine::ui::Image* child = nullptr;
};

// Layout and drawing are kept apart: CanvasRect ignores scale, while DrawnCanvasRect, ScreenRect,
// hits and quads include it. With the parent doubled, the child's offset of 30 becomes 60, putting
// its centre at 250 + 60 = 310, and its half width grows from 10 to 20, hence x 290..330. With the
// child also halved, the factors cancel for the size but not for the offset: x 300..320.
TEST_F(RectScaleTest, ScalesMultiplyDownTheHierarchyAboutEachPivotInDrawingAndInHits) {
    struct Case {
        const char* name;
        Vector2 parentScale;
        Vector2 childScale;
        Rect drawn;  // canvas units, y up
    };
    const Case cases[] = {
        {"unscaled", {1, 1}, {1, 1}, {{270, 140}, {290, 160}}},
        {"child doubled about its own centre", {1, 1}, {2, 2}, {{260, 130}, {300, 170}}},
        {"parent doubled: the child moves out and grows", {2, 2}, {1, 1}, {{290, 130}, {330, 170}}},
        {"both: the scales multiply", {2, 2}, {0.5f, 0.5f}, {{300, 140}, {320, 160}}},
        {"mirrored on x", {-1, 1}, {1, 1}, {{210, 140}, {230, 160}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform::Of(*parent).SetLocalScale(c.parentScale);
        child->GetRectTransform().SetLocalScale(c.childScale);
        const RectTransform& rect = child->GetRectTransform();
        EXPECT_EQ(rect.CanvasRect(), (Rect{{270, 140}, {290, 160}})) << "the layout stays";
        EXPECT_EQ(rect.DrawnCanvasRect(), c.drawn);
        EXPECT_EQ(rect.ScreenRect(), c.drawn) << "scale factor 1";
        const Vector2 centre = (c.drawn.min + c.drawn.max) * 0.5f;
        // Points at 45% and 55% of the drawn width from the centre lie just inside and just
        // outside the right edge, which is at 50%.
        EXPECT_TRUE(rect.ContainsScreenPoint(centre + Vector2{c.drawn.Size().x * 0.45f, 0}));
        EXPECT_FALSE(rect.ContainsScreenPoint(centre + Vector2{c.drawn.Size().x * 0.55f, 0}));
        const std::vector<engine::QuadDraw>& quads = Drawn();
        ASSERT_EQ(quads.size(), 1u);
        // Corners run top-left first; the backend's y runs down from the top of the 640-pixel screen.
        float minX = INFINITY;
        float maxX = -INFINITY;
        for (const Vector2& corner : quads[0].corners) {
            minX = std::min(minX, corner.x);
            maxX = std::max(maxX, corner.x);
        }
        EXPECT_FLOAT_EQ(minX, c.drawn.min.x);
        EXPECT_FLOAT_EQ(maxX, c.drawn.max.x);
        EXPECT_FLOAT_EQ(quads[0].corners[0].y, 640.0f - c.drawn.max.y);
    }
}

TEST_F(RectScaleTest, ScreenPointsMapBackIntoTheUnscaledLocalRectangle) {
    RectTransform::Of(*parent).SetLocalScale({2, 2});
    const RectTransform& rect = child->GetRectTransform();
    // Drawn at (290, 130)-(330, 170): its right edge maps back to 10 right of its own pivot.
    EXPECT_EQ(rect.ScreenPointToLocalPoint({330, 150}), (Vector2{10, 0}));
    EXPECT_EQ(rect.ScreenPointToLocalPoint({310, 150}), (Vector2{0, 0}));
}

// One zero axis is enough to make the object vanish, and it also leaves no inverse for mapping a
// screen point back. The answer is then infinite on x even when y alone is zero.
TEST_F(RectScaleTest, ScaleZeroDrawsNothingAndCatchesNothing) {
    for (Vector2 scale : {Vector2{0, 0}, Vector2{0, 1}, Vector2{1, 0}}) {
        SCOPED_TRACE(testing::Message() << scale.x << "," << scale.y);
        RectTransform::Of(*parent).SetLocalScale(scale);
        EXPECT_TRUE(Drawn().empty());
        EXPECT_FALSE(child->GetRectTransform().ContainsScreenPoint({280, 150}));
        EXPECT_TRUE(std::isinf(child->GetRectTransform().ScreenPointToLocalPoint({280, 150}).x));
        std::vector<engine::ui::RaycastResult> hits;
        engine::ui::UISystem::Get().RaycastAll({280, 150}, hits);
        EXPECT_TRUE(hits.empty());
    }
    // The same point, the child's centre at scale 1, is hit again once the scale is restored. This
    // shows that the empty results above came from the scale and not from a badly placed ray.
    RectTransform::Of(*parent).SetLocalScale({1, 1});
    std::vector<engine::ui::RaycastResult> hits;
    engine::ui::UISystem::Get().RaycastAll({280, 150}, hits);
    EXPECT_EQ(hits.size(), 1u);
}

TEST_F(RectScaleTest, TextGlyphsScaleWithTheirObject) {
    engine::SceneObject& label = MakeBox(*parent, "Label", {0, 0}, {100, 40});
    auto& text = label.AddComponent<engine::ui::Text>();
    text.SetText("8");
    text.SetFontSize(20);
    // The image child would add a quad of its own; with it disabled, the single quad drawn is the
    // glyph.
    child->SetEnabled(false);
    const auto width = [](const engine::QuadDraw& quad) { return quad.corners[1].x - quad.corners[0].x; };
    // Copied rather than bound by reference, because the next Drawn() records a new frame and the
    // unscaled width is still needed afterwards.
    const std::vector<engine::QuadDraw> plain = Drawn();
    ASSERT_EQ(plain.size(), 1u);
    RectTransform::Of(label).SetLocalScale({3, 3});
    const std::vector<engine::QuadDraw>& scaled = Drawn();
    ASSERT_EQ(scaled.size(), 1u);
    EXPECT_NEAR(width(scaled[0]), 3.0f * width(plain[0]), 1e-3f);
}

TEST_F(RectScaleTest, ANonFiniteScaleIsLoggedAndIgnored) {
    // The capture has to exist before the call that logs.
    engine::LogCapture log;
    RectTransform::Of(*parent).SetLocalScale({NAN, 1});
    EXPECT_TRUE(log.Contains("scale (nan, 1) ignored", engine::LogLevel::ERROR));
    // One bad component rejects the whole call; the finite y is not applied on its own either.
    EXPECT_EQ(RectTransform::Of(*parent).LocalScale(), Vector2::One());
}

/// A world-space canvas seen by a main camera of half height 320 (one world pixel to one screen pixel).
class WorldCanvasTest : public RectScaleTest {
protected:
    // Runs after the base constructor, which has already made the canvas and its contents, so here
    // the canvas is only switched to world space and given a camera.
    WorldCanvasTest() {
        canvas->SetRenderMode(engine::ui::CanvasRenderMode::WORLD_SPACE);
        engine::SceneObject& cameraObject = Create("Camera");
        camera = &cameraObject.AddComponent<engine::Camera>();
        camera->SetMain(true);
        camera->SetOrthographicSize(320.0f);
    }

    engine::Camera* camera = nullptr;
};

TEST_F(WorldCanvasTest, CanvasUnitsAreWorldPixelsSeenThroughTheMainCamera) {
    // The child's world rectangle is (270, 140)-(290, 160); a camera at the origin puts world 0 mid-screen.
    ExpectNear(child->GetRectTransform().ScreenRect(), Rect{{838, 460}, {858, 480}});
    camera->GetTransform().SetPosition({100, 50});
    ExpectNear(child->GetRectTransform().ScreenRect(), Rect{{738, 410}, {758, 430}});
    const std::vector<engine::QuadDraw>& quads = Drawn();
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_NEAR(quads[0].corners[0].x, 738.0f, 1e-3f) << "drawn where the camera sees it";
    EXPECT_NEAR(quads[0].corners[0].y, 640.0f - 430.0f, 1e-3f);
    camera->SetOrthographicSize(160.0f);
    // A half height of 160 shows 320 world pixels on a 640-pixel screen, so the factor is 640 /
    // 320 = 2.
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 2.0f) << "zooming in doubles a world pixel";
}

TEST_F(WorldCanvasTest, ScreenCanvasesDrawOverWorldOnesWhateverTheirOrder) {
    canvas->SetSortingOrder(50);
    engine::ui::Canvas& screen = MakeCanvas("Screen", -10);
    // The list runs from back to front. By sorting order alone, -10 would come before 50, so the
    // expected result shows that the render mode is compared first.
    const std::vector<engine::ui::Canvas*> sorted = engine::ui::UISystem::Get().SortedCanvases();
    ASSERT_EQ(sorted.size(), 2u);
    EXPECT_EQ(sorted[0], canvas);
    EXPECT_EQ(sorted[1], &screen);
}

TEST_F(WorldCanvasTest, WithoutAMainCameraItDrawsAndCatchesNothing) {
    camera->SetMain(false);
    EXPECT_TRUE(Drawn().empty());
    std::vector<engine::ui::RaycastResult> hits;
    // This is the child's centre when seen by a camera at the origin: (280 + 568, 150 + 320).
    // Without a main camera even this point finds nothing.
    engine::ui::UISystem::Get().RaycastAll({848, 470}, hits);
    EXPECT_TRUE(hits.empty());
}

}  // namespace
