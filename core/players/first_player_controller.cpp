/*
 * Drives the local player. `Init` rebuilds it from the run data at a wave start, `OnUpdate` turns
 * the wanted direction into walk look, temporary stats and velocity and then ticks the weapons,
 * and `Rebirth` brings it back to life without rebuilding anything. Heals and stolen life arrive
 * through class-wide events, and `UpdateHealthBar` passes the resulting health on to both the HUD
 * and the life bar.
 */
#include "core/players/first_player_controller.h"

#include <algorithm>

#include "combat/hit/hurt_box.h"
#include "combat/weapons/weapon_base.h"
#include "core/framework/game_events.h"
#include "core/framework/port.h"
#include "core/players/player_hud_port.h"
#include "core/players/player_references.h"
#include "core/run/game_manager.h"
#include "core/run/pickup_base.h"
#include "core/run/player_run_data.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/animator.h"

engine::Animator* FirstPlayerController::WalkAnimator() const {
    return PlayerAnimator();
}

void FirstPlayerController::Awake() {
    Unit::Awake();
    Vitality.RegenInterval = PlayerVitality::DEFAULT_REGEN_INTERVAL;
    FaceRight = true;
    OnHealthUpdate.Add(*this, &FirstPlayerController::UpdateHealthBar);
    // Both lambdas are registered under this object, which is what lets `RemoveAll(*this)` find
    // them again in `OnDestroy`.
    GameEvents::OnPlayerHeal.Add(*this,
                                 [this](int amount, bool ignoreTorture) { OnHealingEffect(amount, ignoreTorture); });
    GameEvents::OnPlayerLifeSteal.Add(*this, [this](int amount) { Vitality.OnLifeSteal(amount); });
    HandleStepSounds(PlayerAnimator());
}

void FirstPlayerController::Start() {
    ListenToPickupAreas();
}

void FirstPlayerController::OnDestroy() {
    // The events are class-wide and outlive every scene: a destroyed player must not stay listed there.
    GameEvents::OnPlayerHeal.RemoveAll(*this);
    GameEvents::OnPlayerLifeSteal.RemoveAll(*this);
    StopListeningToPickupAreas();
    Unit::OnDestroy();
}

void FirstPlayerController::Init() {
    BeginWave();
    PlayerRunData* data = RequireRunData("Init");
    if (!data) return;
    // Set afresh from the table, whatever the last wave left in it.
    HitProtection = data->GetInt("hit_protection");
    StartWaveRoutines(*data);
    ApplyItemEffect();
    // After `ApplyItemEffect`, which sets the current stats to the maximum and would overwrite a
    // lower starting health.
    SetWaveStartHealth(*data);
    AddTempStats(*data, "stats_next_wave");
    // These bonuses count once: without emptying the list the next `Init` would add them again.
    if (std::shared_ptr<EffectList> nextWave = data->GetContainer<EffectList>("stats_next_wave")) nextWave->clear();
    Vitality.RefreshRegeneration();
    UpdateHealthBar(static_cast<float>(CurrentStats.health), static_cast<float>(MaxStats.health));
}

void FirstPlayerController::UpdateHealthBar(float current, float max) {
    PlayerHudPort& hud = Port<PlayerHudPort>::Get();
    hud.UpdateFromHp(current, max);
    OnLifeBarUpdate.Raise(current, max);
    hud.UpdateHealth(current, max);
}

void FirstPlayerController::OnUpdate() {
    if (IsDead) return;
    PlayerController::OnUpdate();
    // A player who may not move still passes a zero movement on, so the body is stopped and the
    // walk look ended.
    engine::Vector2 movement = CanMove ? GetMovement() : engine::Vector2::Zero();
    FaceMovementDirection(movement);
    // By index: a weapon's tick may end in a stat change, and the list must survive whatever that does.
    for (size_t i = 0; i < m_currentWeapons.size(); ++i) {
        if (WeaponBase* weapon = m_currentWeapons[i].Get()) weapon->OnUpdate();
    }
}

void FirstPlayerController::OnFixUpdate() {
    if (GameManager::MatchState() != MatchState::Playing) return;
    for (size_t i = 0; i < m_currentWeapons.size(); ++i) {
        if (WeaponBase* weapon = m_currentWeapons[i].Get()) weapon->OnFixedUpdate();
    }
}

void FirstPlayerController::FaceMovementDirection(engine::Vector2 movement) {
    const bool playing = GameManager::MatchState() == MatchState::Playing;
    const bool moving = ShowMovement(movement, playing);
    // Unlike a bot's, the materials timers advance only while the match is being played.
    if (playing) {
        if (moving) {
            OnMovingTimerTimeout();
        } else {
            OnNotMovingTimerTimeout();
        }
    }
    if (engine::Rigidbody2D* body = GetRigidbody()) {
        // A speed below zero counts as 0, since a negative factor would send the player backwards.
        // Speed 300 and movement (0.5, 0) give (150, 0).
        body->SetVelocity(movement * static_cast<float>(std::max(0, CurrentStats.speed)));
    }
}

void FirstPlayerController::OnAttractAreaEnter(engine::Collider2D& other) {
    PickupBase* pickup = PickupOf(other);
    if (!pickup) return;
    // At full health anything but gold waits in the list until a hit calls `ReleaseHeldPickups`;
    // gold, and whatever is met below full health, is attracted at once.
    if (pickup->PickupType != DropType::Gold && CurrentStats.health >= MaxStats.health) {
        HeldPickups.emplace_back(*pickup);
    } else {
        pickup->AttractedBy = GetTransform();
    }
}

void FirstPlayerController::Rebirth() {
    IsDead = false;
    if (engine::Collider2D* collider = MainCollider()) collider->SetEnabled(true);
    Vitality.ResetAfterDeath();
    if (HurtBox* hurtBox = GetHurtBox()) hurtBox->EnableCollider();
    CanMove = true;
    // Refilled before the bar is told below, and from `MaxStats` as they stand: neither weapons
    // nor stats are worked out again.
    CurrentStats.CopyFrom(MaxStats, false);
    CurrentMovement = engine::Vector2::Zero();
    GetTransform().SetPosition(engine::Vector2::Zero());
    if (engine::Animator* animator = PlayerAnimator()) animator->Play("idle");
    SetHintRange(0.0f);
    Knockback = engine::Vector2::Zero();
    UpdateHealthBar(static_cast<float>(CurrentStats.health), static_cast<float>(MaxStats.health));
    Vitality.StartInvincibility(REBIRTH_INVULNERABILITY);
}

engine::Animator* FirstPlayerController::PlayerAnimator() const {
    // The member `PlayerReferences` hides the class of the same name in here, hence the leading
    // `::`.
    const ::PlayerReferences* references = PlayerReferences.Get();
    return references ? references->Animator.Get() : nullptr;
}
