#pragma once

#include "engine/core/color.h"
#include "engine/core/ref.h"
#include "engine/ui/ui_behaviour.h"

namespace engine::ui {

class Graphic;

/// A control the pointer can highlight, press and select, tinting its target graphic by state. The selected
/// state belongs to the selectable pressed last (the event system's current selection) until another one is
/// pressed or it is disabled. Subclasses add to a handler by overriding it and calling this class's first.
class Selectable : public UIBehaviour {
public:
    /// The tint of each state, multiplied into the target graphic's own colour. By default the selected tint is
    /// the normal one, so a plain control looks the same before and after it is clicked.
    struct ColorBlock {
        Color normal{1.0f, 1.0f, 1.0f, 1.0f};
        Color highlighted{0.92f, 0.92f, 0.92f, 1.0f};
        Color pressed{0.75f, 0.75f, 0.75f, 1.0f};
        Color selected{1.0f, 1.0f, 1.0f, 1.0f};
        Color disabled{0.6f, 0.6f, 0.6f, 0.5f};
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;
    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;

    /// Its own flag and every canvas group above it allow input.
    bool IsInteractable() const;
    /// Turning it off also gives up the selection.
    void SetInteractable(bool interactable);
    /// The graphic tinted by state; its colour when set is the base the tints multiply.
    void SetTargetGraphic(Graphic& graphic);
    /// The target graphic, or null when none is set or it is gone.
    Graphic* TargetGraphic() const;
    const ColorBlock& Colors() const { return m_colors; }
    void SetColors(const ColorBlock& colors);
    /// It is the event system's current selection.
    bool IsSelected() const;
    bool IsPressed() const { return m_pressed; }
    bool IsHighlighted() const { return m_hovered; }
    /// Makes it the current selection (the one selected before is tinted back).
    void Select();

protected:
    /// Its own interactable flag only, without the canvas groups.
    bool InteractableFlag() const { return m_interactable; }
    /// Applies the tint of the current state to the target graphic.
    void Tint();

private:
    void Deselect();

    Ref<Graphic> m_target;
    Color m_baseColor{1.0f, 1.0f, 1.0f, 1.0f};
    ColorBlock m_colors;
    bool m_interactable = true;
    bool m_hovered = false;
    bool m_pressed = false;
};

}  // namespace engine::ui
