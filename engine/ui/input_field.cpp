/*
 * Edits a text from the keyboard and pointer while focused, and draws its caret and selection on
 * child marks. Update passes the frame's input through ApplyKeyboard to Insert, Erase and
 * MoveCaret, which work in code points and turn to bytes only to touch the string. ShowText then
 * picks the window of text to show, and PlaceMarks, run from LateUpdate, measures the result.
 * Caret and anchor must stay within the text's length; subtracting m_window.start turns them into
 * boundaries of the shown glyphs.
 */
#include "engine/ui/input_field.h"

#include <utf8.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_field_mark.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine::ui {

namespace {

// The checked utf8 calls here and in ByteAt throw on malformed input, so the text must have gone
// through Sanitized first.
int CodePoints(const std::string& text) {
    return static_cast<int>(utf8::distance(text.begin(), text.end()));
}

/// The byte where code point `index` of `text` starts (the end for the count).
size_t ByteAt(const std::string& text, int index) {
    auto at = text.begin();
    // Index 2 of "aéb" gives byte 3, because "é" takes two bytes. An index past the last code
    // point throws, so callers keep it in range.
    utf8::advance(at, index, text.end());
    return static_cast<size_t>(at - text.begin());
}

/// `text` up to its `limit`-th code point (all of it for 0).
std::string Cut(std::string text, int limit) {
    if (limit <= 0 || CodePoints(text) <= limit) return text;
    text.erase(ByteAt(text, limit));
    return text;
}

bool IsControl(char32_t codePoint) {
    return codePoint < 0x20 || (codePoint >= 0x7F && codePoint < 0xA0);
}

/// `text` as valid UTF-8 without control characters; what had to change is logged for `field`.
std::string Sanitized(std::string text, const SceneObject& field) {
    // Repair comes first, because utf8::next below would throw on a broken sequence.
    if (!utf8::is_valid(text.begin(), text.end())) {
        Log::Error("InputField '{}': the text is not valid UTF-8; its broken bytes are replaced", field.Name());
        std::string valid;
        utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(valid));
        text = std::move(valid);
    }
    std::string kept;
    for (auto it = text.begin(); it != text.end();) {
        const char32_t codePoint = utf8::next(it, text.end());
        if (!IsControl(codePoint)) utf8::append(codePoint, std::back_inserter(kept));
    }
    // Dropping is the only thing that can change the size here, as the comparison is with the
    // already repaired text.
    if (kept.size() != text.size()) {
        Log::Warning("InputField '{}': control characters in '{}' are dropped", field.Name(), Log::Excerpt(text));
    }
    return kept;
}

Rect Moved(Rect rect, Vector2 by) {
    return {rect.min + by, rect.max + by};
}

/// The canvas point the text component's quads are relative to (its pivot), as `Text` draws them.
Vector2 PivotPoint(const Text& text) {
    const RectTransform& rect = text.GetRectTransform();
    const Rect area = rect.CanvasRect();
    return area.min + Vector2{area.Size().x * rect.Pivot().x, area.Size().y * rect.Pivot().y};
}

InputFieldMark& CreateMark(SceneObject& parent, std::string name) {
    return parent.CreateChild(std::move(name)).AddComponent<InputFieldMark>();
}

}  // namespace

void InputField::Awake() {
    Selectable::Awake();
    m_selectionMark = CreateMark(GetSceneObject(), "Selection");
}

void InputField::Update() {
    if (!m_focused) return;
    // The event system keeps the selection when a press lands on nothing; the focus still goes.
    const bool pressedElsewhere = Input::GetMouseButtonDown(0) && m_pressFrame != Time::frameCount();
    // A press on this field has stamped m_pressFrame with the current frame and so does not count
    // as elsewhere. That needs OnPointerDown to run before this Update within the frame.
    if (!IsSelected() || !IsInteractable() || pressedElsewhere) {
        DeactivateInputField();
        return;
    }
    Input::WantTextInput();
    ApplyKeyboard();
}

void InputField::LateUpdate() {
    PlaceMarks();
}

void InputField::OnDisable() {
    DeactivateInputField();
    // With the focus gone this empties both marks at once, without relying on another LateUpdate.
    PlaceMarks();
    Selectable::OnDisable();
}

