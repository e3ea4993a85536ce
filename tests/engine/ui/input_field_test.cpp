/*
 * Drives an input field through simulated keyboard and pointer frames, then checks its text,
 * caret, selection, focus and events. The fixture builds a field with a text and a placeholder,
 * and its listeners append to two lists, one for changed values and one for ended edits. Most
 * keyboard tests call Focus, then Apply with a list of strokes, one frame each; pointer tests use
 * Click, with Boundary supplying points between glyphs. Focus empties the list of changes but not
 * the list of ends, so ends add up over a whole test. Tests that measure glyphs or take
 * screenshots skip themselves when the font is absent.
 */
#include "engine/ui/input_field.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field_mark.h"
#include "engine/ui/text.h"
#include "engine/ui/text_generator.h"
#include "tests/engine/ui/ui_fixture.h"

namespace {

using engine::Input;
using engine::KeyCode;
using engine::Rect;
using engine::SceneObject;
using engine::Vector2;
using engine::ui::InputField;
using engine::ui::RectTransform;
using engine::ui::Text;

// GTEST_SKIP returns from the function it stands in, so this has to be used directly in a test
// body; inside a helper it would leave only the helper.
#define REQUIRE_FONT()                                     \
    if (!std::filesystem::exists(Text::DefaultFontPath())) \
    GTEST_SKIP() << "the CJK font " << Text::DefaultFontPath() << " is not installed (fonts-wqy-microhei)"

/// One frame of keyboard: typed text, or a key (pressed `times` in the frame, the keyboard's repeats after the
/// first), with Shift held or not.
struct Stroke {
    std::string text;
    // COUNT stands for no key, so a stroke of text alone presses nothing.
    KeyCode key = KeyCode::COUNT;
    bool shift = false;
    int times = 1;
};

Stroke Typed(std::string text) {
    return {std::move(text)};
}
Stroke Key(KeyCode key, int times = 1) {
    return {"", key, false, times};
}
Stroke Shift(KeyCode key, int times = 1) {
    return {"", key, true, times};
}

// The field is 480 by 56 around this point, so it covers x 328 to 808 and y 292 to 348. NOWHERE
// lies outside it.
constexpr Vector2 FIELD_CENTRE{568, 320};
constexpr Vector2 NOWHERE{30, 30};

/// A field across the middle of the screen with a one-line text and a placeholder, as a form builds one.
class InputFieldTest : public test::UITest {
protected:
    InputFieldTest() {
        canvasObject = &MakeCanvas().GetSceneObject();
        engine::ui::Image& background = MakeImage(*canvasObject, "Field", {0, 0}, {480, 56});
        background.SetColor({0.95f, 0.95f, 0.92f, 1});
        field = &background.GetSceneObject().AddComponent<InputField>();
        text = &MakeText(background.GetSceneObject(), "Text", {0.1f, 0.1f, 0.12f, 1});
        placeholder = &MakeText(background.GetSceneObject(), "Placeholder", {0.55f, 0.55f, 0.55f, 1});
        placeholder->SetText("Type your phone number");
        field->SetTextComponent(*text);
        field->SetPlaceholder(*placeholder);
        field->onValueChanged.Add([this](const std::string& value) { changes.push_back(value); });
        field->onEndEdit.Add([this](const std::string& value) { ends.push_back(value); });
    }

    // The stretched label is 24 narrower and 8 lower than its parent, which leaves 456 by 48
    // inside the field. Wrapping is off, so the tests that need several lines turn it on
    // themselves.
    static Text& MakeText(SceneObject& parent, std::string name, engine::Color color) {
        SceneObject& object = parent.CreateChild(std::move(name));
        RectTransform& rect = RectTransform::Of(object);
        rect.Stretch();
        rect.SetSizeDelta({-24, -8});
        Text& label = object.AddComponent<Text>();
        label.SetFontSize(26);
        label.SetWrap(false);
        label.SetAlignment(engine::ui::TextAnchor::MIDDLE_LEFT);
        label.SetColor(color);
        return label;
    }

