#pragma once

#include "core/units/damage_kind.h"
#include "core/units/tip_kind.h"
#include "engine/core/vector2.h"

class PlayerController;
class Unit;

/// The floating texts over the arena that the run model reports to. The scene's tip manager attaches itself
/// while it lives; without one every report shows nothing.
class FloatingTextPort {
public:
    virtual ~FloatingTextPort() = default;

    /// A unit took damage (or dodged, or absorbed the hit): its number or the dodge marker.
    virtual void OnUnitTookDamage(Unit& unit, int damage, engine::Vector2 direction, float knockback, bool crit,
                                  bool dodged, bool dodgedAgain, bool blocked, float effectScale, DamageKind kind) {
        (void)unit, (void)damage, (void)direction, (void)knockback, (void)crit, (void)dodged, (void)dodgedAgain;
        (void)blocked, (void)effectScale, (void)kind;
    }
    /// A health change, the level-up banner or the wave's harvest at `position`.
    virtual void ShowTip(TipKind kind, int value, engine::Vector2 position, PlayerController* player) {
        (void)kind, (void)value, (void)position, (void)player;
    }
};
