/*
 * Funnels pointer clicks and code-driven presses through `Press`, which raises `onClick`.
 */
#include "engine/ui/button.h"

namespace engine::ui {

void Button::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) Press();
}

void Button::Press() {
    if (InteractableFlag() && IsActiveAndEnabled()) onClick.Raise();
}

}  // namespace engine::ui