    /// Steps one frame per stroke, and leaves the keyboard at rest.
    void Apply(const std::vector<Stroke>& strokes) {
        for (const Stroke& stroke : strokes) {
            Input::NewFrame();
            // Shift goes down before the key, and both are held while the frame is stepped, so the
            // field sees them together.
            if (stroke.shift) Input::SetKey(KeyCode::SHIFT, true);
            Input::AddText(stroke.text);
            if (stroke.key != KeyCode::COUNT) {
                Input::SetKey(stroke.key, true);
                // The first press is the SetKey above, so the loop starts at 1: three times means
                // one press and two repeats.
                for (int i = 1; i < stroke.times; ++i)
                    Input::RepeatKey(stroke.key);
            }
            Step();
            // The key is let go only after the step has read it. Without the release, the same key
            // in the next stroke would not be a new press.
            if (stroke.key != KeyCode::COUNT) Input::SetKey(stroke.key, false);
            Input::SetKey(KeyCode::SHIFT, false);
        }
        // Later plain steps see a keyboard at rest.
        Input::NewFrame();
    }

    /// Focuses the field holding `value`, the caret at its end.
    void Focus(const std::string& value) {
        field->SetText(value);
        field->ActivateInputField();
        Step();
        // Drops the change raised by SetText above, so a test sees only the changes made by its
        // own strokes.
        changes.clear();
    }

    // Presses and releases at one point, with Shift held across both pointer calls and let go
    // afterwards.
    void Click(Vector2 at, bool shift = false) {
        if (shift) Input::SetKey(KeyCode::SHIFT, true);
        Pointer(at, true);
        Pointer(at, false, true);
        Input::SetKey(KeyCode::SHIFT, false);
    }

    /// The canvas point of the boundary before code point `index` of the shown text, on its baseline's line,
    /// read from the glyph quads: halfway between the glyphs on either side.
    Vector2 Boundary(size_t index) const {
        // The quads must match the text as it is now, so the geometry is rebuilt before they are
        // read.
        text->UpdateGeometry();
        const std::vector<engine::ui::TextGenerator::GlyphQuad>& quads = text->Generator().Quads();
        const Vector2 pivot = text->GetRectTransform().CanvasRect().Center();
        // At either end there is a glyph on one side only, so both values take the same outer edge
        // and the average is that edge. This needs at least one quad and an index no greater than
        // the number of quads.
        const float left = index > 0 ? quads[index - 1].corners[1].x : quads[index].corners[0].x;
        const float right = index < quads.size() ? quads[index].corners[0].x : quads[index - 1].corners[1].x;
        return pivot + Vector2{(left + right) * 0.5f, 0.0f};
    }

