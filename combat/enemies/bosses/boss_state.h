#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Sprite;
}

class AttackBehavior;
class MovementBehavior;

/// One phase of a boss, a child of the boss's object: when it is due and how the boss moves, attacks and looks
/// during it.
class BossState final : public engine::Component {
public:
    /// Whether the phase is due for a boss at `health` of `maxHealth` whose seconds counter reads `seconds`.
    bool IsDue(int health, int maxHealth, float seconds) const;

    /// Due when current health ≤ `HpStart` × max health.
    float HpStart = 0.5f;
    /// Due when the boss's seconds counter reaches it.
    float TimerStart = 45.0f;
    engine::Ref<::MovementBehavior> MovementBehavior;
    engine::Ref<::AttackBehavior> AttackBehavior;
    /// The body sprite of the phase; none keeps the current one.
    std::shared_ptr<const engine::Sprite> Look;
};
