/*
 * Holds the shared tools of attack behaviours: drawing a cooldown, running it down and starting
 * the attack clip.
 */
#include "combat/enemies/attack_behavior.h"

#include <algorithm>

#include "core/framework/ticks.h"
#include "core/units/unit.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/animator.h"

float AttackBehavior::DrawCooldown(float coolDown, int randomization) {
    const float spread = static_cast<float>(randomization);
    // With 100 and 20 the draw lies between 80 and 120; with 10 and 30 the lower end is held at 1
    // instead of −20.
    return engine::Random::Range(std::max(1.0f, coolDown - spread), coolDown + spread);
}

float AttackBehavior::RunDown(float countdown) {
    // A fixed step of 0.02 seconds takes off 1.2 frames.
    return std::max(countdown - TICKS_PER_SECOND * engine::Time::fixedDeltaTime(), 0.0f);
}

bool AttackBehavior::IsAttackState(const std::string& stateName) {
    return stateName == SHOOT_STATE || stateName == SHOOT_LONG_STATE;
}

engine::Animator* AttackBehavior::UnitAnimator() const {
    const Unit* unit = GetUnit();
    return unit ? unit->GetAnimator() : nullptr;
}

void AttackBehavior::StartAttackAnimation(float animSpeed) const {
    engine::Animator* animator = UnitAnimator();
    if (!animator) return;
    animator->SetSpeed(animSpeed);
    animator->SetTrigger(SHOOT_TRIGGER);
}