    SceneObject* canvasObject;
    InputField* field;
    Text* text;
    Text* placeholder;
    std::vector<std::string> changes;
    std::vector<std::string> ends;
};

struct EditCase {
    const char* name;
    const char* start;
    std::vector<Stroke> strokes;
    const char* text;
    // Caret and anchor are counted in code points, and are equal when nothing is selected. With
    // Shift the anchor stays where the selection began and the caret moves.
    int caret;
    int anchor;
};

// Each row gives a start text, the strokes and the expected result. In "shift home selects to the
// start", Left moves the caret from 4 to 3, then Shift with Home takes it to 0 and leaves the
// anchor at 3. A plain arrow on a selection only collapses it: with caret 2 and anchor 4, Left
// gives 2, not 1. In the two-byte case, two steps right pass the h and the whole é, and one
// backspace removes both bytes of é.
TEST_F(InputFieldTest, KeysEditAtTheCaretInCodePoints) {
    const EditCase cases[] = {
        {"typed text goes in at the end", "", {Typed("abc")}, "abc", 3, 3},
        {"typed text goes in at the caret", "abc", {Key(KeyCode::LEFT), Typed("XY")}, "abXYc", 4, 4},
        {"backspace removes before the caret", "abc", {Key(KeyCode::LEFT), Key(KeyCode::BACKSPACE)}, "ac", 1, 1},
        {"delete removes after the caret", "abc", {Key(KeyCode::HOME), Key(KeyCode::DELETE)}, "bc", 0, 0},
        {"backspace at the start keeps all", "abc", {Key(KeyCode::HOME), Key(KeyCode::BACKSPACE)}, "abc", 0, 0},
        {"delete at the end keeps all", "abc", {Key(KeyCode::DELETE)}, "abc", 3, 3},
        {"arrows stop at the ends", "ab", {Key(KeyCode::RIGHT), Key(KeyCode::HOME), Key(KeyCode::LEFT)}, "ab", 0, 0},
        {"key repeats move on", "abcdef", {Key(KeyCode::BACKSPACE, 3)}, "abc", 3, 3},
        {"shift extends the selection", "abcd", {Shift(KeyCode::LEFT), Shift(KeyCode::LEFT)}, "abcd", 2, 4},
        {"shift home selects to the start", "abcd", {Key(KeyCode::LEFT), Shift(KeyCode::HOME)}, "abcd", 0, 3},
        {"shift end selects to the end", "abcd", {Key(KeyCode::HOME), Shift(KeyCode::END)}, "abcd", 4, 0},
        {"typing replaces the selection",
         "abcd",
         {Shift(KeyCode::LEFT), Shift(KeyCode::LEFT), Typed("Z")},
         "abZ",
         3,
         3},
        {"backspace removes the selection",
         "abcd",
         {Key(KeyCode::HOME), Shift(KeyCode::RIGHT), Shift(KeyCode::RIGHT), Key(KeyCode::BACKSPACE)},
         "cd",
         0,
         0},
        {"left leaves a selection at its start",
         "abcd",
         {Shift(KeyCode::LEFT), Shift(KeyCode::LEFT), Key(KeyCode::LEFT)},
         "abcd",
         2,
         2},
        {"right leaves a selection at its end",
         "abcd",
         {Key(KeyCode::HOME), Shift(KeyCode::RIGHT), Key(KeyCode::RIGHT)},
         "abcd",
         1,
         1},
        {"a two-byte character is one step",
         "h\xC3\xA9llo",
         {Key(KeyCode::HOME), Key(KeyCode::RIGHT, 2), Key(KeyCode::BACKSPACE)},
         "hllo",
         1,
         1},
        {"CJK backspace", "生命值", {Key(KeyCode::LEFT), Key(KeyCode::BACKSPACE)}, "生值", 1, 1},
        {"CJK typed between CJK", "生值", {Key(KeyCode::LEFT), Typed("命")}, "生命值", 2, 2},
        {"CJK selection deleted",
         "你好世界",
         {Shift(KeyCode::LEFT), Shift(KeyCode::LEFT), Key(KeyCode::DELETE)},
         "你好",
         2,
         2},
        {"a four-byte emoji is one step", "a😀b", {Key(KeyCode::LEFT), Key(KeyCode::BACKSPACE)}, "ab", 1, 1},
        {"markup is text", "", {Typed("<b>x</b>")}, "<b>x</b>", 8, 8},
    };
    for (const EditCase& c : cases) {
        SCOPED_TRACE(c.name);
        Focus(c.start);
        Apply(c.strokes);
        EXPECT_EQ(field->GetText(), c.text);
        EXPECT_EQ(field->CaretPosition(), c.caret);
        EXPECT_EQ(field->SelectionAnchor(), c.anchor);
        EXPECT_EQ(text->GetText(), c.text) << "the text component shows the text";
        // Ends the edit so that the next row's Focus starts from an unfocused field.
        field->DeactivateInputField();
    }
}

// Three typed letters in one frame raise one change, "axyzb", and two backspaces in one frame
// raise one more, "axb". The frames that only move the caret or extend the selection raise
// nothing.
TEST_F(InputFieldTest, EachEditingFrameRaisesTheNewTextOnceAndCaretMovesNone) {
    Focus("ab");
    Apply({Key(KeyCode::LEFT), Typed("xyz"), Key(KeyCode::BACKSPACE, 2), Shift(KeyCode::HOME)});
    EXPECT_EQ(changes, (std::vector<std::string>{"axyzb", "axb"}));
}

TEST_F(InputFieldTest, TheCharacterLimitCutsTypedSetAndPastedText) {
    field->SetCharacterLimit(5);
    Focus("abc");
    Apply({Typed("defgh")});
    EXPECT_EQ(field->GetText(), "abcde") << "a paste that does not fit is cut";
    Apply({Typed("x")});
    EXPECT_EQ(field->GetText(), "abcde");
    EXPECT_EQ(changes, (std::vector<std::string>{"abcde"})) << "a refused key changes nothing";
    // Selecting "de" leaves three characters that count towards the limit of 5, so two of the
    // three typed letters fit.
    Apply({Shift(KeyCode::LEFT), Shift(KeyCode::LEFT), Typed("XYZ")});
    EXPECT_EQ(field->GetText(), "abcXY") << "the selection's room is free";

    field->SetCharacterLimit(3);
    EXPECT_EQ(field->GetText(), "abc") << "a lower limit cuts at once";
    EXPECT_EQ(changes.back(), "abc");
    EXPECT_LE(field->CaretPosition(), 3);
    field->SetText("123456");
    EXPECT_EQ(field->GetText(), "123");

    field->SetCharacterLimit(3);
    Focus("");
    // Four characters of three bytes each are cut to three characters; a limit counted in bytes
    // would have kept only one.
    Apply({Typed("你好世界")});
    EXPECT_EQ(field->GetText(), "你好世") << "the limit counts characters, not bytes";

    field->SetCharacterLimit(0);
    // The field is still focused with its caret after the third character, so the new text is
    // appended there.
    Apply({Typed("界界")});
    EXPECT_EQ(field->GetText(), "你好世界界") << "0 is no limit";
}

TEST_F(InputFieldTest, BadTextIsLoggedAndMadeValid) {
    engine::LogCapture log;
    // The literal is in two pieces because a hex escape takes in every hex digit that follows it,
    // and b is one. The bad byte becomes U+FFFD, whose UTF-8 bytes are EF BF BD.
    field->SetText(
        "a\xFF"
        "b");
    EXPECT_TRUE(log.Contains("not valid UTF-8", engine::LogLevel::ERROR));
    EXPECT_EQ(field->GetText(),
              "a\xEF\xBF\xBD"
              "b");
    // The newline and the tab are dropped with nothing put in their place, which joins the two
    // words.
    field->SetText("one\ntwo\t!");
    EXPECT_TRUE(log.Contains("control characters", engine::LogLevel::WARNING));
    EXPECT_EQ(field->GetText(), "onetwo!");
    // A negative limit is stored as 0, which means no limit.
    field->SetCharacterLimit(-2);
    EXPECT_TRUE(log.Contains("character limit -2", engine::LogLevel::WARNING));
    EXPECT_EQ(field->CharacterLimit(), 0);
}

TEST_F(InputFieldTest, ThePlaceholderShowsOnlyWhileTheTextIsEmpty) {
    EXPECT_TRUE(placeholder->GetSceneObject().IsActiveSelf());
    Focus("");
    Apply({Typed("1")});
    EXPECT_FALSE(placeholder->GetSceneObject().IsActiveSelf());
    Apply({Key(KeyCode::BACKSPACE)});
    EXPECT_TRUE(placeholder->GetSceneObject().IsActiveSelf());
    // Cleared so that the empty list below speaks only for SetTextWithoutNotify, which still has
    // to hide the placeholder.
    changes.clear();
    field->SetTextWithoutNotify("13800000000");
    EXPECT_FALSE(placeholder->GetSceneObject().IsActiveSelf());
    EXPECT_TRUE(changes.empty());
}

TEST_F(InputFieldTest, EnterEndsTheEditKeepingTheTextTypedBeforeIt) {
    Focus("");
    // Text and Enter arrive in the same frame. The text has to be taken in before the edit ends,
    // or the end event would carry an empty string.
    Apply({{"ok", KeyCode::RETURN}});
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ends, (std::vector<std::string>{"ok"}));
    Apply({Typed("more"), Key(KeyCode::BACKSPACE)});
    EXPECT_EQ(field->GetText(), "ok") << "an unfocused field ignores the keyboard";
    EXPECT_FALSE(field->CaretRect());
    EXPECT_EQ(ends.size(), 1u);
}

