/*
 * Checks where the layout groups and the size fitter put their children, by comparing canvas
 * rectangles after a step. The fixture makes a fixed panel, and each test adds a group and
 * children to it, then calls Step, which runs the layout. The y axis points up, so the panel's top
 * is y 470 and rows go down from there. The expected numbers are exact, so they change with the
 * panel's size or place.
 */
#include "engine/ui/layout_group.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/content_size_fitter.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/text.h"
#include "engine/ui/vertical_layout_group.h"
#include "tests/engine/ui/ui_fixture.h"

namespace {

using engine::Rect;
using engine::Vector2;
using engine::ui::RectTransform;

/// A 400 × 300 panel at the canvas's centre (its rectangle runs from (368, 170) to (768, 470)) with children of
/// the sizes given.
class LayoutGroupTest : public test::UITest {
protected:
    LayoutGroupTest() { panel = &MakeBox(MakeCanvas().GetSceneObject(), "Panel", {0, 0}, {400, 300}); }

    std::vector<RectTransform*> Children(const std::vector<Vector2>& sizes) {
        std::vector<RectTransform*> children;
        for (Vector2 size : sizes)
            children.push_back(&RectTransform::Of(MakeBox(*panel, "Child", {0, 0}, size)));
        return children;
    }

    static Rect RectOf(const RectTransform* rect) { return rect->CanvasRect(); }

