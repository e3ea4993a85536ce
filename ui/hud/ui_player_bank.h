#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

class DamageVignette;

/// The run HUD's panel of the local player's state. For now it holds the health bar, its text and the damage
/// vignette, which the local player writes into.
class UIPlayerBank final : public engine::Component {
public:
    /// The scene's panel, found by type on first use and again once the kept one is gone; null without one.
    static UIPlayerBank* Instance();

    engine::Ref<engine::ui::Image> HealthSlider;
    engine::Ref<engine::ui::Text> HealthValue;
    engine::Ref<::DamageVignette> DamageVignette;

private:
    static inline engine::Ref<UIPlayerBank> s_instance;
};
