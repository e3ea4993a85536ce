#include "engine/ui/dropdown.h"

#include <algorithm>

#include "engine/ui/text.h"

namespace engine::ui {

void Dropdown::AddOptions(const std::vector<std::string>& options) {
    m_options.insert(m_options.end(), options.begin(), options.end());
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    m_options.clear();
    m_value = 0;
    RefreshShownValue();
}

void Dropdown::SetValue(int value) {
    if (Take(value)) onValueChanged.Raise(m_value);
}

void Dropdown::SetValueWithoutNotify(int value) {
    Take(value);
}

void Dropdown::SetCaptionText(Text& caption) {
    m_caption = caption;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    Text* caption = m_caption.Get();
    if (!caption) return;
    const bool chosen = m_value >= 0 && m_value < static_cast<int>(m_options.size());
    caption->SetText(chosen ? m_options[static_cast<size_t>(m_value)] : std::string());
}

bool Dropdown::Take(int value) {
    const int last = std::max(0, static_cast<int>(m_options.size()) - 1);
    value = std::clamp(value, 0, last);
    if (value == m_value) return false;
    m_value = value;
    RefreshShownValue();
    return true;
}

}  // namespace engine::ui
