/*
 * Checks how selectables gain, keep and lose the one selection, and which tint their graphic shows
 * meanwhile. The fixture places two squares on one canvas, and the tests drive them through
 * simulated pointer frames. Since the selection passes from one object to another, each test
 * clicks first and then looks at the flag and colour of the object that should have gained or lost
 * it.
 */
#include "engine/ui/selectable.h"

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "tests/engine/ui/ui_fixture.h"

namespace {

using engine::ui::Selectable;

constexpr engine::Color SELECTED{0.5f, 0.8f, 1.0f, 1.0f};

/// Two selectables side by side whose selected tint differs from the normal one.
class SelectableTest : public test::UITest {
protected:
    SelectableTest() {
        engine::SceneObject& canvas = MakeCanvas().GetSceneObject();
        left = &Make(canvas, "Left", {-200, 0});
        right = &Make(canvas, "Right", {200, 0});
    }

    // The selected tint is set explicitly so that a colour check can tell a selected square from a
    // normal one.
    static Selectable& Make(engine::SceneObject& canvas, std::string name, engine::Vector2 position) {
        engine::ui::Image& image = MakeImage(canvas, std::move(name), position, {100, 100});
        Selectable& selectable = image.GetSceneObject().AddComponent<Selectable>();
        Selectable::ColorBlock colors;
        colors.selected = SELECTED;
        selectable.SetColors(colors);
        return selectable;
    }

    static engine::Color ColorOf(const Selectable& selectable) { return selectable.TargetGraphic()->GetColor(); }

    void Click(engine::Vector2 at) {
        Pointer(at, true);
        Pointer(at, false, true);
    }

    // Canvas positions: the centre is (568, 320), so an offset of −200 gives 368, and that square
    // spans x 318 to 418. `NOWHERE` lies outside both squares.
    static constexpr engine::Vector2 LEFT{368, 320};
    static constexpr engine::Vector2 RIGHT{768, 320};
    static constexpr engine::Vector2 NOWHERE{10, 10};
    Selectable* left;
    Selectable* right;
};

TEST_F(SelectableTest, TheLastPressedKeepsTheSelectionUntilAnotherIsPressed) {
    Click(LEFT);
    // The pointer moves off before the colour is read, so the tint seen is that of the selection
    // and not of a pointer resting on the square.
    Pointer(NOWHERE);
    EXPECT_TRUE(left->IsSelected());
    EXPECT_EQ(ColorOf(*left), SELECTED) << "the selection outlasts the pointer";
    Click(RIGHT);
    Pointer(NOWHERE);
    EXPECT_FALSE(left->IsSelected());
    EXPECT_EQ(ColorOf(*left), Selectable::ColorBlock{}.normal) << "the former selection is tinted back";
    EXPECT_EQ(ColorOf(*right), SELECTED);
}

TEST_F(SelectableTest, DisablingOrDeactivatingGivesUpTheSelection) {
    Click(LEFT);
    left->SetInteractable(false);
    EXPECT_FALSE(left->IsSelected());
    EXPECT_EQ(ColorOf(*left), Selectable::ColorBlock{}.disabled);
    Click(LEFT);
    EXPECT_FALSE(left->IsSelected()) << "a disabled selectable cannot take the selection";

    Click(RIGHT);
    right->GetSceneObject().SetActive(false);
    EXPECT_FALSE(right->IsSelected());
}

TEST_F(SelectableTest, ACanvasGroupThatIsNotInteractableBlocksPressesAndClicks) {
    engine::SceneObject& parent = left->GetSceneObject();
    auto& button = parent.AddComponent<engine::ui::Button>();
    int clicks = 0;
    button.onClick.Add([&clicks] { ++clicks; });
    // The group sits on the same object as the button and the selectable, so it has to govern
    // components beside it, not just children.
    parent.AddComponent<engine::ui::CanvasGroup>().SetInteractable(false);
    Click(LEFT);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(left->IsSelected());
}

/// A subclass that adds to the press, as the card tiles do.
class CountingSelectable final : public Selectable {
public:
    void OnPointerDown(engine::ui::PointerEventData& data) override {
        // The base call must come first: it sets the selected and pressed states which the next
        // line reads.
        Selectable::OnPointerDown(data);
        pressedWhileSelected = IsSelected() && IsPressed();
    }
    bool pressedWhileSelected = false;
};

TEST_F(SelectableTest, ASubclassRunsTheNormalPressFirst) {
    // The inner square is a child of the left one and shares its centre, so a press at `LEFT`
    // falls within both and has to reach the inner one.
    engine::ui::Image& image = MakeImage(left->GetSceneObject(), "Inner", {0, 0}, {50, 50});
    auto& inner = image.GetSceneObject().AddComponent<CountingSelectable>();
    Pointer(LEFT, true);
    EXPECT_TRUE(inner.pressedWhileSelected);
    // The button is still held here, and the pressed tint wins although the object is also
    // selected.
    EXPECT_EQ(image.GetColor(), Selectable::ColorBlock{}.pressed);
}

}  // namespace
