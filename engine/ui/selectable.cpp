/*
 * Turns pointer events and selection into a colour on a target graphic. Handlers update the
 * hovered and pressed flags, and Tint picks one state colour and multiplies it into the base
 * colour saved when the graphic was set. Selection is not stored here: the event system holds it,
 * so IsSelected compares against that and Select and Deselect change it there.
 */
#include "engine/ui/selectable.h"

#include "engine/render/colors.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_system.h"

namespace engine::ui {

void Selectable::OnEnable() {
    m_hovered = false;
    m_pressed = false;
    if (!m_target) {
        if (Graphic* own = GetComponent<Graphic>()) SetTargetGraphic(*own);
    }
    Tint();
}

void Selectable::OnDisable() {
    m_hovered = false;
    m_pressed = false;
    Deselect();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    m_hovered = true;
    Tint();
}

void Selectable::OnPointerExit(PointerEventData&) {
    m_hovered = false;
    Tint();
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    // Set before Select, whose closing Tint then shows the pressed colour.
    m_pressed = true;
    Select();
}

void Selectable::OnPointerUp(PointerEventData&) {
    m_pressed = false;
    Tint();
}

bool Selectable::IsInteractable() const {
    return m_interactable && CanvasGroup::IsInteractable(GetSceneObject());
}

void Selectable::SetInteractable(bool interactable) {
    m_interactable = interactable;
    if (!interactable) {
        m_pressed = false;
        Deselect();
    }
    Tint();
}

void Selectable::SetTargetGraphic(Graphic& graphic) {
    m_target = graphic;
    m_baseColor = graphic.GetColor();
    Tint();
}

Graphic* Selectable::TargetGraphic() const {
    return m_target.Get();
}

void Selectable::SetColors(const ColorBlock& colors) {
    m_colors = colors;
    Tint();
}

bool Selectable::IsSelected() const {
    UISystem* system = UISystem::Find();
    return system && system->Events().CurrentSelection() == this;
}

void Selectable::Select() {
    EventSystem& events = UISystem::Get().Events();
    // Read before the selection is replaced, as the old control could not be found afterwards; the
    // cast also yields null for a selection that is not a Selectable.
    auto* previous = dynamic_cast<Selectable*>(events.CurrentSelection());
    events.SetCurrentSelection(this);
    if (previous && previous != this) previous->Tint();
    Tint();
}

void Selectable::Deselect() {
    // Without this check, disabling one control would clear another's selection.
    if (!IsSelected()) return;
    UISystem::Get().Events().SetCurrentSelection(nullptr);
    Tint();
}

void Selectable::Tint() {
    Graphic* target = m_target.Get();
    if (!target) return;
    // The first match wins, so a pressed control ignores hover and selection. Canvas groups are
    // not consulted: a control blocked only by its group does not take the disabled tint.
    const Color state = !m_interactable ? m_colors.disabled
                        : m_pressed     ? m_colors.pressed
                        : IsSelected()  ? m_colors.selected
                        : m_hovered     ? m_colors.highlighted
                                        : m_colors.normal;
    target->SetColor(Colors::Multiply(m_baseColor, state));
}

}  // namespace engine::ui
