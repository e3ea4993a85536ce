#pragma once

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/ui/selectable.h"

namespace engine::ui {

class Graphic;

/// An on/off control: a click flips it, its check mark (any graphic) is shown only while it is on, and
/// `onValueChanged` is raised with the new state whenever the state changes.
class Toggle final : public Selectable {
public:
    void OnEnable() override;
    void OnPointerClick(PointerEventData& data) override;

    bool IsOn() const { return m_isOn; }
    /// Raises `onValueChanged` when the state changes.
    void SetIsOn(bool on);
    /// Sets the state without raising `onValueChanged` (restoring a shown state).
    void SetIsOnWithoutNotify(bool on);
    /// Flips it as a click would (the autoplay bot, shortcuts); nothing when not interactable.
    void Press();

    /// The graphic shown while it is on; its object is activated and deactivated with the state.
    void SetCheckMark(Graphic& graphic);

    Event<bool> onValueChanged;

private:
    void ShowCheckMark();

    Ref<Graphic> m_checkMark;
    bool m_isOn = false;
};

}  // namespace engine::ui
