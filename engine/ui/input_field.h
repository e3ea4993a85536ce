#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/render/rect.h"
#include "engine/ui/input_field_layout.h"
#include "engine/ui/selectable.h"

namespace engine {
enum class KeyCode;
}

namespace engine::ui {

class Graphic;
class InputFieldMark;
class Text;

/// A field the player types text into. A press focuses it; while it is focused the keyboard edits its text: the
/// typed UTF-8 text goes in at the caret (replacing the selection), Backspace and Delete remove the selection or
/// the code point before or after the caret, Left and Right move the caret (Home and End to the ends) and extend
/// the selection while Shift is held, Enter ends the edit. A press somewhere else (or disabling it) gives up the
/// focus and raises `onEndEdit`. The text shows in its text component; the placeholder shows only while the text
/// is empty. Positions count code points, never bytes, so a caret is never inside a character.
///
/// A press places the caret at the nearest character boundary (Shift held: extends the selection). While focused
/// it draws a caret (a bar in the text's colour, blinking, shown at once after each edit) and the selection, both on
/// children it creates: "Selection" when it wakes, so it draws behind the texts added after it, and "Caret" when the
/// text component is set, so it draws in front. The text component shows the text as typed (its rich text is turned
/// off); when it does not wrap and the text is too long for it, it shows the part around the caret. The field holds
/// no control characters (line feeds included); a long text breaks into lines only where its text component wraps.
/// It asks `Input` for text input each frame it is focused, so the window shows an input method only then.
class InputField final : public Selectable {
public:
    /// Seconds of one blink: shown for the first half, hidden for the second.
    static constexpr float CARET_BLINK_PERIOD = 0.5f;
    /// Canvas units.
    static constexpr float CARET_WIDTH = 2.0f;

    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnPointerDown(PointerEventData& data) override;

    const std::string& GetText() const { return m_text; }
    /// Cut to the character limit (whole code points); the caret goes to the end. Raises `onValueChanged` when the
    /// text changes. Invalid UTF-8 is logged and replaced.
    void SetText(std::string text);
    /// Sets the text without raising `onValueChanged` (restoring a shown state).
    void SetTextWithoutNotify(std::string text);

    /// Code points the text may hold; 0 means no limit. A lower limit cuts the text at once.
    int CharacterLimit() const { return m_characterLimit; }
    void SetCharacterLimit(int limit);

    /// The text widget that shows the text.
    void SetTextComponent(Text& text);
    /// Shown only while the text is empty.
    void SetPlaceholder(Graphic& placeholder);

    /// The keyboard edits this field.
    bool IsFocused() const { return m_focused; }
    /// Focuses the field, the caret at the end (what a press does, for programs and tests).
    void ActivateInputField();
    /// Gives up the focus; raises `onEndEdit` when it had it.
    void DeactivateInputField();

    /// The caret, in code points from the start.
    int CaretPosition() const { return m_caret; }
    /// The selection runs from this end to the caret; equal to the caret when nothing is selected.
    int SelectionAnchor() const { return m_anchor; }

    /// The selection's tint; translucent, so it reads even where it draws over the text.
    Color SelectionColor() const { return m_selectionColor; }
    void SetSelectionColor(Color color) { m_selectionColor = color; }
    /// Where the caret is drawn this frame, in canvas units; none while it is hidden (not focused, blinking off).
    std::optional<Rect> CaretRect() const;
    /// The selection as drawn this frame, one rectangle per line, in canvas units.
    std::vector<Rect> SelectionRects() const;

    /// Raised with the new text whenever an edit or `SetText` changes it.
    Event<const std::string&> onValueChanged;
    /// Raised with the text when the field gives up the focus.
    Event<const std::string&> onEndEdit;

private:
    /// Takes `text` (made valid, cut to the limit) and shows it, the caret at the end; whether it differs from the
    /// text before.
    bool Take(std::string text);
    void ApplyKeyboard();
    void ApplyKey(KeyCode key, bool extend);
    /// Puts `typed` in at the caret in place of the selection, as much of it as the limit leaves room for.
    void Insert(std::string typed);
    /// Removes the selection, or without one the code point `step` away from the caret (-1 before, 1 after, 0 none).
    void Erase(int step);
    /// Moves the caret to `position`, the anchor with it unless `extend`.
    void MoveCaret(int position, bool extend);
    bool HasSelection() const { return m_caret != m_anchor; }
    int SelectionStart() const { return std::min(m_caret, m_anchor); }
    int SelectionEnd() const { return std::max(m_caret, m_anchor); }
    int Length() const;
    /// The caret was moved or the text edited: the caret shows at once and stays in view.
    void Touched();
    void ShowText();
    void PlaceMarks();

    std::string m_text;
    Ref<Text> m_textComponent;
    Ref<Graphic> m_placeholder;
    Ref<InputFieldMark> m_caretMark;
    Ref<InputFieldMark> m_selectionMark;
    InputFieldLayout::Window m_window;
    Color m_selectionColor{0.66f, 0.81f, 1.0f, 0.5f};
    int m_characterLimit = 0;
    int m_caret = 0;
    int m_anchor = 0;
    float m_blinkStart = 0.0f;
    int64_t m_pressFrame = -1;
    bool m_focused = false;
};

}  // namespace engine::ui