TEST_F(InputFieldTest, APressFocusesAndAPressElsewhereGivesTheFocusUp) {
    SceneObject& other = MakeImage(*canvasObject, "Other", {0, -200}, {200, 60}).GetSceneObject();
    other.AddComponent<engine::ui::Button>();
    field->SetText("hello");
    Click(FIELD_CENTRE);
    EXPECT_TRUE(field->IsFocused());
    EXPECT_TRUE(Input::TextInputWanted()) << "the window is asked for text input while focused";
    Click(NOWHERE);
    EXPECT_FALSE(field->IsFocused()) << "a press on nothing";
    EXPECT_EQ(ends, (std::vector<std::string>{"hello"}));
    // The request for text input is checked after one more frame, so it may lapse a frame later
    // than the focus.
    Step();
    EXPECT_FALSE(Input::TextInputWanted());

    Click(FIELD_CENTRE);
    // The centre of the other control: 200 below the field's centre, so y is 320 - 200 = 120.
    Click({568, 120});
    EXPECT_FALSE(field->IsFocused()) << "a press on another control";
    EXPECT_EQ(ends.size(), 2u);
}

TEST_F(InputFieldTest, ANotInteractableOrDisabledFieldNeitherEditsNorShowsACaret) {
    Focus("abc");
    EXPECT_TRUE(field->CaretRect());
    field->SetInteractable(false);
    // Losing interactability is checked after a step, whereas SetEnabled(false) below must end the
    // edit at once, with no step between.
    Step();
    EXPECT_FALSE(field->IsFocused());
    EXPECT_FALSE(field->CaretRect());
    EXPECT_EQ(ends, (std::vector<std::string>{"abc"}));
    Click(FIELD_CENTRE);
    Apply({Typed("x")});
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(field->GetText(), "abc");

    field->SetInteractable(true);
    Focus("abc");
    field->SetEnabled(false);
    EXPECT_FALSE(field->IsFocused());
    EXPECT_FALSE(field->CaretRect());
    EXPECT_EQ(ends.size(), 2u);
}

