#pragma once

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/ui/ui_behaviour.h"

namespace engine::ui {

class RectTransform;

/// A horizontal progress control: a value between a minimum and a maximum shown by a fill rectangle whose right
/// anchor follows the value's share, and an optional handle placed at that share. It takes no drags: the game
/// only shows progress with it.
class Slider final : public UIBehaviour {
public:
    void OnEnable() override;

    float MinValue() const { return m_minValue; }
    float MaxValue() const { return m_maxValue; }
    /// Sets both bounds; a maximum below the minimum is logged and taken as the minimum. The value is clamped
    /// again (raising `onValueChanged` when that moves it).
    void SetRange(float minValue, float maxValue);
    float Value() const { return m_value; }
    /// Clamped to the bounds; raises `onValueChanged` when the value changes. A value that is not a number is
    /// logged and ignored.
    void SetValue(float value);
    /// The value's share of the range, 0 to 1 (0 for an empty range).
    float NormalizedValue() const;
    /// Sets the value without raising `onValueChanged` (restoring a shown state).
    void SetValueWithoutNotify(float value);

    bool IsInteractable() const { return m_interactable; }
    void SetInteractable(bool interactable) { m_interactable = interactable; }

    /// The rectangle stretched from the left to the value's share; its anchor max follows the value.
    void SetFillRect(RectTransform& fill);
    /// The rectangle placed at the value's share; none leaves the slider without a handle.
    void SetHandleRect(RectTransform& handle);

    /// Raised with the new value.
    Event<float> onValueChanged;

private:
    /// Whether the clamped `value` differs from the current one (and was taken).
    bool Take(float value);
    void UpdateVisuals();

    Ref<RectTransform> m_fillRect;
    Ref<RectTransform> m_handleRect;
    float m_minValue = 0.0f;
    float m_maxValue = 1.0f;
    float m_value = 0.0f;
    bool m_interactable = true;
};

}  // namespace engine::ui