void InputField::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (!IsInteractable()) return;
    m_pressFrame = Time::frameCount();
    // Read before m_focused is set below: a Shift press on an unfocused field places the caret
    // plainly instead of selecting from an old anchor.
    const bool extend = m_focused && Input::GetKey(KeyCode::SHIFT);
    Text* text = m_textComponent.Get();
    if (!text) {
        ActivateInputField();
        return;
    }
    // Focused without moving the caret to the end first: the press maps onto the part of the text shown now.
    m_focused = true;
    const InputFieldLayout layout(*text);
    const Vector2 local = text->GetRectTransform().ScreenPointToLocalPoint(data.position);
    // The layout knows only the shown part, so boundary 3 in a window starting at 5 is position 8
    // of the text.
    MoveCaret(m_window.start + layout.NearestBoundary(local), extend);
    Touched();
}

void InputField::SetText(std::string text) {
    if (Take(std::move(text))) onValueChanged.Raise(m_text);
}

void InputField::SetTextWithoutNotify(std::string text) {
    Take(std::move(text));
}

void InputField::SetCharacterLimit(int limit) {
    if (limit < 0) Log::Warning("InputField '{}': character limit {} counts as none", GetSceneObject().Name(), limit);
    m_characterLimit = std::max(limit, 0);
    std::string cut = Cut(m_text, m_characterLimit);
    if (cut == m_text) return;
    m_text = std::move(cut);
    // Either end may now lie past the shorter text, where a later ByteAt would throw.
    m_caret = std::min(m_caret, Length());
    m_anchor = std::min(m_anchor, Length());
    ShowText();
    onValueChanged.Raise(m_text);
}

void InputField::SetTextComponent(Text& text) {
    // The n-th glyph quad must be the n-th code point, and a typed "<b>" is text.
    text.SetRichText(false);
    m_textComponent = text;
    // The mark is made once; setting another text component reuses it.
    if (!m_caretMark) m_caretMark = CreateMark(GetSceneObject(), "Caret");
    ShowText();
}

void InputField::SetPlaceholder(Graphic& placeholder) {
    m_placeholder = placeholder;
    ShowText();
}

void InputField::ActivateInputField() {
    // Update takes the focus from a field that is not selected, so selecting has to go with
    // focusing.
    if (!IsSelected()) Select();
    m_focused = true;
    MoveCaret(Length(), false);
    Touched();
}

void InputField::DeactivateInputField() {
    if (!m_focused) return;
    // Cleared before the event, so a handler that calls this method again returns early and
    // onEndEdit is raised once.
    m_focused = false;
    m_anchor = m_caret;
    onEndEdit.Raise(m_text);
}

std::optional<Rect> InputField::CaretRect() const {
    const InputFieldMark* mark = m_caretMark.Get();
    if (!mark || mark->Rects().empty()) return std::nullopt;
    return mark->Rects().front();
}

std::vector<Rect> InputField::SelectionRects() const {
    const InputFieldMark* mark = m_selectionMark.Get();
    return mark ? mark->Rects() : std::vector<Rect>{};
}

bool InputField::Take(std::string text) {
    // Control characters go before the cut, so they use up none of the limit: with a limit of 3,
    // "a", a line feed and "bcd" become "abc".
    text = Cut(Sanitized(std::move(text), GetSceneObject()), m_characterLimit);
    const bool changed = text != m_text;
    m_text = std::move(text);
    m_caret = m_anchor = Length();
    ShowText();
    return changed;
}

void InputField::ApplyKeyboard() {
    // The state before the edits lets the whole frame raise onValueChanged at most once, and not
    // at all when a typed character is erased again in the same frame.
    const std::string before = m_text;
    const int caret = m_caret;
    const int anchor = m_anchor;
    // The frame's text and keys come apart; the text goes first, so an Enter right after typing keeps it.
    if (!Input::InputString().empty()) Insert(Input::InputString());
    bool ended = false;
    for (KeyCode key : Input::KeyPresses()) {
        if (key == KeyCode::RETURN) {
            // Keys after Enter in the same frame are not applied.
            ended = true;
            break;
        }
        ApplyKey(key, Input::GetKey(KeyCode::SHIFT));
    }
    if (m_text != before || m_caret != caret || m_anchor != anchor) Touched();
    if (m_text != before) onValueChanged.Raise(m_text);
    // Ending comes last, so listeners get the new value before onEndEdit.
    if (ended) DeactivateInputField();
}

