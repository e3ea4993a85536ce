/*
 * Turns a finger drag or held keys into MoveInput and moves the knob to match. Both sources go
 * through Deflect and end in Release, which zeroes the output and hides the stick. The finger has
 * priority: while it is down, Update does not read the keyboard.
 */
#include "core/run/ui_joystick.h"

#include "engine/input/input.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/rect_transform.h"

namespace PlayerUIInput {
namespace {

// A finger at the stick's edge (half its size from the centre) deflects it by 1.25.
constexpr float DEFLECTION_PER_SIZE = 2.5f;

// Opposite keys cancel out. D and W together give (1, 1), normalized to about (0.71, 0.71), so a
// diagonal is no stronger than a straight push.
engine::Vector2 KeyboardDirection() {
    using engine::Input;
    using engine::KeyCode;
    auto held = [](KeyCode a, KeyCode b) { return Input::GetKey(a) || Input::GetKey(b) ? 1.0f : 0.0f; };
    engine::Vector2 direction{held(KeyCode::D, KeyCode::RIGHT) - held(KeyCode::A, KeyCode::LEFT),
                              held(KeyCode::W, KeyCode::UP) - held(KeyCode::S, KeyCode::DOWN)};
    return direction.Normalized();
}

engine::Vector2 ClampLength(engine::Vector2 v, float length) {
    float magnitude = v.Magnitude();
    return magnitude > length ? v * (length / magnitude) : v;
}

}  // namespace

void UIJoystick::Start() {
    if (engine::ui::RectTransform* handle = handleRect.Get()) handle->SetAnchoredPosition(engine::Vector2::Zero());
}

void UIJoystick::Update() {
    if (!KeyboardDrivesInput || m_fingerDown) return;
    engine::Vector2 direction = KeyboardDirection();
    if (direction == engine::Vector2::Zero()) {
        // Released once, when the keys let go, and not on every idle frame.
        if (m_keyboardHeld) Release();
        m_keyboardHeld = false;
        return;
    }
    m_keyboardHeld = true;
    SetAlpha(1.0f);
    Deflect(direction);
}

void UIJoystick::OnPointerDown(engine::ui::PointerEventData& data) {
    m_fingerDown = true;
    SetAlpha(1.0f);
    // A floating stick: its centre jumps to the finger.
    if (engine::ui::RectTransform* container = containerRect.Get()) {
        engine::Vector2 offset = container->ScreenPointToLocalPoint(data.position);
        container->SetAnchoredPosition(container->AnchoredPosition() + offset);
    }
}

void UIJoystick::OnDrag(engine::ui::PointerEventData& data) {
    engine::ui::RectTransform* container = containerRect.Get();
    if (!container) return;
    engine::Vector2 p = container->ScreenPointToLocalPoint(data.position);
    engine::Vector2 size = container->LocalRect().Size();
    // A rect without a size would make the division below meaningless.
    if (size.x <= 0.0f || size.y <= 0.0f) return;
    // On a stick 200 wide, a finger 40 right of the centre gives 40 / 200 * 2.5 = 0.5.
    Deflect({p.x / size.x * DEFLECTION_PER_SIZE, p.y / size.y * DEFLECTION_PER_SIZE});
}

void UIJoystick::OnPointerUp(engine::ui::PointerEventData&) {
    m_fingerDown = false;
    Release();
}

// Only the knob is clamped and only the output is inverted. A deflection of (1.25, 0) with a range
// of 50 puts the knob at 50, while MoveInput keeps 1.25 times the multiplier.
void UIJoystick::Deflect(engine::Vector2 v) {
    MoveInput = engine::Vector2{invertXOutputValue ? -v.x : v.x, invertYOutputValue ? -v.y : v.y} * magnitudeMultiplier;
    if (engine::ui::RectTransform* handle = handleRect.Get())
        handle->SetAnchoredPosition(ClampLength(v, 1.0f) * joystickRange);
}

void UIJoystick::Release() {
    MoveInput = engine::Vector2::Zero();
    SetAlpha(0.0f);
    if (engine::ui::RectTransform* handle = handleRect.Get()) handle->SetAnchoredPosition(engine::Vector2::Zero());
}

void UIJoystick::SetAlpha(float alpha) {
    if (engine::ui::CanvasGroup* group = canvasGroup.Get()) group->SetAlpha(alpha);
}

}  // namespace PlayerUIInput
