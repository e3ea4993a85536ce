#pragma once

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/ui/ui_behaviour.h"

namespace engine::ui {

class Graphic;

/// A clickable control: raises `onClick` when the pointer is pressed and released over it while it is
/// interactable, and tints its target graphic by state (normal, highlighted, pressed, disabled).
class Button final : public UIBehaviour {
public:
    struct ColorBlock {
        Color normal{1.0f, 1.0f, 1.0f, 1.0f};
        Color highlighted{0.92f, 0.92f, 0.92f, 1.0f};
        Color pressed{0.75f, 0.75f, 0.75f, 1.0f};
        Color disabled{0.6f, 0.6f, 0.6f, 0.5f};
    };

    void OnEnable() override;
    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;
    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerClick(PointerEventData& data) override;

    bool IsInteractable() const { return m_interactable; }
    void SetInteractable(bool interactable);
    /// The graphic tinted by state; its own colour is the base the tints multiply.
    void SetTargetGraphic(Graphic& graphic);
    void SetColors(const ColorBlock& colors);
    /// Clicks it as a pointer would (keyboard shortcuts, the autoplay bot); does nothing when not interactable.
    void Press();

    Event<> onClick;

private:
    void Tint();

    Ref<Graphic> m_target;
    Color m_baseColor{1.0f, 1.0f, 1.0f, 1.0f};
    ColorBlock m_colors;
    bool m_interactable = true;
    bool m_hovered = false;
    bool m_pressed = false;
};

}  // namespace engine::ui
