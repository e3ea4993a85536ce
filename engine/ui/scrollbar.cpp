/*
 * Shows and sets a value from 0 to 1 by a handle sliding in its parent rectangle. Presses on the
 * track, drags and code all reach Take, which rejects NaN, clamps, and reports whether the value
 * changed; SetValue raises the event on that report, SetValueWithoutNotify does not. UpdateVisuals
 * turns value, size and direction into handle anchors, and DragTo goes the other way from a
 * pointer position.
 */
#include "engine/ui/scrollbar.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

void Scrollbar::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

void Scrollbar::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    RectTransform* handle = m_handleRect.Get();
    // A press on the handle itself changes nothing, as it may be the start of a drag.
    if (!MayDrag(data) || !handle || handle->ContainsScreenPoint(data.position)) return;
    const Vector2 local = handle->ScreenPointToLocalPoint(data.position);
    const float along = Axis() == 0 ? local.x : local.y;
    const float step = along < 0.0f ? -m_size : m_size;
    // One press moves by a handle's length: 0.5 with size 0.2 goes to 0.7, or to 0.3 when the
    // direction is reversed.
    SetValue(m_value + (IsReversed() ? -step : step));
}

void Scrollbar::OnBeginDrag(PointerEventData& data) {
    // Reset first, so a drag begun off the handle centres it on the pointer.
    m_grabOffset = Vector2::Zero();
    RectTransform* handle = m_handleRect.Get();
    if (!MayDrag(data) || !handle || !handle->ContainsScreenPoint(data.pressPosition)) return;
    // Uses the press position, since the pointer has moved on by now; the grabbed spot then stays
    // under it.
    m_grabOffset = handle->ScreenPointToLocalPoint(data.pressPosition) - handle->LocalRect().Center();
}

void Scrollbar::OnDrag(PointerEventData& data) {
    if (MayDrag(data)) DragTo(data.position);
}

void Scrollbar::SetValue(float value) {
    if (Take(value)) onValueChanged.Raise(m_value);
}

void Scrollbar::SetValueWithoutNotify(float value) {
    Take(value);
}

void Scrollbar::SetSize(float size) {
    if (std::isnan(size)) {
        Log::Warning("Scrollbar {}: size NaN ignored", Name());
        return;
    }
    m_size = std::clamp(size, 0.0f, 1.0f);
    UpdateVisuals();
}

void Scrollbar::SetDirection(ScrollbarDirection direction) {
    m_direction = direction;
    UpdateVisuals();
}

void Scrollbar::SetHandleRect(RectTransform& handle) {
    if (!handle.GetSceneObject().Parent()) {
        Log::Warning("Scrollbar {}: handle {} has no track to slide in", Name(), handle.Name());
        return;
    }
    m_handleRect = handle;
    UpdateVisuals();
}

int Scrollbar::Axis() const {
    const bool horizontal =
        m_direction == ScrollbarDirection::LEFT_TO_RIGHT || m_direction == ScrollbarDirection::RIGHT_TO_LEFT;
    return horizontal ? 0 : 1;
}

bool Scrollbar::IsReversed() const {
    return m_direction == ScrollbarDirection::RIGHT_TO_LEFT || m_direction == ScrollbarDirection::TOP_TO_BOTTOM;
}

bool Scrollbar::Take(float value) {
    if (std::isnan(value)) {
        Log::Warning("Scrollbar {}: value NaN ignored", Name());
        return false;
    }
    value = std::clamp(value, 0.0f, 1.0f);
    if (value == m_value) return false;
    m_value = value;
    UpdateVisuals();
    return true;
}

bool Scrollbar::MayDrag(const PointerEventData& data) const {
    return IsActiveAndEnabled() && IsInteractable() && data.button == 0;
}

void Scrollbar::DragTo(Vector2 screen) {
    RectTransform* handle = m_handleRect.Get();
    if (!handle) return;
    // Relies on SetHandleRect having refused a handle without a parent.
    RectTransform& track = RectTransform::Of(*handle->GetSceneObject().Parent());
    const Rect trackRect = track.LocalRect();
    const int axis = Axis();
    const Vector2 local = track.ScreenPointToLocalPoint(screen);
    const float centre = (axis == 0 ? local.x - m_grabOffset.x : local.y - m_grabOffset.y);
    const float trackMin = axis == 0 ? trackRect.min.x : trackRect.min.y;
    const float trackLength = axis == 0 ? trackRect.Size().x : trackRect.Size().y;
    const float free = trackLength * (1.0f - m_size);
    // A handle filling the track has no room to travel, and the division below needs some.
    if (free <= 0.0f) return;
    // The handle's lower edge, as a share of the room it can travel.
    const float share = (centre - trackMin - trackLength * m_size * 0.5f) / free;
    // On a track from 0 to 100 with size 0.2, a centre at 50 gives (50 - 10) / 80 = 0.5. SetValue
    // clamps shares beyond the ends.
    SetValue(IsReversed() ? 1.0f - share : share);
}

void Scrollbar::UpdateVisuals() {
    RectTransform* handle = m_handleRect.Get();
    if (!handle) return;
    const float travelled = m_value * (1.0f - m_size);
    // Value 0.25 with size 0.2 spans 0.2 to 0.4 of the track, or 0.6 to 0.8 when reversed.
    const float low = IsReversed() ? 1.0f - travelled - m_size : travelled;
    const float high = low + m_size;
    if (Axis() == 0) {
        handle->SetAnchors({low, 0.0f}, {high, 1.0f});
    } else {
        handle->SetAnchors({0.0f, low}, {1.0f, high});
    }
}

}  // namespace engine::ui
