/*
 * Drives a scroll view with the wheel, pointer drags, set velocities and a scrollbar, and checks
 * where its content ends up. The shared fixture supplies the view, its content and the input
 * helpers; the content is 600 × 600 behind a 300 × 200 view, leaving 300 units to scroll across
 * and 400 down. The content's y is 0 at the top and grows to 400 at the bottom, while the
 * normalised vertical value runs the other way, from 1 to 0. Springs, glides and scrollbar layout
 * advance with frames, so many checks come after a step.
 */
#include "engine/ui/scroll_rect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/ui/button.h"
#include "tests/engine/ui/scroll_view_fixture.h"

namespace {

using engine::Vector2;
using engine::ui::MovementType;
using engine::ui::ScrollbarVisibility;

class ScrollRectTest : public test::ScrollViewTest<engine::ui::ScrollRect> {
protected:
    /// Puts the view halfway through the content on both axes, at rest.
    void Middle() {
        view->SetNormalizedPosition({0.5f, 0.5f});
        // Stopping the view keeps velocity left by an earlier case from moving the content during
        // the step that follows.
        view->StopMovement();
        Step();
    }
};

TEST_F(ScrollRectTest, BoundsAndNormalisedPositionFollowTheContent) {
    Step();
    EXPECT_EQ(view->ViewBounds(), (engine::Rect{{418, 220}, {718, 420}}));
    EXPECT_EQ(view->ContentBounds(), (engine::Rect{{418, -180}, {1018, 420}}));
    EXPECT_EQ(view->NormalizedPosition(), (Vector2{0, 1}));
    view->SetNormalizedPosition({1.0f, 0.0f});
    // The far right moves the content 300 left, and the bottom moves it 400 up. A vertical value
    // of 0.25 is then 400 × (1 - 0.25) = 300.
    EXPECT_EQ(Position(), (Vector2{-300, 400}));
    view->SetVerticalNormalizedPosition(0.25f);
    EXPECT_FLOAT_EQ(Position().y, 300.0f);
    // A content smaller than the view counts as the view's size and is held at its pivot's side.
    content->SetSizeDelta({100, 50});
    content->SetAnchoredPosition({0, 0});
    Step();
    EXPECT_EQ(view->ContentBounds(), (engine::Rect{{418, 220}, {718, 420}}));
    EXPECT_EQ(view->NormalizedPosition(), (Vector2{0, 0}));
}

// One wheel step up from the top asks for y -50. Unrestricted content stays there and clamped
// content does not move. Elastic content has already been pulled back a little when first read,
// hence a range rather than a value, and is home after 120 frames.
TEST_F(ScrollRectTest, AWheelTurnPastTheTopIsHandledByTheMovementType) {
    view->SetScrollSensitivity(50.0f);
    struct Case {
        MovementType type;
        float afterTurnLow;
        float afterTurnHigh;
        float settled;
    };
    for (Case c : {Case{MovementType::UNRESTRICTED, -50, -50, -50}, Case{MovementType::ELASTIC, -49.9f, -45, 0},
                   Case{MovementType::CLAMPED, 0, 0, 0}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        content->SetAnchoredPosition({0, 0});
        view->SetMovementType(c.type);
        Step();
        Wheel({0, 1});
        EXPECT_GE(Position().y, c.afterTurnLow);
        EXPECT_LE(Position().y, c.afterTurnHigh);
        Step(120);
        EXPECT_NEAR(Position().y, c.settled, 0.5f);
        EXPECT_EQ(view->Velocity(), Vector2::Zero());
    }
}

TEST_F(ScrollRectTest, ElasticContentSpringsBackOverFramesWithoutOvershooting) {
    view->SetScrollSensitivity(80.0f);
    Wheel({0, 1});
    // The first entry is the height right after the wheel turn, so the loop compares the first
    // spring frame with it as well. Rising heights that never pass 0 mean the spring neither
    // reverses nor overshoots.
    std::vector<float> heights{Position().y};
    for (int i = 0; i < 60; ++i) {
        Step();
        heights.push_back(Position().y);
    }
    for (size_t i = 1; i < heights.size(); ++i) {
        EXPECT_GE(heights[i], heights[i - 1]) << "frame " << i;
        EXPECT_LE(heights[i], 0.0f) << "frame " << i;
    }
    EXPECT_LT(heights[1], -30.0f) << "a spring, not a jump";
    EXPECT_GT(heights.back(), -1.0f);
}

// With both axes enabled, a step moves its own axis. With one enabled, the step along the other
// axis is redirected to it, and the larger component wins instead of being summed: (-2, 0.5) on a
// vertical view moves -2 × 20 = -40, not -50. Vertical steps count with the opposite sign, so -1
// gives +20.
TEST_F(ScrollRectTest, WheelStepsScrollByTheSensitivityAndUpShowsWhatLiesAbove) {
    view->SetMovementType(MovementType::UNRESTRICTED);
    view->SetScrollSensitivity(20.0f);
    struct Case {
        bool horizontal;
        bool vertical;
        Vector2 steps;
        Vector2 moved;
    };
    for (Case c : {Case{true, true, {0, -1}, {0, 20}}, Case{true, true, {0, 2}, {0, -40}},
                   Case{true, true, {1, 0}, {20, 0}}, Case{false, true, {-2, 0.5f}, {0, -40}},
                   Case{true, false, {0, -1}, {20, 0}}, Case{true, false, {0.5f, -0.25f}, {10, 0}}}) {
        SCOPED_TRACE(testing::Message() << c.horizontal << c.vertical << " " << c.steps.x << "," << c.steps.y);
        view->SetHorizontal(c.horizontal);
        view->SetVertical(c.vertical);
        // Starting from the middle leaves at least 150 units on either side, so no case reaches an
        // edge.
        Middle();
        const Vector2 before = Position();
        Wheel(c.steps);
        EXPECT_EQ(Position() - before, c.moved);
    }
}

TEST_F(ScrollRectTest, InertiaDecaysByTheRatePerSecondAndStopsBelowOneUnitASecond) {
    Middle();
    const float start = Position().y;
    view->SetVelocity({0, 150});
    Step();
    // The velocity decays first and the content then moves by the reduced value: about 145.1 after
    // one frame, which is a move of about 2.4 units. After 60 frames the factor is exactly 0.135,
    // leaving 20.25.
    const float kept = 150.0f * std::pow(0.135f, 1.0f / 60.0f);
    EXPECT_NEAR(view->Velocity().y, kept, 0.01f);
    EXPECT_NEAR(Position().y - start, kept / 60.0f, 0.01f);
    Step(59);
    EXPECT_NEAR(view->Velocity().y, 150.0f * 0.135f, 0.05f) << "one second later";
    // Falling from 150 to below 1 takes about 150 frames, so 300 leave a margin. The whole glide
    // covers about 74 units, well short of the 200 available, so an edge plays no part in the
    // stop.
    Step(300);
    EXPECT_EQ(view->Velocity(), Vector2::Zero());
    const float rest = Position().y;
    Step(10);
    EXPECT_EQ(Position().y, rest);

    // Without inertia, a velocity set from outside is dropped in the next step before it can move
    // anything.
    view->SetInertia(false);
    view->SetVelocity({0, 150});
    Step();
    EXPECT_EQ(view->Velocity(), Vector2::Zero());
    EXPECT_EQ(Position().y, rest);
}

TEST_F(ScrollRectTest, DraggingMovesTheContentAndLettingGoGlidesOn) {
    // The press is at 300, but the drag begins with the first move, at 320, so the content travels
    // 380 - 320 = 60 rather than 80.
    Pointer({568, 300}, true);
    for (float y = 320; y <= 380; y += 20)
        Pointer({568, y});
    EXPECT_FLOAT_EQ(Position().y, 60.0f) << "the drag counts from where it began, past the threshold";
    EXPECT_GT(view->Velocity().y, 0.0f);
    Pointer({568, 380}, false, true);
    const float released = Position().y;
    Step(30);
    EXPECT_GT(Position().y, released);
}

TEST_F(ScrollRectTest, ADragPastTheEdgeIsRubberBandedAndSpringsBack) {
    Pointer({568, 380}, true);
    // This first move takes the pointer past the drag threshold and becomes the drag's origin.
    // From there to 180 is 160 units, the bound used below for the undamped travel.
    Pointer({568, 340});
    for (float y = 320; y >= 180; y -= 20)
        Pointer({568, y});
    const float pulled = Position().y;
    EXPECT_LT(pulled, 0.0f);
    EXPECT_GT(pulled, -160.0f) << "less than the pointer's travel";
    Pointer({568, 180}, false, true);
    Step(120);
    EXPECT_NEAR(Position().y, 0.0f, 0.5f);
}

TEST_F(ScrollRectTest, TheScrollbarFollowsTheContentAndMovesIt) {
    engine::ui::Scrollbar& bar = AddVerticalScrollbar();
    Step();
    EXPECT_FLOAT_EQ(bar.Size(), 200.0f / 600.0f);
    EXPECT_FLOAT_EQ(bar.Value(), 1.0f);
    view->SetScrollSensitivity(100.0f);
    view->SetMovementType(MovementType::CLAMPED);
    Wheel({0, -1});
    // One step moves 100 of the 400 scrollable units, so the value falls from 1 to 0.75.
    EXPECT_FLOAT_EQ(bar.Value(), 0.75f);
    bar.SetValue(0.0f);
    EXPECT_FLOAT_EQ(Position().y, 400.0f);
    Step();
    ASSERT_FALSE(changes.empty());
    EXPECT_EQ(changes.back(), (Vector2{0, 0}));
}

TEST_F(ScrollRectTest, DraggingTheHandleOrPressingTheTrackMovesTheContent) {
    engine::ui::Scrollbar& bar = AddVerticalScrollbar();
    Step();
    // The handle is the top third of the bar (y 353..420); its free travel is 133 units.
    Drag({708, 390}, {708, 290}, 5);
    EXPECT_NEAR(bar.Value(), 0.25f, 0.01f);
    EXPECT_NEAR(view->VerticalNormalizedPosition(), 0.25f, 0.01f);
    EXPECT_NEAR(Position().y, 300.0f, 1.0f);
    // A press above the handle moves it a handle's size up.
    Pointer({708, 415}, true);
    Pointer({708, 415}, false, true);
    EXPECT_NEAR(bar.Value(), 0.25f + 1.0f / 3.0f, 0.01f);
}

TEST_F(ScrollRectTest, ScrollbarsShowByTheirVisibility) {
    engine::ui::Scrollbar& bar = AddVerticalScrollbar();
    struct Case {
        ScrollbarVisibility visibility;
        bool vertical;
        float contentHeight;
        bool shown;
    };
    // The view is 200 high, so contents of 100 and 150 fit and 600 does not. A permanent bar
    // ignores that but still hides when its axis is disabled.
    for (Case c :
         {Case{ScrollbarVisibility::PERMANENT, true, 100, true},
          Case{ScrollbarVisibility::PERMANENT, false, 600, false},
          Case{ScrollbarVisibility::AUTO_HIDE, true, 100, false}, Case{ScrollbarVisibility::AUTO_HIDE, true, 600, true},
          Case{ScrollbarVisibility::AUTO_HIDE_AND_EXPAND_VIEWPORT, true, 150, false}}) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.visibility) << c.vertical << c.contentHeight);
        view->SetVerticalScrollbarVisibility(c.visibility);
        view->SetVertical(c.vertical);
        content->SetSizeDelta({600, c.contentHeight});
        Step();
        EXPECT_EQ(bar.GetSceneObject().IsActiveSelf(), c.shown);
    }
}

