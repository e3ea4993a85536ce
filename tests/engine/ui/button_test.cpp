/*
 * Drives a button with simulated pointer frames and direct presses, checking the click count and
 * the tint of its image. The fixture wires the image as target graphic and counts clicks through
 * `onClick`.
 */
#include "engine/ui/button.h"

#include <gtest/gtest.h>

#include "tests/engine/ui/ui_fixture.h"

namespace {

class ButtonTest : public test::UITest {
protected:
    ButtonTest() {
        engine::SceneObject& canvas = MakeCanvas().GetSceneObject();
        image = &MakeImage(canvas, "Agree", {0, 0}, {200, 60});
        button = &image->GetSceneObject().AddComponent<engine::ui::Button>();
        button->SetTargetGraphic(*image);
        // The listener holds `this`, so the count belongs to the running test.
        button->onClick.Add([this] { ++clicks; });
    }

    engine::ui::Image* image;
    engine::ui::Button* button;
    int clicks = 0;
};

TEST_F(ButtonTest, APressAndReleaseOverItClicksAndTintsByState) {
    const engine::Vector2 centre{568, 320};
    Pointer(centre);
    // The button was given no colours of its own, so a default block holds the expected ones.
    EXPECT_EQ(image->GetColor(), engine::ui::Button::ColorBlock{}.highlighted);
    Pointer(centre, true);
    EXPECT_EQ(image->GetColor(), engine::ui::Button::ColorBlock{}.pressed);
    // The press alone does not count; the click comes with the release.
    EXPECT_EQ(clicks, 0);
    Pointer(centre, false, true);
    EXPECT_EQ(clicks, 1);
    Pointer({10, 10});
    EXPECT_EQ(image->GetColor(), engine::ui::Button::ColorBlock{}.normal);
}

TEST_F(ButtonTest, ANonInteractableButtonNeitherClicksNorPresses) {
    button->SetInteractable(false);
    EXPECT_EQ(image->GetColor(), engine::ui::Button::ColorBlock{}.disabled);
    Pointer({568, 320}, true);
    Pointer({568, 320}, false, true);
    // Pressing from code obeys the same switch as the pointer.
    button->Press();
    EXPECT_EQ(clicks, 0);
    button->SetInteractable(true);
    button->Press();
    EXPECT_EQ(clicks, 1);
}

}  // namespace
