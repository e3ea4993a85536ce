/*
 * Checks how anchors, pivot, position and size delta become rectangles, first for a single child,
 * then through nested parents, and finally under canvases whose scale factor differs from 1.
 * Expected values are written as absolute canvas or screen coordinates, so they hold for the 1136
 * × 640 reference size. Tests that need another screen size install a backend of that size before
 * they make the canvas.
 */
#include "engine/ui/rect_transform.h"

#include <gtest/gtest.h>

#include "engine/render/null_render_backend.h"
#include "engine/render/render_system.h"
#include "tests/engine/ui/ui_fixture.h"

namespace {

using engine::Rect;
using engine::Vector2;
using engine::ui::RectTransform;

class RectTransformTest : public test::UITest {};

// One layout input and its result. On an axis, the size is the span between the anchors plus the
// size delta, and the pivot sits at its own fraction of that span plus the position. For the
// margins case, the width is 200 - 20 = 180 centred on x 200, giving 110..290.
struct LayoutCase {
    const char* name;
    Vector2 anchorMin;
    Vector2 anchorMax;
    Vector2 pivot;
    Vector2 position;
    Vector2 size;
    Rect expected;  // in a 200 × 100 parent whose lower-left corner is at (100, 50)
};

TEST_F(RectTransformTest, LaysOutInsideItsParentByAnchorsPivotPositionAndSize) {
    const LayoutCase cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {20, 10}, {{190, 95}, {210, 105}}},
        {"centred and moved", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {5, -5}, {20, 10}, {{195, 90}, {215, 100}}},
        {"lower-left pivot", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {20, 10}, {{200, 100}, {220, 110}}},
        {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {0, 0}, {20, 10}, {{280, 140}, {300, 150}}},
        {"stretched", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {{100, 50}, {300, 150}}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10}, {{110, 55}, {290, 145}}},
        {"stretched across, pinned to the bottom", {0, 0}, {1, 0}, {0.5f, 0}, {0, 4}, {0, 30}, {{100, 54}, {300, 84}}},
        {"stretched with a pivot off-centre", {0, 0}, {1, 1}, {0, 1}, {10, 0}, {0, 0}, {{110, 50}, {310, 150}}},
    };
    engine::ui::Canvas& canvas = MakeCanvas();
    engine::SceneObject& parent = MakeBox(canvas.GetSceneObject(), "Parent", {0, 0}, {200, 100});
    RectTransform& parentRect = RectTransform::Of(parent);
    // Anchors and pivot at the lower-left corner make the anchored position the parent's own
    // corner, which gives the cases simple numbers to add to.
    parentRect.SetAnchors({0, 0}, {0, 0});
    parentRect.SetPivot({0, 0});
    parentRect.SetAnchoredPosition({100, 50});
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh child per case starts from default values, so nothing set by one case leaks into
        // the next. The earlier children stay in the parent and do not affect the layout.
        engine::SceneObject& child = parent.CreateChild(c.name);
        RectTransform& rect = RectTransform::Of(child);
        rect.SetAnchors(c.anchorMin, c.anchorMax);
        rect.SetPivot(c.pivot);
        rect.SetAnchoredPosition(c.position);
        rect.SetSizeDelta(c.size);
        EXPECT_EQ(rect.CanvasRect(), c.expected);
        const Vector2 size = c.expected.Size();
        // Local coordinates have their origin at the pivot, so the lower-left corner is minus the
        // size times the pivot: (-10, -5) for the centred 20 × 10 box, (0, 0) for a lower-left
        // pivot.
        EXPECT_EQ(rect.LocalRect().min, (Vector2{-size.x * c.pivot.x, -size.y * c.pivot.y}));
    }
}

TEST_F(RectTransformTest, NestedRectanglesFollowTheirParents) {
    engine::ui::Canvas& canvas = MakeCanvas();
    engine::SceneObject& outer = MakeBox(canvas.GetSceneObject(), "Outer", {0, 0}, {400, 200});
    engine::SceneObject& inner = outer.CreateChild("Inner");
    RectTransform::Of(inner).Stretch();
    // On a stretched rectangle the delta is relative to the parent's size: -40 takes 20 off both
    // sides when the pivot is central.
    RectTransform::Of(inner).SetSizeDelta({-40, -40});
    engine::SceneObject& leaf = MakeBox(inner, "Leaf", {0, 0}, {10, 10});
    RectTransform::Of(leaf).SetAnchors({1, 0}, {1, 0});
    // The canvas is 1136 × 640: Outer spans (368, 220)-(768, 420), Inner 20 inside it.
    EXPECT_EQ(RectTransform::Of(inner).CanvasRect(), (Rect{{388, 240}, {748, 400}}));
    // The leaf's centre sits on Inner's lower-right corner (748, 240), so half of it hangs
    // outside. Moving Outer by 100 then carries the leaf along without any call on Inner or the
    // leaf.
    EXPECT_EQ(RectTransform::Of(leaf).CanvasRect(), (Rect{{743, 235}, {753, 245}}));
    RectTransform::Of(outer).SetAnchoredPosition({100, 0});
    EXPECT_EQ(RectTransform::Of(leaf).CanvasRect(), (Rect{{843, 235}, {853, 245}}));
}

TEST_F(RectTransformTest, ScaledCanvasKeepsReferenceUnitsAndScalesScreenRects) {
    // Both sides are twice the reference, so the factor is 2 whichever side is matched.
    engine::RenderSystem::Get().SetBackend(std::make_unique<engine::NullRenderBackend>(engine::PixelSize{2272, 1280}));
    engine::ui::Canvas& canvas = MakeCanvas();
    engine::SceneObject& box = MakeBox(canvas.GetSceneObject(), "Box", {0, 0}, {100, 50});
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 2.0f);
    EXPECT_EQ(canvas.Size(), (Vector2{1136, 640}));
    EXPECT_EQ(RectTransform::Of(box).CanvasRect(), (Rect{{518, 295}, {618, 345}}));
    EXPECT_EQ(RectTransform::Of(box).ScreenRect(), (Rect{{1036, 590}, {1236, 690}}));
    // The box's pivot is at the screen's centre, (1136, 640). An offset of (20, -10) pixels
    // divided by the factor 2 is (10, -5) in local units.
    EXPECT_EQ(RectTransform::Of(box).ScreenPointToLocalPoint({1136 + 20, 640 - 10}), (Vector2{10, -5}));
}

TEST_F(RectTransformTest, MatchWidthOrHeightChoosesWhichSideFits) {
    // Twice as wide, same height: matching the width doubles, matching the height keeps 1, halfway is √2.
    engine::RenderSystem::Get().SetBackend(std::make_unique<engine::NullRenderBackend>(engine::PixelSize{2272, 640}));
    engine::ui::Canvas& canvas = MakeCanvas();
    canvas.SetMatchWidthOrHeight(0.0f);
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 2.0f);
    canvas.SetMatchWidthOrHeight(1.0f);
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 1.0f);
    // With the height matched at factor 1, the extra width becomes extra canvas units rather than
    // being scaled away.
    EXPECT_EQ(canvas.Size(), (Vector2{2272, 640}));
    canvas.SetMatchWidthOrHeight(0.5f);
    // The blend is geometric, 2^0.5 × 1^0.5 = 1.41421; a plain average of the two factors would
    // give 1.5.
    EXPECT_NEAR(canvas.ScaleFactor(), 1.41421f, 1e-4f);
    canvas.SetScaleMode(engine::ui::CanvasScaleMode::CONSTANT_PIXEL_SIZE);
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 1.0f);
}

}  // namespace
