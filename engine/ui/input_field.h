#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/ui/selectable.h"

namespace engine::ui {

class Graphic;
class Text;

/// A field the player types text into. A press focuses it; while it is focused the keyboard edits its text: the
/// typed UTF-8 text goes in at the caret (replacing the selection), Backspace and Delete remove the selection or
/// the code point before or after the caret, Left and Right move the caret (Home and End to the ends) and extend
/// the selection while Shift is held, Enter ends the edit. A press somewhere else (or disabling it) gives up the
/// focus and raises `onEndEdit`. The text shows in its text component; the placeholder shows only while the text
/// is empty. Positions count code points, never bytes, so a caret is never inside a character.
class InputField final : public Selectable {
public:
    void Update() override;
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

    /// Raised with the new text whenever an edit or `SetText` changes it.
    Event<const std::string&> onValueChanged;
    /// Raised with the text when the field gives up the focus.
    Event<const std::string&> onEndEdit;

private:
    /// Takes `text` (valid UTF-8, cut to the limit) and shows it; whether it differs from the text before.
    bool Take(std::string text);
    void ApplyKeyboard();
    void ShowText();

    std::string m_text;
    Ref<Text> m_textComponent;
    Ref<Graphic> m_placeholder;
    int m_characterLimit = 0;
    int m_caret = 0;
    int m_anchor = 0;
    bool m_focused = false;
};

}  // namespace engine::ui