void InputField::ApplyKey(KeyCode key, bool extend) {
    switch (key) {
        case KeyCode::BACKSPACE:
            Erase(-1);
            break;
        case KeyCode::DELETE:
            Erase(1);
            break;
        case KeyCode::LEFT:
            // Without Shift a selection collapses to its near end instead of stepping: with the
            // anchor at 3 and the caret at 7, Left goes to 3 and Right stays at 7.
            MoveCaret(HasSelection() && !extend ? SelectionStart() : std::max(m_caret - 1, 0), extend);
            break;
        case KeyCode::RIGHT:
            MoveCaret(HasSelection() && !extend ? SelectionEnd() : std::min(m_caret + 1, Length()), extend);
            break;
        case KeyCode::HOME:
            MoveCaret(0, extend);
            break;
        case KeyCode::END:
            MoveCaret(Length(), extend);
            break;
        default:
            break;
    }
}

void InputField::Insert(std::string typed) {
    typed = Sanitized(std::move(typed), GetSceneObject());
    if (typed.empty()) return;
    // Step 0 removes only a selection. It must precede the room calculation: with a limit of 5 and
    // 2 of 5 characters selected, 2 can be typed.
    Erase(0);
    if (m_characterLimit > 0) {
        const int room = m_characterLimit - Length();
        if (room <= 0) return;
        typed = Cut(std::move(typed), room);
    }
    m_text.insert(ByteAt(m_text, m_caret), typed);
    MoveCaret(m_caret + CodePoints(typed), false);
}

void InputField::Erase(int step) {
    int from = SelectionStart();
    int to = SelectionEnd();
    if (from == to) {
        // From caret 4, step -1 covers 3 to 4 and step 1 covers 4 to 5. At the ends of the text
        // the clamps make both equal, and nothing is erased.
        from = std::clamp(std::min(m_caret, m_caret + step), 0, Length());
        to = std::clamp(std::max(m_caret, m_caret + step), 0, Length());
    }
    if (from == to) return;
    const size_t begin = ByteAt(m_text, from);
    m_text.erase(begin, ByteAt(m_text, to) - begin);
    MoveCaret(from, false);
}

void InputField::MoveCaret(int position, bool extend) {
    m_caret = std::clamp(position, 0, Length());
    // Leaving the anchor where it was is what creates or changes a selection.
    if (!extend) m_anchor = m_caret;
}

int InputField::Length() const {
    return CodePoints(m_text);
}

void InputField::Touched() {
    m_blinkStart = Time::unscaledTime();
    ShowText();
}

void InputField::ShowText() {
    if (Graphic* placeholder = m_placeholder.Get()) placeholder->GetSceneObject().SetActive(m_text.empty());
    Text* shown = m_textComponent.Get();
    if (!shown) return;
    // Passing the previous start keeps the view still while the caret moves inside it.
    m_window = InputFieldLayout::FitWindow(*shown, m_text, m_caret, m_window.start);
    const size_t begin = ByteAt(m_text, m_window.start);
    shown->SetText(m_text.substr(begin, ByteAt(m_text, m_window.end) - begin));
}

void InputField::PlaceMarks() {
    std::vector<Rect> caret;
    std::vector<Rect> selection;
    Text* text = m_textComponent.Get();
    if (text && m_focused && IsInteractable() && IsActiveAndEnabled()) {
        const InputFieldLayout layout(*text);
        const Vector2 origin = PivotPoint(*text);
        // Timed from the last Touched: 0.1 seconds later the caret shows, at 0.3 it is hidden, and
        // at 0.6 it shows again.
        const bool blinkOn =
            std::fmod(Time::unscaledTime() - m_blinkStart, CARET_BLINK_PERIOD) < CARET_BLINK_PERIOD * 0.5f;
        if (blinkOn) caret.push_back(Moved(layout.CaretRect(m_caret - m_window.start, CARET_WIDTH), origin));
        // Selection ends outside the window give positions below 0 or past the last glyph; the
        // layout clamps them to the shown part.
        for (const Rect& rect :
             layout.SelectionRects(SelectionStart() - m_window.start, SelectionEnd() - m_window.start))
            selection.push_back(Moved(rect, origin));
    }
    if (InputFieldMark* mark = m_caretMark.Get()) {
        if (text) mark->SetColor(text->GetColor());
        // An empty list is passed on too, which clears the caret when unfocused or blinking off.
        mark->SetRects(std::move(caret));
    }
    if (InputFieldMark* mark = m_selectionMark.Get()) {
        mark->SetColor(m_selectionColor);
        mark->SetRects(std::move(selection));
    }
}

}  // namespace engine::ui
