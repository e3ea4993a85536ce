#include "engine/ui/button.h"

#include "engine/render/colors.h"
#include "engine/ui/graphic.h"

namespace engine::ui {

void Button::OnEnable() {
    m_hovered = false;
    m_pressed = false;
    if (!m_target) {
        if (Graphic* own = GetComponent<Graphic>()) SetTargetGraphic(*own);
    }
    Tint();
}

void Button::OnPointerEnter(PointerEventData&) {
    m_hovered = true;
    Tint();
}

void Button::OnPointerExit(PointerEventData&) {
    m_hovered = false;
    Tint();
}

void Button::OnPointerDown(PointerEventData&) {
    m_pressed = true;
    Tint();
}

void Button::OnPointerUp(PointerEventData&) {
    m_pressed = false;
    Tint();
}

void Button::OnPointerClick(PointerEventData&) {
    Press();
}

void Button::Press() {
    if (m_interactable && IsActiveAndEnabled()) onClick.Raise();
}

void Button::SetInteractable(bool interactable) {
    m_interactable = interactable;
    Tint();
}

void Button::SetTargetGraphic(Graphic& graphic) {
    m_target = graphic;
    m_baseColor = graphic.GetColor();
    Tint();
}

void Button::SetColors(const ColorBlock& colors) {
    m_colors = colors;
    Tint();
}

void Button::Tint() {
    Graphic* target = m_target.Get();
    if (!target) return;
    Color state = !m_interactable ? m_colors.disabled
                  : m_pressed     ? m_colors.pressed
                  : m_hovered     ? m_colors.highlighted
                                  : m_colors.normal;
    target->SetColor(Colors::Multiply(m_baseColor, state));
}

}  // namespace engine::ui