TEST_F(InputFieldTest, APressPlacesTheCaretAtTheNearestBoundary) {
    REQUIRE_FONT();
    struct Line {
        const char* value;
        size_t count;
    };
    for (const Line line : {Line{"abcdef", 6}, Line{"你好世界", 4}, Line{"<b>a</b>", 8}}) {
        SCOPED_TRACE(line.value);
        field->SetText(line.value);
        text->UpdateGeometry();
        const size_t count = text->Generator().Quads().size();
        // Each character gives one quad, tags included, so "<b>a</b>" has 8. The check is fatal
        // because the count decides which quads Boundary reads.
        ASSERT_EQ(count, line.count);
        for (size_t boundary = 0; boundary <= count; ++boundary) {
            // The press lands one unit to the side of the boundary, still nearest to it. The last
            // boundary is approached from the left, to stay on the last glyph.
            Click(Boundary(boundary) + Vector2{boundary < count ? 1.0f : -1.0f, 0.0f});
            EXPECT_EQ(field->CaretPosition(), static_cast<int>(boundary));
            EXPECT_EQ(field->SelectionAnchor(), static_cast<int>(boundary));
            Step();
            ASSERT_TRUE(field->CaretRect());
            EXPECT_NEAR(field->CaretRect()->Center().x, Boundary(boundary).x, 3.0f) << "the caret is drawn there";
        }
        // x is 568 + 230 = 798, beyond the label's right edge at 796 but still inside the field,
        // which ends at 808.
        Click(FIELD_CENTRE + Vector2{230, 0});
        EXPECT_EQ(field->CaretPosition(), static_cast<int>(count)) << "past the end";
        // A press with Shift moves only the caret; the anchor stays at the end, where the press
        // before put it.
        Click(Boundary(1), true);
        EXPECT_EQ(field->CaretPosition(), 1) << "shift extends";
        EXPECT_EQ(field->SelectionAnchor(), static_cast<int>(count));
        Click(NOWHERE);
    }
}