    engine::SceneObject* panel;
};

// The padding's first value is the left side and its third the top. The first child starts at 368
// + 10 = 378 with its top at 470 - 20 = 450. The hidden child loses its spacing as well as its
// width, so the next starts at 428 + 5 = 433. The preferred size is 10 + 50 + 5 + 60 = 125 by 20 +
// 40 = 60.
TEST_F(LayoutGroupTest, AHorizontalGroupRowsActiveChildrenFromTheLeftWithPaddingAndSpacing) {
    auto& group = panel->AddComponent<engine::ui::HorizontalLayoutGroup>();
    group.SetPadding({10, 0, 20, 0});
    group.SetSpacing(5);
    std::vector<RectTransform*> children = Children({{50, 40}, {30, 30}, {60, 20}});
    children[1]->GetSceneObject().SetActive(false);
    Step();
    EXPECT_EQ(RectOf(children[0]), (Rect{{378, 410}, {428, 450}}));
    EXPECT_EQ(RectOf(children[2]), (Rect{{433, 430}, {493, 450}})) << "the hidden child takes no room";
    EXPECT_EQ(group.PreferredSize(), (Vector2{125, 60}));
}

TEST_F(LayoutGroupTest, AVerticalGroupCentresItsColumnAndExpandsControlledWidths) {
    auto& group = panel->AddComponent<engine::ui::VerticalLayoutGroup>();
    group.SetChildAlignment(engine::ui::TextAnchor::MIDDLE_CENTER);
    group.SetSpacing(10);
    // The first flag is for width and the second for height, so the children are widened to 400
    // but keep their heights of 40 and 60.
    group.SetChildControlSize(true, false);
    group.SetChildForceExpand(true, false);
    std::vector<RectTransform*> children = Children({{50, 40}, {30, 60}});
    Step();
    // A column 110 high in 300: 95 free above it; widths fill the 400.
    EXPECT_EQ(RectOf(children[0]), (Rect{{368, 335}, {768, 375}}));
    // The first child ends at 335, and the spacing of 10 puts the top of this one at 325.
    EXPECT_EQ(RectOf(children[1]), (Rect{{368, 265}, {768, 325}}));
}

struct GridCase {
    const char* name;
    engine::ui::GridConstraint constraint;
    int count;
    int children;
    Vector2 lastCellTopLeft;  // from the panel's upper-left corner, right and down
    Vector2 preferred;
};

class GridLayoutGroupTest : public LayoutGroupTest, public ::testing::WithParamInterface<GridCase> {};

TEST_P(GridLayoutGroupTest, CellsFillRowByRowFromTheUpperLeft) {
    const GridCase& c = GetParam();
    auto& grid = panel->AddComponent<engine::ui::GridLayoutGroup>();
    grid.SetCellSize({64, 64});
    grid.SetSpacing({6, 4});
    grid.SetPadding({8, 8, 8, 8});
    grid.SetConstraint(c.constraint, c.count);
    // The children start at 10 by 10, so a final size of 64 by 64 can only come from the grid.
    std::vector<RectTransform*> children = Children(std::vector<Vector2>(static_cast<size_t>(c.children), {10, 10}));
    Step();
    const Rect last = RectOf(children.back());
    EXPECT_EQ(last.Size(), (Vector2{64, 64})) << "every child takes the cell's size";
    // 368 and 470 are the panel's left and top edges; the second difference is reversed because
    // the expected offset counts downwards.
    EXPECT_EQ(last.min.x - 368, c.lastCellTopLeft.x);
    EXPECT_EQ(470 - last.max.y, c.lastCellTopLeft.y);
    EXPECT_EQ(grid.PreferredSize(), c.preferred);
}

// A cell and its spacing take 70 across and 68 down. With three columns the 7th child opens the
// third row, at x 8 and y 8 + 2 * 68 = 144. With two rows, 5 children need three columns, so the
// 5th is second in row 2, at 8 + 70 = 78 and 8 + 68 = 76. Three columns prefer a width of 16 + 3 *
// 64 + 2 * 6 = 220.
INSTANTIATE_TEST_SUITE_P(
    Constraints, GridLayoutGroupTest,
    ::testing::Values(
        // 400 wide: (400 - 16 + 6) / 70 = 5 columns; the 7th cell opens row 2.
        GridCase{"Flexible", engine::ui::GridConstraint::FLEXIBLE, 1, 7, {78, 76}, {360, 148}},
        GridCase{"ThreeColumns", engine::ui::GridConstraint::FIXED_COLUMN_COUNT, 3, 7, {8, 144}, {220, 216}},
        GridCase{"TwoRows", engine::ui::GridConstraint::FIXED_ROW_COUNT, 2, 5, {78, 76}, {220, 148}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(LayoutGroupTest, AFitterSizesAGroupToItsChildrenBeforeTheParentPlacesIt) {
    auto& column = panel->AddComponent<engine::ui::VerticalLayoutGroup>();
    engine::SceneObject& row = MakeBox(*panel, "Row", {0, 0}, {1, 1});
    auto& group = row.AddComponent<engine::ui::HorizontalLayoutGroup>();
    group.SetSpacing(4);
    group.SetPadding({2, 2, 3, 3});
    row.AddComponent<engine::ui::ContentSizeFitter>().SetFit(engine::ui::FitMode::PREFERRED_SIZE,
                                                             engine::ui::FitMode::PREFERRED_SIZE);
    MakeBox(row, "A", {0, 0}, {20, 10});
    MakeBox(row, "B", {0, 0}, {30, 16});
    RectTransform& after = RectTransform::Of(MakeBox(*panel, "After", {0, 0}, {10, 10}));
    column.SetSpacing(0);
    Step();
    // The row started at 1 by 1. Its width becomes 2 + 20 + 4 + 30 + 2 = 58, and its height 3 + 16
    // + 3 = 22, from the taller child.
    EXPECT_EQ(RectTransform::Of(row).CanvasRect().Size(), (Vector2{58, 22}));
    EXPECT_FLOAT_EQ(after.CanvasRect().max.y, 470 - 22) << "the next child sits below the fitted row";
}

TEST_F(LayoutGroupTest, AFitterOnATextTakesItsPreferredSize) {
    engine::SceneObject& label = MakeBox(*panel, "Label", {0, 0}, {1, 1});
    auto& text = label.AddComponent<engine::ui::Text>();
    text.SetFontSize(20);
    text.SetWrap(false);
    text.SetText("Recycle");
    label.AddComponent<engine::ui::ContentSizeFitter>().SetFit(engine::ui::FitMode::PREFERRED_SIZE,
                                                               engine::ui::FitMode::UNCONSTRAINED);
    Step();
    const Vector2 size = RectTransform::Of(label).CanvasRect().Size();
    // A lower bound, so that the comparison below cannot pass with two widths of zero.
    EXPECT_GT(size.x, 40.0f);
    EXPECT_FLOAT_EQ(size.x, text.PreferredWidth());
    EXPECT_FLOAT_EQ(size.y, 1.0f) << "the unconstrained axis is left alone";
}

}  // namespace
