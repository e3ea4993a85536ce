#pragma once

#include <string>

#include "combat/enemies/behavior.h"

namespace engine {
class Animator;
}

/// An enemy's attack: a countdown in frames, the animator trigger "Shoot", the clip's `StartShoot` and `Shoot`
/// events, and the end of the attack state drawing the next cooldown. The base does nothing.
class AttackBehavior : public Behavior {
public:
    /// The animator trigger that starts the attack state.
    static constexpr const char* SHOOT_TRIGGER = "Shoot";
    static constexpr const char* SHOOT_STATE = "Shoot";
    static constexpr const char* SHOOT_LONG_STATE = "Shoot_Long";

    virtual void AnimationFinished(const std::string& /*stateName*/) {}
    virtual void OnFixUpdate() {}
    virtual void Shoot() {}
    virtual void StartShoot() {}

    /// A cooldown in frames: uniform in [max(1, coolDown − randomization), coolDown + randomization].
    static float DrawCooldown(float coolDown, int randomization);

    /// An attack animation is running.
    bool Busy = false;

protected:
    /// The countdown after one fixed step: 60 frames a second, never below 0.
    static float RunDown(float countdown);
    static bool IsAttackState(const std::string& stateName);
    /// The unit's animator; null before `Init` or without one.
    engine::Animator* UnitAnimator() const;
    /// Sets the animator's speed and fires "Shoot".
    void StartAttackAnimation(float animSpeed) const;
};
