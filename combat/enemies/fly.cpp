/*
 * Rolls once per hurt and, on success, calls the attack's volley directly, with no wind-up or
 * cooldown.
 */
#include "combat/enemies/fly.h"

#include "combat/enemies/attack_behavior.h"
#include "engine/core/random.h"

void Fly::OnHurt() {
    MonsterController::OnHurt();
    if (engine::Random::Value() >= ProjChance) return;
    if (AttackBehavior* attack = GetAttackBehavior()) attack->Shoot();
}
