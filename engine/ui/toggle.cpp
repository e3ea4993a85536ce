/*
 * Flips a flag on a click and keeps the check mark's object active exactly while the flag is set;
 * every change of state ends in ShowCheckMark.
 */
#include "engine/ui/toggle.h"

#include "engine/core/scene_object.h"
#include "engine/ui/graphic.h"

namespace engine::ui {

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowCheckMark();
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) Press();
}

void Toggle::SetIsOn(bool on) {
    if (on == m_isOn) return;
    SetIsOnWithoutNotify(on);
    onValueChanged.Raise(m_isOn);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    m_isOn = on;
    ShowCheckMark();
}

void Toggle::Press() {
    // Canvas groups are left out here; OnPointerClick checks them before calling.
    if (InteractableFlag() && IsActiveAndEnabled()) SetIsOn(!m_isOn);
}

void Toggle::SetCheckMark(Graphic& graphic) {
    m_checkMark = graphic;
    ShowCheckMark();
}

void Toggle::ShowCheckMark() {
    if (Graphic* mark = m_checkMark.Get()) mark->GetSceneObject().SetActive(m_isOn);
}

}  // namespace engine::ui