TEST_F(ScrollRectTest, AnExpandingViewportMakesRoomForTheScrollbarOnlyWhileItShows) {
    engine::ui::Scrollbar& bar = AddVerticalScrollbar();
    engine::SceneObject& viewport = view->GetSceneObject().CreateChild("Viewport");
    view->SetViewport(engine::ui::RectTransform::Of(viewport));
    // The content has to sit under the new viewport, whose width is what changes when the bar
    // comes and goes.
    content->GetSceneObject().SetParent(&viewport);
    view->SetVerticalScrollbarVisibility(ScrollbarVisibility::AUTO_HIDE_AND_EXPAND_VIEWPORT);
    view->SetVerticalScrollbarSpacing(4.0f);
    Step();
    EXPECT_TRUE(bar.GetSceneObject().IsActiveSelf());
    // The viewport gives up the bar's 20 units of width plus the spacing of 4.
    EXPECT_FLOAT_EQ(view->ViewBounds().Size().x, 300.0f - 24.0f);
    // Content smaller than the view on both axes needs no bar, so the next step hides it and
    // returns the full width to the viewport.
    content->SetSizeDelta({200, 100});
    Step();
    EXPECT_FALSE(bar.GetSceneObject().IsActiveSelf());
    EXPECT_FLOAT_EQ(view->ViewBounds().Size().x, 300.0f);
}

TEST_F(ScrollRectTest, APressStopsAGlideAndATileInsideStillTakesItsClick) {
    engine::SceneObject& tile = MakeBox(content->GetSceneObject(), "Tile", {}, {100, 100});
    auto& tileRect = engine::ui::RectTransform::Of(tile);
    tileRect.SetAnchors({0, 1}, {0, 1});
    // Measured from the content's top-left corner (418, 420), this puts the tile's centre at (568,
    // 320), where the pointer presses. The single frame of glide lifts it by about 5 units, so the
    // 100-unit tile is still under the pointer.
    tileRect.SetAnchoredPosition({150, -100});
    tile.AddComponent<engine::ui::Image>();
    int clicks = 0;
    tile.AddComponent<engine::ui::Button>().onClick.Add([&clicks] { ++clicks; });
    view->SetVelocity({0, 300});
    Step();
    Pointer({568, 320}, true);
    EXPECT_EQ(view->Velocity(), Vector2::Zero());
    // Releasing without having moved keeps the press from becoming a drag, so the tile gets its
    // click even though the press also stopped the view.
    Pointer({568, 320}, false, true);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
