#pragma once

#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/ui/selectable.h"

namespace engine::ui {

class Canvas;
class Text;

/// A choice among a list of text options: its caption shows the chosen option, and choosing another raises
/// `onValueChanged` with its index. A click opens the list of options under it (over it when there is no room
/// below), drawn over everything on the screen, with a see-through blocker over the rest of the screen: a click
/// on a row chooses that option and closes the list, a click beside it only closes it. The list goes with the
/// dropdown when it is disabled, made not interactable or destroyed.
class Dropdown final : public Selectable {
public:
    /// How the rows of the open list look.
    struct RowLook {
        Color background{0.17f, 0.18f, 0.22f, 1.0f};
        /// The chosen option's row.
        Color chosenBackground{0.29f, 0.42f, 0.66f, 1.0f};
        Color textColor{1.0f, 1.0f, 1.0f, 1.0f};
        int fontSize = 24;
        /// Canvas units.
        float rowHeight = 44.0f;
    };

    /// The open list's canvas draws this far above the dropdown's own canvas.
    static constexpr int LIST_SORTING_OFFSET = 30000;

    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnPointerClick(PointerEventData& data) override;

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

    /// Opens the list; nothing when it is open, has no options, or the dropdown is not on a canvas or not
    /// interactable.
    void Show();
    /// Closes the list, leaving the value as it is.
    void Hide();
    bool IsExpanded() const { return static_cast<bool>(m_list); }
    /// The open list's root object (its own canvas), or null when closed.
    SceneObject* List() const { return m_list.Get(); }
    const RowLook& Look() const { return m_look; }
    /// Used by the next opening of the list. A row height or font size below 1 is logged and ignored.
    void SetLook(const RowLook& look);

    Event<int> onValueChanged;

private:
    /// Whether the clamped `value` differs from the current one (and was taken).
    bool Take(int value);
    /// The list's canvas: a root canvas scaled as the dropdown's own, drawn above it.
    Canvas& MakeListCanvas(const Canvas& own);
    void AddBlocker(SceneObject& list);
    void AddRows(SceneObject& list, const Canvas& listCanvas);
    void Choose(int value);

    std::vector<std::string> m_options;
    Ref<Text> m_caption;
    Ref<SceneObject> m_list;
    RowLook m_look;
    int m_value = 0;
};

}  // namespace engine::ui
