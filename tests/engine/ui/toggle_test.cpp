/*
 * Checks that a toggle flips on clicks, shows or hides its check mark to match, and notifies only
 * when its state changes. The fixture builds a box with the check mark as its child and records
 * each notified state in `changes`. The tests change the state by pointer, by `Press` and by the
 * setters, then compare the three.
 */
#include "engine/ui/toggle.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/engine/ui/ui_fixture.h"

namespace {

class ToggleTest : public test::UITest {
protected:
    ToggleTest() {
        engine::SceneObject& canvas = MakeCanvas().GetSceneObject();
        engine::ui::Image& box = MakeImage(canvas, "Endless", {0, 0}, {60, 60});
        toggle = &box.GetSceneObject().AddComponent<engine::ui::Toggle>();
        toggle->SetTargetGraphic(box);
        check = &MakeImage(box.GetSceneObject(), "Check", {0, 0}, {40, 40});
        toggle->SetCheckMark(*check);
        toggle->onValueChanged.Add([this](bool on) { changes.push_back(on); });
    }

    // A click needs two frames, one with the button going down and one with it coming up.
    void Click() {
        Pointer({568, 320}, true);
        Pointer({568, 320}, false, true);
    }

    engine::ui::Toggle* toggle;
    engine::ui::Image* check;
    std::vector<bool> changes;
};

TEST_F(ToggleTest, AClickFlipsItShowsTheCheckMarkAndReportsEachChange) {
    EXPECT_FALSE(check->GetSceneObject().IsActiveSelf()) << "off at first";
    Click();
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_TRUE(check->GetSceneObject().IsActiveSelf());
    // The check mark is now active and covers the clicked point, so this click also shows that it
    // does not keep the toggle from flipping.
    Click();
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_FALSE(check->GetSceneObject().IsActiveSelf());
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

TEST_F(ToggleTest, SettingTheSameStateOrWithoutNotifyRaisesNothing) {
    toggle->SetIsOn(false);
    // The silent setter turns the toggle on, so the `SetIsOn(true)` below finds nothing to change.
    toggle->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(check->GetSceneObject().IsActiveSelf());
    toggle->SetIsOn(true);
    EXPECT_TRUE(changes.empty());
    toggle->SetIsOn(false);
    EXPECT_EQ(changes, (std::vector<bool>{false}));
}

TEST_F(ToggleTest, ANonInteractableToggleIgnoresClicksAndPresses) {
    toggle->SetInteractable(false);
    Click();
    // `Press` obeys the interactable flag just as a click does, unlike `SetIsOn`.
    toggle->Press();
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_TRUE(changes.empty());
    toggle->SetIsOn(true);
    EXPECT_EQ(changes, (std::vector<bool>{true})) << "code may still set it";
}

}  // namespace