TEST_F(InputFieldTest, TheSelectionIsDrawnOverTheSelectedCharactersOneRectanglePerLine) {
    REQUIRE_FONT();
    Focus("abcdef");
    Apply({Key(KeyCode::HOME), Shift(KeyCode::RIGHT), Shift(KeyCode::RIGHT), Shift(KeyCode::RIGHT)});
    ASSERT_EQ(field->SelectionRects().size(), 1u);
    const Rect selected = field->SelectionRects().front();
    EXPECT_NEAR(selected.min.x, Boundary(0).x, 3.0f);
    EXPECT_NEAR(selected.max.x, Boundary(3).x, 3.0f);

    text->SetWrap(true);
    Focus("线一线一线一线一线一线一线一线一线一线一线一线一线一线一线一线一线一线一");
    // Shift with Home reaches the start of the whole text, not of the last line, so every wrapped
    // line gets a rectangle.
    Apply({Shift(KeyCode::HOME)});
    EXPECT_GT(text->Generator().LineCount(), 1);
    const std::vector<Rect> lines = field->SelectionRects();
    ASSERT_EQ(lines.size(), static_cast<size_t>(text->Generator().LineCount()));
    // The y axis points up, so the first line has the larger y. One unit of slack allows
    // neighbouring rectangles to touch or slightly overlap.
    EXPECT_GT(lines[0].min.y, lines[1].max.y - 1.0f) << "the first line above the second";
    Apply({Key(KeyCode::RIGHT)});
    EXPECT_TRUE(field->SelectionRects().empty());
}

TEST_F(InputFieldTest, TheSelectionDrawsBehindTheTextAndTheCaretInFrontInTheTextsColour) {
    const SceneObject& object = field->GetSceneObject();
    std::vector<std::string> order;
    for (size_t i = 0; i < object.ChildCount(); ++i)
        order.push_back(object.Child(i).Name());
    // Children are drawn in order, later ones on top. The fixture makes only the text and the
    // placeholder, so the field itself must put its selection mark before them and its caret
    // after.
    EXPECT_EQ(order, (std::vector<std::string>{"Selection", "Text", "Placeholder", "Caret"}));
    Focus("abc");
    const auto* caret = object.FindChild("Caret")->GetComponent<engine::ui::InputFieldMark>();
    ASSERT_NE(caret, nullptr);
    EXPECT_EQ(caret->GetColor(), text->GetColor());
    EXPECT_EQ(caret->Rects().size(), 1u);
}

TEST_F(InputFieldTest, HeadlessTextComesThroughTheInputQueue) {
    Focus("");
    // Queued pieces are joined in order and reach the field through NewFrame, so this test calls
    // that itself instead of using Apply, which adds text directly.
    Input::QueueText("138");
    Input::QueueText("00");
    Input::NewFrame();
    Step();
    EXPECT_EQ(field->GetText(), "13800");
}

TEST_F(InputFieldTest, TheCaretBlinksAndShowsAtOnceAfterAnEdit) {
    Focus("abc");
    ASSERT_TRUE(field->CaretRect());
    ASSERT_TRUE(StepUntil(InputField::CARET_BLINK_PERIOD, [&] { return !field->CaretRect(); }));
    EXPECT_TRUE(StepUntil(InputField::CARET_BLINK_PERIOD, [&] { return field->CaretRect().has_value(); }))
        << "it comes back";
    // Waits for the hidden half of the blink again; otherwise the caret could be visible below
    // without the key having shown it.
    ASSERT_TRUE(StepUntil(InputField::CARET_BLINK_PERIOD, [&] { return !field->CaretRect(); }));
    Apply({Key(KeyCode::LEFT)});
    EXPECT_TRUE(field->CaretRect()) << "a caret move shows it";
}

