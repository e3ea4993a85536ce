#pragma once

#include "core/audio/ui_sound_kind.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"

namespace engine::ui {
class Button;
}

/// Gives its button the interface's click or close sound, played by `UISFX` on every click.
class ButtonClickSound final : public engine::Component {
public:
    /// Listens to `button`, or to the button on its own object when none is set.
    void Start() override;
    void OnDestroy() override;

    engine::Ref<engine::ui::Button> button;
    UISoundKind iSFXType = UISoundKind::Click;

private:
    void OnClick();

    engine::Ref<engine::ui::Button> m_listened;
    engine::EventToken m_listener;
};
