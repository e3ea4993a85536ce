#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine::ui {
class Image;
}

/// The red rim around the screen that closes in as the local player loses health. `Vignette` is an image in the
/// vignette material; its "_multiplier" says how much of the screen stays clear.
class DamageVignette final : public engine::Component {
public:
    /// The clear share at low health and at high health: the rim never vanishes nor covers the screen.
    static constexpr float MIN_MULTIPLIER = 0.3f;
    static constexpr float MAX_MULTIPLIER = 0.8f;

    /// Sets "_multiplier" from the share of health left. A maximum that is not above 0, or a value that is not a
    /// number, is logged and leaves the vignette as it is.
    void UpdateFromHp(float hp, float max);

    engine::Ref<engine::ui::Image> Vignette;
};
