/*
 * Drives a charge in steps. `OnFixUpdate` runs the cooldown down and starts the attack animation
 * once the target is in range; `StartShoot` fixes the direction and holds the unit still; `Shoot`
 * sends it off with its movement locked and its speed raised; a timed routine then ends the run.
 * The steps act through the unit's own fields, and `StartShoot` has to come before `Shoot`, which
 * uses the vector stored there.
 */
#include "combat/enemies/charging_attack_behavior.h"

#include "core/framework/game_utils.h"
#include "core/framework/ticks.h"
#include "core/units/unit.h"
#include "engine/core/random.h"
#include "engine/render/animator.h"

namespace {

constexpr std::string_view RECOVER_ROUTINE = "ChargeRecoverRoutine";
// The random aim point's box around the target, in shares of `MaxRange`.
constexpr float AIM_BACK_SHARE = 0.2f;
constexpr float AIM_SHARE = 0.5f;

}  // namespace

void ChargingAttackBehavior::Init(Unit& unit) {
    AttackBehavior::Init(unit);
    m_countdown = DrawCooldown(CoolDown, MaxCdRandomization);
    // A pooled charger that died mid-charge must not come back locked into that charge.
    StopRoutine(RECOVER_ROUTINE);
    unit.MoveLocked = false;
    unit.BonusSpeed = 0;
}

void ChargingAttackBehavior::OnFixUpdate() {
    m_countdown = RunDown(m_countdown);
    // The countdown rests at 0 while there is no target or it is out of range, so the attack
    // starts on the first step that finds it in range.
    if (m_countdown > 0.0f) return;
    const std::optional<engine::Vector2> target = TargetPosition();
    if (!target) return;
    const float distance = engine::Vector2::Distance(GetTransform().Position(), *target);
    if (!GameUtils::InRange(distance, MinRange, MaxRange, true)) return;
    StartAttackAnimation(AttackAnimSpeed);
    // The charge's length is added so that the run does not use up the cooldown: a draw of 120
    // frames and a charge of 1.5 seconds give 120 + 90 = 210.
    m_countdown = DrawCooldown(CoolDown, MaxCdRandomization) + ChargeDuration * TICKS_PER_SECOND;
}

void ChargingAttackBehavior::StartShoot() {
    Unit* unit = GetUnit();
    if (!unit) return;
    // With no target the aim is the unit's own position, which gives a `PLAYER` charge a zero
    // vector.
    engine::Vector2 aim = TargetPosition().value_or(UnitPosition());
    if (TargetType == ChargeTargetMode::RAND_POINT_AROUND_PLAYER) {
        // With a `MaxRange` of 10 the offset is −2 to 5 across and −5 to 5 up or down.
        const float range = static_cast<float>(MaxRange);
        aim += {engine::Random::Range(-AIM_BACK_SHARE * range, AIM_SHARE * range),
                engine::Random::Range(-AIM_SHARE * range, AIM_SHARE * range)};
    }
    // Fixed at the wind-up, so a target that moves afterwards is not followed.
    m_chargeVector = aim - unit->GetTransform().Position();
    unit->CanMove = false;
}

void ChargingAttackBehavior::Shoot() {
    Unit* unit = GetUnit();
    if (!unit) return;
    unit->CanMove = true;
    unit->MoveLocked = true;
    unit->BonusSpeed = static_cast<int>(ChargeSpeed);
    unit->CurrentMovement = m_chargeVector;
    // A recovery still waiting from an earlier charge would end this one too soon.
    StopRoutine(RECOVER_ROUTINE);
    StartRoutine(RECOVER_ROUTINE, ChargeRecoverRoutine());
}

void ChargingAttackBehavior::AnimationFinished(const std::string& stateName) {
    if (!IsAttackState(stateName)) return;
    // The enemy has just put its idle speed back: the charge animates at twice that.
    if (engine::Animator* animator = UnitAnimator()) animator->SetSpeed(animator->Speed() * 2.0f);
}

engine::Routine ChargingAttackBehavior::ChargeRecoverRoutine() {
    co_await engine::WaitForSeconds{ChargeDuration};
    EndCharge();
}

void ChargingAttackBehavior::EndCharge() {
    Unit* unit = GetUnit();
    if (!unit) return;
    // Undoes the lock and the speed set by `Shoot`; `Init` repeats both resets because it stops
    // the routine that would have led here.
    unit->MoveLocked = false;
    unit->BonusSpeed = 0;
    // Takes back the doubled playback speed from `AnimationFinished`.
    if (engine::Animator* animator = unit->GetAnimator()) animator->SetSpeed(unit->IdlePlaybackSpeed);
}
