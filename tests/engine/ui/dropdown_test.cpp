/*
 * Opens, uses and closes a dropdown through pointer clicks and direct calls, watching its value,
 * its change callback and the life of its list object. The main fixture puts buttons under and
 * beside the list, and a click that leaks through raises their shared counter. A second fixture
 * builds a scroll view with an open dropdown above it and takes screenshots in two languages.
 */
#include "engine/ui/dropdown.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "tests/engine/ui/scroll_view_fixture.h"

namespace {

using engine::Ref;
using engine::SceneObject;
using engine::Vector2;
using engine::ui::Dropdown;
using engine::ui::RectTransform;
using engine::ui::Text;

/// A dropdown of three options near the top of the screen (canvas y 428..472 around x 568), a button under
/// where its list opens drawn after it, and another far from it.
class DropdownTest : public test::UITest {
protected:
    static constexpr Vector2 DROPDOWN{568, 450};
    static constexpr Vector2 FAR_AWAY{100, 100};

    DropdownTest() {
        canvas = &MakeCanvas().GetSceneObject();
        MakeDropdown(*canvas, DROPDOWN, {"Easy", "Normal", "Hard"});
        // Covers y 240 to 400 around x 568. It is created after the dropdown, so without a canvas
        // of its own the list would lie under this button; the centre of row 2, at y 318, falls
        // inside it.
        AddButton("Cover", {568, 320}, {300, 160});
        AddButton("Far", FAR_AWAY, {100, 100});
    }

    // Points `dropdown` and `caption` at the new objects, so a test can call it again after
    // destroying the old ones.
    void MakeDropdown(SceneObject& parent, Vector2 at, const std::vector<std::string>& options) {
        // `at` is in canvas coordinates while MakeImage takes an offset from the centre: y 450
        // becomes 130.
        engine::ui::Image& box = MakeImage(parent, "Dropdown", at - Vector2{568, 320}, {240, 44});
        box.SetColor({0.3f, 0.3f, 0.35f, 1.0f});
        dropdown = &box.GetSceneObject().AddComponent<Dropdown>();
        SceneObject& label = box.GetSceneObject().CreateChild("Label");
        RectTransform::Of(label).Stretch();
        caption = &label.AddComponent<Text>();
        caption->SetFontSize(24);
        caption->SetAlignment(engine::ui::TextAnchor::MIDDLE_CENTER);
        dropdown->SetCaptionText(*caption);
        dropdown->AddOptions(options);
        // Added after the options, so nothing raised while they are filled in reaches `raised`.
        dropdown->onValueChanged.Add([this](int value) { raised.push_back(value); });
    }

    void AddButton(const std::string& name, Vector2 at, Vector2 size) {
        engine::ui::Image& image = MakeImage(*canvas, name, at - Vector2{568, 320}, size);
        image.SetColor({0.2f, 0.5f, 0.3f, 1.0f});
        // Both buttons feed one counter, so 0 means that neither was clicked.
        image.GetSceneObject().AddComponent<engine::ui::Button>().onClick.Add([this] { ++underneathClicks; });
    }

    // Two frames, one for the press and one for the release, both at the same point.
    void Click(Vector2 at) {
        Pointer(at, true);
        Pointer(at, false, true);
    }

    /// The centre of the open list's row `index`, when it opens under the dropdown.
    static Vector2 Row(int index) { return {568, 428 - 22 - 44 * static_cast<float>(index)}; }

