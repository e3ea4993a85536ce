#pragma once

#include "engine/core/vector2.h"

/// What the run model shows on the run HUD's panel of the local player. The scene's panel attaches itself while
/// it lives; without one (menus, tests that want none) every call does nothing.
class PlayerHudPort {
public:
    virtual ~PlayerHudPort() = default;

    /// The damage vignette follows the share of health left.
    virtual void UpdateFromHp(float hp, float max) {
        (void)hp;
        (void)max;
    }
    /// The health bar and its "current/max" text.
    virtual void UpdateHealth(float current, float max) {
        (void)current;
        (void)max;
    }
    /// The counter of materials banked at the wave's end, hidden at 0.
    virtual void UpdateNoPickCoins(int count) { (void)count; }
    /// Where the materials counter stands, in world pixels: the wave's leftover materials fly there. The origin
    /// without a HUD.
    virtual engine::Vector2 GetAssetsWorldPos() const { return engine::Vector2::Zero(); }
};
