#pragma once

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/vector2.h"
#include "engine/ui/selectable.h"

namespace engine::ui {

class RectTransform;

/// Which way a scrollbar's value grows.
enum class ScrollbarDirection {
    LEFT_TO_RIGHT,
    RIGHT_TO_LEFT,
    BOTTOM_TO_TOP,
    TOP_TO_BOTTOM,
};

/// A handle sliding in a track: its size (0..1) is its share of the track and its value (0..1) where it
/// stands. The handle's parent is the track; the scrollbar sets the handle's anchors along its axis, so the
/// handle should have no size delta on that axis. Dragging the handle moves it with the pointer; a press on
/// the track beside it moves the value one handle size towards the pointer.
class Scrollbar final : public Selectable {
public:
    void OnEnable() override;
    void OnPointerDown(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;

    float Value() const { return m_value; }
    /// Clamped to 0..1; raises `onValueChanged` when it changes.
    void SetValue(float value);
    /// Sets the value without raising `onValueChanged` (a scroll view showing where its content is).
    void SetValueWithoutNotify(float value);
    float Size() const { return m_size; }
    /// Clamped to 0..1.
    void SetSize(float size);
    ScrollbarDirection Direction() const { return m_direction; }
    void SetDirection(ScrollbarDirection direction);
    /// The handle: a child of the track it slides in.
    void SetHandleRect(RectTransform& handle);
    RectTransform* HandleRect() const { return m_handleRect.Get(); }
    /// 0 for a horizontal scrollbar, 1 for a vertical one.
    int Axis() const;

    Event<float> onValueChanged;

private:
    bool IsReversed() const;
    /// Whether the clamped `value` differs from the current one (and was taken).
    bool Take(float value);
    /// Whether a press or drag of this pointer may move it.
    bool MayDrag(const PointerEventData& data) const;
    /// Places the handle so its centre is `screen` less the grab offset.
    void DragTo(Vector2 screen);
    void UpdateVisuals();

    Ref<RectTransform> m_handleRect;
    ScrollbarDirection m_direction = ScrollbarDirection::LEFT_TO_RIGHT;
    float m_value = 0.0f;
    float m_size = 0.2f;
    Vector2 m_grabOffset;  // from the handle's centre to where it was taken, in its units
};

}  // namespace engine::ui
