/*
 * Drives a UIJoystick with pointer and keyboard input on a small canvas and checks what it puts
 * out: MoveInput, the knob's anchored position and the canvas group's alpha. The fixture builds a
 * container with a knob, hands their references to the joystick and runs one frame, so the tests
 * start from a wired stick. They then press, drag, release or set keys and read the result back
 * through the joystick and group pointers.
 */
#include "core/run/ui_joystick.h"

#include <gtest/gtest.h>

#include "engine/ui/canvas_group.h"
#include "tests/engine/ui/ui_fixture.h"

namespace {

using PlayerUIInput::UIJoystick;

class UIJoystickTest : public test::UITest {
protected:
    UIJoystickTest() {
        engine::SceneObject& canvas = MakeCanvas().GetSceneObject();
        engine::ui::Image& area = MakeImage(canvas, "MoveJoystick", {0, 0}, {200, 200});
        engine::SceneObject& container = area.GetSceneObject();
        joystick = &container.AddComponent<UIJoystick>();
        group = &container.AddComponent<engine::ui::CanvasGroup>();
        engine::SceneObject& knob = MakeBox(container, "Knob", {0, 0}, {60, 60});
        joystick->containerRect = engine::ui::RectTransform::Of(container);
        joystick->handleRect = engine::ui::RectTransform::Of(knob);
        joystick->canvasGroup = *group;
        // The references above have to be set before this first frame, because the joystick was
        // added to the container without them.
        Step();
    }

    engine::Vector2 Knob() const { return joystick->handleRect->AnchoredPosition(); }

    UIJoystick* joystick;
    engine::ui::CanvasGroup* group;
};

TEST_F(UIJoystickTest, ADragDeflectsByTheStickSizeAndTheKnobStopsAtItsRange) {
    const engine::Vector2 centre{568, 320};
    Pointer(centre, true);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    struct Case {
        engine::Vector2 offset;
        engine::Vector2 input;
        engine::Vector2 knob;
    };
    // Input is the drag divided by 80, and the knob sits at 50 times the input but no farther out
    // than 50. A drag of 50 gives 50 / 80 = 0.625 and a knob at 31.25. A drag of 200 gives 2.5,
    // which MoveInput keeps while the knob stops at 50.
    const Case cases[] = {
        {{50, 0}, {0.625f, 0}, {31.25f, 0}},
        {{0, -40}, {0, -0.5f}, {0, -25}},
        {{200, 0}, {2.5f, 0}, {50, 0}},
    };
    for (const Case& c : cases) {
        Pointer(centre + c.offset);
        EXPECT_NEAR(joystick->MoveInput.x, c.input.x, 1e-4) << c.offset.x;
        EXPECT_NEAR(joystick->MoveInput.y, c.input.y, 1e-4) << c.offset.y;
        EXPECT_NEAR(Knob().x, c.knob.x, 1e-3);
        EXPECT_NEAR(Knob().y, c.knob.y, 1e-3);
    }
    // Both settings act on the output during the same drag: 0.625 × 2, negated, is -1.25.
    joystick->invertXOutputValue = true;
    joystick->magnitudeMultiplier = 2.0f;
    Pointer(centre + engine::Vector2{50, 0});
    EXPECT_NEAR(joystick->MoveInput.x, -1.25f, 1e-4);
    // The release comes away from the centre, so the zeros below come from letting go and not from
    // the finger's position.
    Pointer(centre + engine::Vector2{50, 0}, false, true);
    EXPECT_EQ(joystick->MoveInput, engine::Vector2::Zero());
    EXPECT_EQ(Knob(), engine::Vector2::Zero());
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
}

TEST_F(UIJoystickTest, TheStickFloatsToWhereTheFingerLands) {
    engine::Vector2 before = joystick->containerRect->AnchoredPosition();
    Pointer({600, 300}, true);
    engine::Vector2 after = joystick->containerRect->AnchoredPosition();
    // The container moves by the distance from its resting centre to the finger: 600 - 568 = 32
    // and 300 - 320 = -20.
    EXPECT_NEAR(after.x - before.x, 32.0f, 1e-3);
    EXPECT_NEAR(after.y - before.y, -20.0f, 1e-3);
}

TEST_F(UIJoystickTest, TheKeyboardPushesTheMovementStickLikeAFinger) {
    joystick->KeyboardDrivesInput = true;
    engine::Input::SetKey(engine::KeyCode::D, true);
    engine::Input::SetKey(engine::KeyCode::UP, true);
    Step();
    // Two keys give a diagonal of length 1 and not (1, 1), so each axis is 1 / √2 and the knob
    // lies exactly at its range.
    EXPECT_NEAR(joystick->MoveInput.x, 0.7071f, 1e-3);
    EXPECT_NEAR(joystick->MoveInput.y, 0.7071f, 1e-3);
    EXPECT_NEAR(Knob().Magnitude(), 50.0f, 1e-3);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    engine::Input::Reset();
    Step();
    EXPECT_EQ(joystick->MoveInput, engine::Vector2::Zero());
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
}

}  // namespace
