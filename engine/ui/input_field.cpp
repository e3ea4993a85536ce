#include "engine/ui/input_field.h"

#include <utf8.h>

#include <iterator>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/input/input.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"

namespace engine::ui {

namespace {

int CodePoints(const std::string& text) {
    return static_cast<int>(utf8::distance(text.begin(), text.end()));
}

/// `text` up to its `limit`-th code point (all of it for 0).
std::string Cut(std::string text, int limit) {
    if (limit <= 0 || CodePoints(text) <= limit) return text;
    auto end = text.begin();
    utf8::advance(end, limit, text.end());
    text.erase(end, text.end());
    return text;
}

/// `text` without its last code point.
void PopCodePoint(std::string& text) {
    if (text.empty()) return;
    auto end = text.end();
    utf8::prior(end, text.begin());
    text.erase(end, text.end());
}

}  // namespace

void InputField::Update() {
    if (!m_focused) return;
    if (!IsSelected() || !IsInteractable()) {
        DeactivateInputField();
        return;
    }
    ApplyKeyboard();
}

void InputField::OnDisable() {
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (IsInteractable()) ActivateInputField();
}

void InputField::SetText(std::string text) {
    if (Take(std::move(text))) onValueChanged.Raise(m_text);
}

void InputField::SetTextWithoutNotify(std::string text) {
    Take(std::move(text));
}

void InputField::SetCharacterLimit(int limit) {
    m_characterLimit = limit < 0 ? 0 : limit;
    SetText(m_text);
}

void InputField::SetTextComponent(Text& text) {
    m_textComponent = text;
    ShowText();
}

void InputField::SetPlaceholder(Graphic& placeholder) {
    m_placeholder = placeholder;
    ShowText();
}

void InputField::ActivateInputField() {
    if (!IsSelected()) Select();
    m_focused = true;
    m_caret = m_anchor = CodePoints(m_text);
}

void InputField::DeactivateInputField() {
    if (!m_focused) return;
    m_focused = false;
    m_anchor = m_caret;
    onEndEdit.Raise(m_text);
}

bool InputField::Take(std::string text) {
    if (!utf8::is_valid(text.begin(), text.end())) {
        Log::Error("InputField '{}': the text is not valid UTF-8; its broken bytes are replaced",
                   GetSceneObject().Name());
        std::string valid;
        utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(valid));
        text = std::move(valid);
    }
    text = Cut(std::move(text), m_characterLimit);
    const bool changed = text != m_text;
    m_text = std::move(text);
    m_caret = m_anchor = CodePoints(m_text);
    ShowText();
    return changed;
}

void InputField::ApplyKeyboard() {
    std::string text = m_text;
    for (KeyCode key : Input::KeyPresses()) {
        if (key == KeyCode::BACKSPACE) PopCodePoint(text);
        if (key == KeyCode::RETURN) {
            DeactivateInputField();
            break;
        }
    }
    text += Input::InputString();
    SetText(std::move(text));
}

void InputField::ShowText() {
    if (Text* shown = m_textComponent.Get()) shown->SetText(m_text);
    if (Graphic* placeholder = m_placeholder.Get()) placeholder->GetSceneObject().SetActive(m_text.empty());
}

}  // namespace engine::ui