// The field keeps all 70 digits, while the text component holds only the run that fits its width.
// That run follows the caret, so a position on screen has to be mapped back to a position in the
// full text.
TEST_F(InputFieldTest, ALongLineShowsThePartAroundTheCaret) {
    REQUIRE_FONT();
    const std::string digits = "0123456789012345678901234567890123456789012345678901234567890123456789";
    Focus("");
    Apply({Typed(digits)});
    const float width = text->GetRectTransform().CanvasRect().Size().x;
    EXPECT_LT(text->GetText().size(), digits.size());
    EXPECT_TRUE(digits.ends_with(text->GetText())) << "the end, where the caret is";
    EXPECT_LE(text->PreferredWidth(), width);
    Apply({Key(KeyCode::HOME)});
    EXPECT_TRUE(digits.starts_with(text->GetText())) << "the start, after Home";
    Step();
    ASSERT_TRUE(field->CaretRect());
    EXPECT_NEAR(field->CaretRect()->Center().x, Boundary(0).x, 3.0f);
    // Enter ends the edit while the start of the line is shown, so boundary 2 of the visible part
    // is also position 2 of the full text.
    Apply({Key(KeyCode::RETURN)});
    Click(Boundary(2));
    EXPECT_EQ(field->CaretPosition(), 2) << "a press on an unfocused field maps onto the part it shows";
    // The click above focused the field again, so 60 of the 70 digits can be deleted, and the 10
    // left fit whole.
    Apply({Key(KeyCode::END), Key(KeyCode::BACKSPACE, 60)});
    EXPECT_EQ(text->GetText(), "0123456789") << "a shorter text shows whole again";
}

// Adds nothing to the fixture; the separate suite name lets the screenshot tests be filtered on
// their own.
class InputFieldScreenshotTest : public InputFieldTest {};

TEST_F(InputFieldScreenshotTest, AFocusedFieldWithACaretAndASelection) {
    REQUIRE_FONT();
    Focus("Marrow and vale");
    // The text has 15 characters: five steps left put the caret at 10, and three more with Shift
    // take it to 7, selecting "and".
    Apply({Key(KeyCode::LEFT, 5), Shift(KeyCode::LEFT), Shift(KeyCode::LEFT), Shift(KeyCode::LEFT)});
    StepAndScreenshot("input_field_caret_and_selection_en");
}

TEST_F(InputFieldScreenshotTest, AnEmptyFieldShowsItsPlaceholder) {
    REQUIRE_FONT();
    StepAndScreenshot("input_field_placeholder_en");
    placeholder->SetText("请输入手机号码");
    Focus("");
    StepAndScreenshot("input_field_placeholder_focused_zh-CN");
}

TEST_F(InputFieldScreenshotTest, AWrappedSuggestionBoxSelectsAcrossLines) {
    REQUIRE_FONT();
    RectTransform::Of(field->GetSceneObject()).SetSizeDelta({480, 150});
    text->SetWrap(true);
    text->SetAlignment(engine::ui::TextAnchor::UPPER_LEFT);
    Focus("建议：希望增加更多的武器和地图，每一波的怪物再多一些，Boss 战更有挑战性。");
    // From the end at 39, six steps left reach 33. One and then 24 steps with Shift select 25
    // characters, back to position 8.
    Apply({Key(KeyCode::LEFT, 6), Shift(KeyCode::LEFT), Shift(KeyCode::LEFT, 24)});
    StepAndScreenshot("input_field_wrapped_selection_zh-CN");
}

TEST_F(InputFieldScreenshotTest, ChineseTextWithACaretAndASelection) {
    REQUIRE_FONT();
    Focus("反馈：游戏很好玩");
    // The caret goes from 8 to 6, then with Shift to 4, which selects the two characters 戏很.
    Apply({Key(KeyCode::LEFT, 2), Shift(KeyCode::LEFT), Shift(KeyCode::LEFT)});
    StepAndScreenshot("input_field_caret_and_selection_zh-CN");
}

}  // namespace
