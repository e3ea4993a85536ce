#pragma once

#include "core/framework/aim_joystick_port.h"
#include "engine/core/ref.h"
#include "engine/core/vector2.h"
#include "engine/ui/ui_behaviour.h"

namespace engine::ui {
class CanvasGroup;
class RectTransform;
}  // namespace engine::ui

namespace PlayerUIInput {

/// The on-screen joystick: a floating stick that jumps to where the finger lands and reports the drag as
/// `MoveInput`. On the desktop the keyboard (WASD or the arrows) can drive it the way a finger does.
/// It stays with the run model although it is a widget: it is the run service's input (the move and aim sticks),
/// read as it is by the player input and the weapons, and it needs nothing above the engine's UI toolkit; a
/// widget in the interface layer would only add a relay between the finger and those readers.
class UIJoystick final : public engine::ui::UIBehaviour, public AimJoystickPort {
public:
    /// As the aim stick, the app state's view of it.
    engine::Vector2 AimInput() const override { return MoveInput; }

    void Start() override;
    void Update() override;
    void OnPointerDown(engine::ui::PointerEventData& data) override;
    void OnDrag(engine::ui::PointerEventData& data) override;
    void OnPointerUp(engine::ui::PointerEventData& data) override;

    engine::Ref<engine::ui::RectTransform> containerRect;
    engine::Ref<engine::ui::RectTransform> handleRect;
    engine::Ref<engine::ui::CanvasGroup> canvasGroup;
    float joystickRange = 50.0f;
    float magnitudeMultiplier = 1.0f;
    bool invertXOutputValue = false;
    bool invertYOutputValue = false;
    /// The stick's output: the drag relative to the stick's size (not clamped), × `magnitudeMultiplier`.
    engine::Vector2 MoveInput;
    /// Whether WASD and the arrows push this stick while no finger is on it (the movement stick).
    bool KeyboardDrivesInput = false;

private:
    /// Sets the output and the knob from a deflection `v` (1 = the stick's edge).
    void Deflect(engine::Vector2 v);
    void Release();
    void SetAlpha(float alpha);

    bool m_fingerDown = false;
    bool m_keyboardHeld = false;
};

}  // namespace PlayerUIInput
