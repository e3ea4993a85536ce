#include "combat/enemies/shooting_attack_behavior.h"

// The least the other enemy classes build on; the volley rules fill this in.

void ShootingAttackBehavior::Init(Unit& unit) {
    Behavior::Init(unit);
}

void ShootingAttackBehavior::OnFixUpdate() {}

void ShootingAttackBehavior::AnimationFinished(const std::string& /*stateName*/) {}

void ShootingAttackBehavior::Shoot() {}
