/*
 * Keeps a value inside a range and shows its share of that range through the anchors of a fill and
 * a handle. Both value setters go through Take, which clamps, stores and redraws, then reports
 * whether the value moved so that SetValue knows when to raise the event.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

void Slider::OnEnable() {
    UpdateVisuals();
}

void Slider::SetRange(float minValue, float maxValue) {
    if (std::isnan(minValue) || std::isnan(maxValue)) {
        Log::Warning("Slider {}: range {}..{} is not a range; it stays {}..{}", Name(), minValue, maxValue, m_minValue,
                     m_maxValue);
        return;
    }
    if (maxValue < minValue) {
        Log::Warning("Slider {}: maximum {} below the minimum {} counts as the minimum", Name(), maxValue, minValue);
        maxValue = minValue;
    }
    m_minValue = minValue;
    m_maxValue = maxValue;
    SetValue(m_value);
    // Needed even when the value stays put: 5 in 0..10 widened to 0..20 is still 5, so Take
    // returns early, yet the share drops from 0.5 to 0.25.
    UpdateVisuals();
}

void Slider::SetValue(float value) {
    if (Take(value)) onValueChanged.Raise(m_value);
}

void Slider::SetValueWithoutNotify(float value) {
    Take(value);
}

bool Slider::Take(float value) {
    // NaN equals nothing, itself included, so the comparison below would count it as a change.
    if (std::isnan(value)) {
        Log::Warning("Slider {}: value {} is not a number; it stays {}", Name(), value, m_value);
        return false;
    }
    const float clamped = std::clamp(value, m_minValue, m_maxValue);
    if (clamped == m_value) return false;
    m_value = clamped;
    UpdateVisuals();
    return true;
}

float Slider::NormalizedValue() const {
    const float span = m_maxValue - m_minValue;
    return span > 0.0f ? (m_value - m_minValue) / span : 0.0f;
}

void Slider::SetFillRect(RectTransform& fill) {
    m_fillRect = fill;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform& handle) {
    m_handleRect = handle;
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const float share = NormalizedValue();
    if (RectTransform* fill = m_fillRect.Get()) {
        fill->SetAnchors({0.0f, 0.0f}, {share, 1.0f});
        fill->SetSizeDelta({0.0f, 0.0f});
        fill->SetAnchoredPosition({0.0f, 0.0f});
    }
    if (RectTransform* handle = m_handleRect.Get()) {
        // Both x anchors coincide, so the handle's width comes from its own size delta, which is
        // left alone.
        handle->SetAnchors({share, 0.0f}, {share, 1.0f});
        handle->SetAnchoredPosition({0.0f, 0.0f});
    }
}

}  // namespace engine::ui
