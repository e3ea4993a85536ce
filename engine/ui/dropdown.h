#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/ui/selectable.h"

namespace engine::ui {

class Text;

/// A choice among a list of text options: its caption shows the chosen option, and choosing another raises
/// `onValueChanged` with its index.
class Dropdown final : public Selectable {
public:
    const std::vector<std::string>& Options() const { return m_options; }
    /// Appends options; the caption is refreshed.
    void AddOptions(const std::vector<std::string>& options);
    /// No options left; the value goes back to 0.
    void ClearOptions();

    /// The chosen option's index (0 with no options).
    int Value() const { return m_value; }
    /// Clamped to the options; raises `onValueChanged` when it changes.
    void SetValue(int value);
    /// Sets the value without raising `onValueChanged` (restoring a shown state).
    void SetValueWithoutNotify(int value);

    /// The text that shows the chosen option.
    void SetCaptionText(Text& caption);
    /// Writes the chosen option into the caption.
    void RefreshShownValue();

    Event<int> onValueChanged;

private:
    /// Whether the clamped `value` differs from the current one (and was taken).
    bool Take(int value);

    std::vector<std::string> m_options;
    Ref<Text> m_caption;
    int m_value = 0;
};

}  // namespace engine::ui