    SceneObject* canvas = nullptr;
    Dropdown* dropdown = nullptr;
    Text* caption = nullptr;
    std::vector<int> raised;
    int underneathClicks = 0;
};

TEST_F(DropdownTest, AClickOpensTheOptionsUnderItMarkingTheChosenOne) {
    dropdown->SetValue(1);
    // Choosing option 1 from code may itself be reported; clearing leaves the final check to speak
    // of the opening alone.
    raised.clear();
    Click(DROPDOWN);
    ASSERT_TRUE(dropdown->IsExpanded());
    SceneObject* list = dropdown->List();
    ASSERT_TRUE(list);
    // An order above 0 puts the list over the canvas that holds the dropdown and the buttons.
    EXPECT_GT(list->GetComponent<engine::ui::Canvas>()->SortingOrder(), 0);
    const std::vector<std::string> labels{"Easy", "Normal", "Hard"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        SceneObject* row = list->FindChild("Rows")->FindChild("Item " + std::to_string(i));
        ASSERT_TRUE(row);
        EXPECT_EQ(row->FindChild("Label")->GetComponent<Text>()->GetText(), labels[static_cast<size_t>(i)]);
        const engine::Rect rect = RectTransform::Of(*row).ScreenRect();
        // Rows are 44 high and hang from the dropdown's lower edge at 428, so row 1 is centred at
        // 428 - 22 - 44 = 362.
        EXPECT_EQ(rect.Center(), Row(i));
        EXPECT_FLOAT_EQ(rect.Size().x, 240.0f) << "as wide as the dropdown";
        const engine::Color expected = i == 1 ? dropdown->Look().chosenBackground : dropdown->Look().background;
        EXPECT_EQ(row->GetComponent<engine::ui::Image>()->GetColor(), expected);
    }
    EXPECT_TRUE(raised.empty());
}

TEST_F(DropdownTest, AClickOnARowChoosesItAndClosesTheListEvenOverWhatIsDrawnLater) {
    Click(DROPDOWN);
    // A Ref turns false once its object is destroyed, where a plain pointer would dangle.
    const Ref<SceneObject> list(dropdown->List());
    Click(Row(2));
    EXPECT_EQ(dropdown->Value(), 2);
    EXPECT_EQ(raised, (std::vector<int>{2}));
    EXPECT_EQ(caption->GetText(), "Hard");
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_FALSE(list) << "the list is destroyed";
    EXPECT_EQ(underneathClicks, 0) << "the row was on top of the later button";
    // The same point as before, now free for the button that the row had covered.
    Click(Row(2));
    EXPECT_EQ(underneathClicks, 1) << "with the list gone the button takes clicks again";
}

TEST_F(DropdownTest, AClickBesideTheListClosesItUnchangedAndReachesNothingUnderIt) {
    Click(DROPDOWN);
    // This point lies on the "Far" button, so the zero count below shows that the closing click
    // was used up.
    Click(FAR_AWAY);
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(dropdown->Value(), 0);
    EXPECT_TRUE(raised.empty());
    EXPECT_EQ(underneathClicks, 0);
    // Opening and closing from code must leave the value unreported as well.
    dropdown->Show();
    dropdown->Hide();
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_TRUE(raised.empty());
}

TEST_F(DropdownTest, ADropdownThatGoesAwayWhileOpenLeavesNoListBehind) {
    struct Case {
        const char* what;
        void (*act)(Dropdown&);
    };
    // The lambdas capture nothing, which lets them convert to the plain function pointer in Case.
    // The destroying case needs a new dropdown rather than a reset.
    for (Case c : {Case{"disabled", [](Dropdown& d) { d.SetEnabled(false); }},
                   Case{"deactivated", [](Dropdown& d) { d.GetSceneObject().SetActive(false); }},
                   Case{"made not interactable", [](Dropdown& d) { d.SetInteractable(false); }},
                   Case{"destroyed", [](Dropdown& d) { engine::Destroy(d.GetSceneObject()); }}}) {
        SCOPED_TRACE(c.what);
        dropdown->Show();
        const Ref<SceneObject> list(dropdown->List());
        ASSERT_TRUE(list);
        c.act(*dropdown);
        // The list is given two frames to go, so it need not vanish within the call itself.
        Step(2);
        EXPECT_FALSE(list);
        // Put back for the next case.
        if (std::string(c.what) == "destroyed") {
            // Also replaces the member pointers, which would otherwise still refer to the
            // destroyed dropdown.
            MakeDropdown(*canvas, DROPDOWN, {"Easy", "Normal", "Hard"});
        } else {
            dropdown->SetEnabled(true);
            dropdown->GetSceneObject().SetActive(true);
            dropdown->SetInteractable(true);
        }
    }
}

TEST_F(DropdownTest, ANearTheBottomListOpensAboveAndBadLooksOrNoOptionsAreRefused) {
    engine::Destroy(dropdown->GetSceneObject());
    Step();
    // Spans y 18 to 62. Three rows of 44 need 132, which would run off the bottom of the screen.
    MakeDropdown(*canvas, {568, 40}, {"Easy", "Normal", "Hard"});
    dropdown->Show();
    SceneObject* first = dropdown->List()->FindChild("Rows")->FindChild("Item 0");
    // The list stands on the upper edge at 62 with the first option on top, so two rows of 44 lie
    // beneath it: 62 + 88 = 150.
    EXPECT_FLOAT_EQ(RectTransform::Of(*first).ScreenRect().min.y, 62.0f + 88.0f);
    dropdown->Hide();

    engine::LogCapture log;
    Dropdown::RowLook flat;
    flat.rowHeight = 0.0f;
    dropdown->SetLook(flat);
    EXPECT_TRUE(log.Contains("row height 0", engine::LogLevel::WARNING));
    // The refused look changes nothing, so the default height is still in force.
    EXPECT_FLOAT_EQ(dropdown->Look().rowHeight, Dropdown::RowLook{}.rowHeight);
    dropdown->ClearOptions();
    dropdown->Show();
    EXPECT_FALSE(dropdown->IsExpanded()) << "nothing to choose from";
}

/// A scroll view of labelled rows with its scrollbar, and an open dropdown over it, for people to look at.
class ToolkitScreenshotTest : public test::ScrollViewTest<engine::ui::ScrollRect> {
protected:
    void Build(const std::vector<std::string>& rows, const std::vector<std::string>& options) {
        AddVerticalScrollbar();
        // 60 units per row: seven rows make the content 420 high.
        content->SetSizeDelta({280, 60.0f * static_cast<float>(rows.size())});
        for (size_t i = 0; i < rows.size(); ++i) {
            SceneObject& row = content->GetSceneObject().CreateChild("Row " + std::to_string(i));
            auto& rect = RectTransform::Of(row);
            // Anchored along the content's top edge, so the offsets run downwards and the width
            // follows the content, less the 16 taken off below.
            rect.SetAnchors({0, 1}, {1, 1});
            rect.SetPivot({0.5f, 1});
            // Row 1 starts 64 below the top and is 52 high, which leaves 4 free above and below it
            // in its 60 unit slot.
            rect.SetAnchoredPosition({0, -60.0f * static_cast<float>(i) - 4});
            rect.SetSizeDelta({-16, 52});
            row.AddComponent<engine::ui::Image>().SetColor({0.22f, 0.26f, 0.34f, 1});
            SceneObject& label = row.CreateChild("Label");
            RectTransform::Of(label).Stretch();
            auto& text = label.AddComponent<Text>();
            text.SetText(rows[i]);
            text.SetFontSize(26);
            text.SetAlignment(engine::ui::TextAnchor::MIDDLE_CENTER);
        }
        // The dropdown goes on the parent of the view, outside the scrolled content, so scrolling
        // does not carry it along. The view must have a parent.
        SceneObject& canvas = *view->GetSceneObject().Parent();
        engine::ui::Image& box = MakeImage(canvas, "Dropdown", {0, 220}, {300, 48});
        box.SetColor({0.3f, 0.3f, 0.36f, 1});
        auto& dropdown = box.GetSceneObject().AddComponent<Dropdown>();
        SceneObject& label = box.GetSceneObject().CreateChild("Label");
        RectTransform::Of(label).Stretch();
        auto& caption = label.AddComponent<Text>();
        caption.SetFontSize(26);
        caption.SetAlignment(engine::ui::TextAnchor::MIDDLE_CENTER);
        dropdown.SetCaptionText(caption);
        dropdown.AddOptions(options);
        dropdown.SetValue(1);
        view->SetVerticalNormalizedPosition(0.6f);
        // One frame passes with the new scroll position before the list opens.
        Step();
        dropdown.Show();
    }
};

TEST_F(ToolkitScreenshotTest, AScrollViewWithItsScrollbarUnderAnOpenDropdownInEnglish) {
    // Words of very different length show how the labels fit their rows.
    Build({"Knife", "Pistol", "Shotgun", "Crossbow", "Flamethrower", "Minigun", "Rocket launcher"},
          {"Window", "Full screen", "Borderless"});
    StepAndScreenshot("ui_toolkit_scroll_and_dropdown_en");
}

TEST_F(ToolkitScreenshotTest, AScrollViewWithItsScrollbarUnderAnOpenDropdownInChinese) {
    // As many rows and options as in English, so the two pictures differ in text alone.
    Build({"小刀", "手枪", "霰弹枪", "十字弩", "火焰喷射器", "加特林", "火箭筒"}, {"窗口", "全屏", "无边框"});
    StepAndScreenshot("ui_toolkit_scroll_and_dropdown_zh-CN");
}

}  // namespace
