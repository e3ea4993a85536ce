/*
 * Drives a turret through a loop of cooldown, aiming, animation and volley. Trigger events keep
 * the list of units in range, and OnFixUpdate counts the cooldown down, picks the nearest unit and
 * starts the animation. The clip event calls Shoot, and the end of the animation draws the next
 * cooldown. m_shooting blocks a second start in between. Each listed unit carries one death
 * handler, which has to be removed whenever the unit leaves the list.
 */
#include "combat/structures/turret.h"

#include <algorithm>
#include <cmath>

#include "combat/effects/structure_effect.h"
#include "combat/weapons/ranged_weapon_stats.h"
#include "combat/weapons/weapon_stat_calculator.h"
#include "core/audio/audio_manager.h"
#include "core/framework/game_utils.h"
#include "core/framework/on_trigger_event.h"
#include "core/framework/ticks.h"
#include "core/players/player_controller.h"
#include "core/run/player_run_data.h"
#include "core/units/unit.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/render/animator.h"

namespace {

constexpr std::string_view SHOOT = "Shoot";
constexpr std::string_view IDLE_STATE = "idle";
constexpr float SHOT_VOLUME_CHANGE = -0.05f;
constexpr float SHOT_PITCH_RANDOMNESS = 0.2f;

}  // namespace

void Turret::Awake() {
    Structure::Awake();
    OnTriggerEvent* relay = GetSceneObject().GetComponentInChildren<OnTriggerEvent>(true);
    if (relay == nullptr) {
        engine::Log::Error("{}: a turret has no range trigger relay; it never sees a target", Name());
    } else {
        m_rangeTrigger = *relay;
        m_rangeCollider = relay->GetSceneObject().GetComponent<engine::CircleCollider2D>();
        relay->AddTriggerEnterListener(*this, &Turret::OnUnitEnteredRange);
        relay->AddTriggerExitListener(*this, &Turret::OnUnitLeftRange);
    }
    if (engine::Animator* animator = GetAnimator()) {
        animator->AddEventHandler(SHOOT, *this, &Turret::Shoot);
    } else {
        engine::Log::Error("{}: a turret has no animator; it never shoots", Name());
    }
}

void Turret::OnDisable() {
    ForgetListedUnits();
}

void Turret::OnDestroy() {
    ForgetListedUnits();
}

void Turret::SetData(const StructureEffect& effect) {
    // Has to come first: it works out the WeaponsStats that the range and cooldown below are read
    // from.
    Structure::SetData(effect);
    // A turret put away in the middle of its animation would otherwise keep this flag set, and
    // OnFixUpdate would not start another shot.
    m_shooting = false;
    if (engine::Animator* animator = GetAnimator()) animator->SetSpeed(1.0f);
    m_target = nullptr;
    // A recycled turret starts as a new one does.
    m_cooldown = 0.0f;
    if (!WeaponsStats) return;
    if (engine::CircleCollider2D* range = m_rangeCollider.Get()) {
        // With a range of zero or less the collider keeps the radius it had.
        if (WeaponsStats->maxRange > 0) {
            range->SetRadius(static_cast<float>(WeaponsStats->maxRange));
        } else {
            engine::Log::Warning("{} ('{}'): maxRange {} reaches nothing; the turret never shoots", Name(),
                                 effect.Template, WeaponsStats->maxRange);
        }
    }
    m_baseCooldown = static_cast<float>(WeaponsStats->coolDown);
    if (const PlayerRunData* runData = PlayerRunData::GetLocal()) {
        m_baseCooldown = WeaponStatCalculator::ApplyStructuresCooldownReduction(*runData, m_baseCooldown);
    }
}

void Turret::OnFixUpdate() {
    if (IsDead || !WeaponsStats) return;
    // The step is converted to ticks, and the clamp lands on exactly 0, which the comparison below
    // relies on: 0.4 ticks left minus a step of 1 gives 0, not -0.6.
    m_cooldown = std::max(m_cooldown - TICKS_PER_SECOND * engine::Time::fixedDeltaTime(), 0.0f);
    engine::Vector2 position = GetTransform().Position();
    // Picked again on every step, also during the animation, so the volley goes to whichever unit
    // is nearest by then. The distance is only meaningful when a unit was found, so the null check
    // below comes before its use.
    m_target = m_unitsInRange.Nearest(position, m_targetDistance);
    const Unit* target = m_target.Get();
    if (m_cooldown != 0.0f || m_shooting || target == nullptr || target->IsDead) return;
    if (!GameUtils::InRange(m_targetDistance, WeaponsStats->minRange, WeaponsStats->maxRange, true)) return;
    StartShooting(*target);
}

void Turret::StartShooting(const Unit& target) {
    // Stays set until the animation ends or a volley finds its target gone.
    m_shooting = true;
    if (engine::Animator* animator = GetAnimator()) {
        animator->SetSpeed(ShootingAnimationSpeed);
        animator->SetTrigger(SHOOT);
    }
    // Unsigned here, signed at the volley: a target lost meanwhile gets the volley above the turret's axis.
    m_aimAngle = std::abs(
        engine::Vector2::SignedAngle({1.0f, 0.0f}, target.GetTransform().Position() - GetTransform().Position()));
}

