#pragma once

#include "engine/core/event.h"
#include "engine/ui/selectable.h"

namespace engine::ui {

/// A clickable control: raises `onClick` when the pointer is pressed and released over it while it is
/// interactable, and tints its target graphic by state like every selectable.
class Button : public Selectable {
public:
    void OnPointerClick(PointerEventData& data) override;

    /// Clicks it as a pointer would (keyboard shortcuts, the autoplay bot); does nothing when not interactable.
    void Press();

    Event<> onClick;
};

}  // namespace engine::ui
