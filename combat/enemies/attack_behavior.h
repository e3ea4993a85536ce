#pragma once

#include <string>

#include "combat/enemies/behavior.h"

/// An enemy's attack: a countdown in frames, the animator trigger "Shoot", the clip's `StartShoot` and `Shoot`
/// events, and the end of the attack state drawing the next cooldown. The base does nothing.
class AttackBehavior : public Behavior {
public:
    virtual void AnimationFinished(const std::string& /*stateName*/) {}
    virtual void OnFixUpdate() {}
    virtual void Shoot() {}
    virtual void StartShoot() {}

    /// An attack animation is running.
    bool Busy = false;
};
