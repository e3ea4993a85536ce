/*
 * Checks a scroll view that ignores drags but still follows the wheel and stops gliding when
 * pressed. The tests send drags, wheel turns and presses through the shared scroll view fixture,
 * then read the content's position and the view's velocity.
 */
#include "ui/widgets/scroll_rect_no_drag.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "tests/engine/ui/scroll_view_fixture.h"

namespace {

using engine::Vector2;
using engine::ui::PointerEventData;

/// Counts the drags that reach it.
class DragCounter final : public engine::ui::UIBehaviour {
public:
    void OnBeginDrag(PointerEventData&) override { ++begun; }
    void OnDrag(PointerEventData&) override { ++dragged; }

    int begun = 0;
    int dragged = 0;
};

using ScrollRectNoDragTest = test::ScrollViewTest<ScrollRectNoDrag>;

TEST_F(ScrollRectNoDragTest, ItsSettingsStartAsTheGameExpects) {
    EXPECT_TRUE(view->Horizontal());
    EXPECT_TRUE(view->Vertical());
    EXPECT_EQ(view->MovementType(), engine::ui::MovementType::ELASTIC);
    EXPECT_FLOAT_EQ(view->Elasticity(), 0.1f);
    EXPECT_TRUE(view->Inertia());
    EXPECT_FLOAT_EQ(view->DecelerationRate(), 0.135f);
    EXPECT_FLOAT_EQ(view->ScrollSensitivity(), 1.0f);
    EXPECT_EQ(&view->ViewRect(), &engine::ui::RectTransform::Of(view->GetSceneObject())) << "its own rectangle";
}

TEST_F(ScrollRectNoDragTest, ADragLeavesTheContentWhereItIsAndGoesOnToWhatIsAbove) {
    // Placed on the view's parent, the counter receives a drag only if the view lets it pass
    // upwards. The five moves must arrive as one begin and five drags.
    auto& above = view->GetSceneObject().Parent()->AddComponent<DragCounter>();
    Step();
    Drag({568, 300}, {568, 400}, 5);
    Step(30);
    EXPECT_EQ(Position(), Vector2::Zero());
    EXPECT_EQ(view->Velocity(), Vector2::Zero());
    EXPECT_EQ(above.begun, 1);
    EXPECT_EQ(above.dragged, 5);
}

TEST_F(ScrollRectNoDragTest, AWheelTurnMovesTheContent) {
    view->SetScrollSensitivity(30.0f);
    Wheel({0, -2});
    // Two wheel units at a sensitivity of 30 move the content by 60. The reported position is
    // normalized, with 1 at the top, so over a scroll range of 400 it becomes 1 - 60 / 400 = 0.85.
    EXPECT_FLOAT_EQ(Position().y, 60.0f);
    ASSERT_FALSE(changes.empty());
    EXPECT_FLOAT_EQ(changes.back().y, 1.0f - 60.0f / 400.0f);
}

TEST_F(ScrollRectNoDragTest, APressStopsAGlideEvenOnATileThatTakesThePress) {
    engine::SceneObject& tile = MakeBox(content->GetSceneObject(), "Tile", {}, {600, 600});
    engine::ui::RectTransform::Of(tile).Stretch();
    tile.AddComponent<engine::ui::Image>();
    tile.AddComponent<engine::ui::Button>();
    struct Case {
        const char* pressed;
        Vector2 at;
    };
    for (Case c : {Case{"the tile", CENTRE}, Case{"the bare view", {430, 230}}}) {
        SCOPED_TRACE(c.pressed);
        // Compared as strings, since == on two char pointers would compare addresses. With the
        // tile inactive, the press lands on the view itself.
        tile.SetActive(std::string(c.pressed) == "the tile");
        // Starting halfway leaves room to glide, so the stop comes from the press and not from
        // reaching an end.
        view->SetNormalizedPosition({0, 0.5f});
        view->SetVelocity({0, 200});
        Step(5);
        ASSERT_GT(view->Velocity().y, 0.0f);
        Pointer(c.at, true);
        EXPECT_EQ(view->Velocity(), Vector2::Zero());
        const Vector2 stopped = Position();
        Pointer(c.at, false, true);
        // Frames after the release show that the glide does not resume.
        Step(10);
        EXPECT_EQ(Position(), stopped);
    }
}

}  // namespace