void Turret::Shoot() {
    if (!WeaponsStats) return;
    const RangedWeaponStats& stats = *WeaponsStats;
    engine::Vector2 position = GetTransform().Position();
    const Unit* target = m_target.Get();
    if (target == nullptr || target->IsDead) {
        // With no live target the turret is released at once and the volley still flies, along the
        // last m_aimAngle. If the animation then finishes normally, OnAnimationFinished draws the
        // cooldown again.
        m_shooting = false;
        RedrawCooldown();
    } else {
        m_aimAngle = engine::Vector2::SignedAngle({1.0f, 0.0f}, target->GetTransform().Position() - position);
    }
    if (AudioManager* audio = AudioManager::Instance(); audio != nullptr && !stats.ShootingSounds.empty()) {
        audio->Play(GameUtils::RandomElement(stats.ShootingSounds), position, SHOT_VOLUME_CHANGE, SHOT_PITCH_RANDOMNESS,
                    false);
    }
    PlayerController* player = LocalPlayer();
    // The stats hold the spread in radians, while the aim is in degrees. A spread of 0.1 is about
    // 5.7 degrees, so an aim of 90 gives shots between 84.3 and 95.7.
    float spread = stats.ProjectileSpread * engine::DEGREES_PER_RADIAN;
    engine::Vector2 muzzle = MuzzlePosition();
    for (int i = 0; i < stats.NbProjectiles; ++i) {
        // Drawn per projectile, so the shots of one volley scatter independently.
        float angle = engine::Random::Range(m_aimAngle - spread, m_aimAngle + spread);
        // Units subtract their knock-back, so this pushes them away from the turret.
        WeaponStatCalculator::SpawnProjectile(angle, stats, muzzle, -engine::Vector2::FromAngle(angle), false, &Effects,
                                              player);
    }
}

void Turret::OnAnimationFinished(const std::string& stateName) {
    // The state has the same name as the trigger; the end of another state must not release the
    // turret or redraw its cooldown.
    if (IsDead || stateName != SHOOT) return;
    m_shooting = false;
    RedrawCooldown();
    if (engine::Animator* animator = GetAnimator()) {
        // Undoes ShootingAnimationSpeed, so that idle plays at normal speed.
        animator->SetSpeed(1.0f);
        animator->Play(IDLE_STATE);
    }
}

void Turret::RedrawCooldown() {
    m_cooldown = DrawCooldown(m_baseCooldown);
}

float Turret::DrawCooldown(float baseCooldown) {
    // A base of 60 draws between 42 and 78 ticks. The floor matters for short bases: 1 draws
    // between 1 and 1.3 instead of starting at 0.7.
    return engine::Random::Range(std::max(1.0f, 0.7f * baseCooldown), 1.3f * baseCooldown);
}

Unit* Turret::Target() const {
    return m_target.Get();
}

PlayerController* Turret::LocalPlayer() const {
    const PlayerRunData* runData = PlayerRunData::GetLocal();
    PlayerController* player = runData ? runData->GetController() : nullptr;
    // Only logged: Shoot passes the null on and still spawns its projectiles.
    if (player == nullptr) engine::Log::Warning("{}: no local player to count the structure's hits for", Name());
    return player;
}

engine::Vector2 Turret::MuzzlePosition() const {
    const engine::Transform* muzzle = Muzzle.Get();
    return muzzle ? muzzle->Position() : GetTransform().Position();
}

void Turret::OnUnitEnteredRange(engine::Collider2D& other) {
    // Enter returns the unit only when it is newly listed, so a unit with several colliders gets
    // one handler, matching the single removal in StopTracking.
    if (Unit* unit = m_unitsInRange.Enter(other)) unit->AddUnitDead(*this, &Turret::OnListedUnitDied);
}

void Turret::OnUnitLeftRange(engine::Collider2D& other) {
    if (Unit* unit = m_unitsInRange.Exit(other)) StopTracking(*unit);
}

void Turret::OnListedUnitDied(Unit& dead, Unit* /*killer*/) {
    // Death takes the unit off the list whatever colliders it still has inside, so it cannot be
    // chosen as the nearest again.
    if (m_unitsInRange.Forget(dead)) StopTracking(dead);
}

void Turret::StopTracking(Unit& unit) {
    unit.RemoveUnitDead(*this, &Turret::OnListedUnitDied);
    // Cleared now rather than on the next step, because the clip event may come first and must see
    // that the target is gone.
    if (m_target.Get() == &unit) m_target = nullptr;
}

void Turret::ForgetListedUnits() {
    // Clear empties the list before the handlers are removed and returns its own copy, so the loop
    // does not walk the member list. When OnDestroy follows OnDisable, it finds the list empty.
    for (Unit* unit : m_unitsInRange.Clear())
        StopTracking(*unit);
    m_target = nullptr;
}
