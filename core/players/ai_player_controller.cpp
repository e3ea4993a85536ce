#include "core/players/ai_player_controller.h"

#include <vector>

#include "combat/hit/hurt_box.h"
#include "combat/weapons/weapon_base.h"
#include "core/content/appearance_data.h"
#include "core/run/game_manager.h"
#include "core/run/pickup_base.h"
#include "core/run/player_run_data.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/sprite_renderer.h"

void AIPlayerController::Awake() {
    Unit::Awake();
    FaceRight = true;
    OnHealthUpdate.Add(*this, &AIPlayerController::UpdateHealthBar);
    HandleStepSounds(GetAnimator());
}

void AIPlayerController::Start() {
    ListenToPickupAreas();
}

void AIPlayerController::OnDestroy() {
    StopListeningToPickupAreas();
    Unit::OnDestroy();
}

void AIPlayerController::Init() {
    SetPartsEnabled(true);
    PlayerController::Init();
    m_CleaningUp = false;
    CanMove = true;
    SetHintRange(0.0f);
    if (HurtBox* hurtBox = GetHurtBox()) hurtBox->EnableCollider();
    SetPickRange();
    ApplyItemEffect();
    UpdateHealthBar(static_cast<float>(CurrentStats.health), static_cast<float>(MaxStats.health));
}

void AIPlayerController::UpdatePlayerStats() {
    PlayerRunData* data = RequireRunData("UpdatePlayerStats");
    if (!data) return;
    SetMaxStats([data](std::string_view key) { return data->GetStat(key); });
}

void AIPlayerController::UpdateHealthBar(float current, float max) {
    CurHp = current;
    CurMaxHp = max;
    OnLifeBarUpdate.Raise(current, max);
}

void AIPlayerController::OnUpdate() {
    if (IsDead) return;
    PlayerController::OnUpdate();
    engine::Vector2 move;
    if (CanMove) {
        CurrentMovement = GetMovement();
        // Such a bot stays where it was placed and fights from there.
        const PlayerRunData* data = RunData();
        if (data && data->GetStat("can_attack_while_moving") <= 0.0f) CurrentMovement = engine::Vector2::Zero();
        move = GetMoveInput();
    }
    FaceMovementDirection(move);
    // By index: a weapon's tick may end in a stat change, and the list must survive whatever that does.
    for (size_t i = 0; i < m_currentWeapons.size(); ++i) {
        if (WeaponBase* weapon = m_currentWeapons[i].Get()) weapon->OnUpdate();
    }
}

void AIPlayerController::OnFixUpdate() {
    if (IsDead) return;
    for (size_t i = 0; i < m_currentWeapons.size(); ++i) {
        if (WeaponBase* weapon = m_currentWeapons[i].Get()) weapon->OnFixedUpdate();
    }
}

void AIPlayerController::FaceMovementDirection(engine::Vector2 movement) {
    // A bot's materials per second come in every state.
    if (ShowMovement(movement, GameManager::MatchState() == MatchState::Playing)) {
        OnMovingTimerTimeout();
    } else {
        OnNotMovingTimerTimeout();
    }
    if (engine::Rigidbody2D* body = GetRigidbody()) body->SetVelocity(movement);
}

DamageResult AIPlayerController::TakeDamage(int damage, HitBox* hitBox, bool dodgeable, bool armorApplies,
                                            std::string_view clip, float effectScale, bool ignoreInvulnerability) {
    if (GameManager::MatchState() != MatchState::Playing) return {0, 0, 0};
    DamageResult result =
        Unit::TakeDamage(damage, hitBox, dodgeable, armorApplies, clip, effectScale, ignoreInvulnerability);
    if (result[1] > 0) ReleaseHeldPickups();
    return result;
}

void AIPlayerController::Die(Unit* killer, engine::Vector2 push, bool cleanUp) {
    if (IsDead) return;
    Unit::Die(killer, push, cleanUp);
    DestroyWeapons();
    ClearAppeareance();
    SetPartsEnabled(false);
}

void AIPlayerController::GameRoundOver() {
    FaceMovementDirection(engine::Vector2::Zero());
}

void AIPlayerController::OnAttractAreaEnter(engine::Collider2D& other) {
    PickupBase* pickup = PickupOf(other);
    if (pickup && pickup->PickupType != DropType::Gold && CurrentStats.health >= MaxStats.health) {
        HeldPickups.emplace_back(*pickup);
    }
}

void AIPlayerController::SetPartsEnabled(bool enabled) {
    std::vector<engine::SpriteRenderer*> renderers;
    GetSceneObject().GetComponentsInChildren(renderers, true);
    for (engine::SpriteRenderer* renderer : renderers)
        renderer->SetEnabled(enabled);
    std::vector<engine::Collider2D*> colliders;
    GetSceneObject().GetComponentsInChildren(colliders, true);
    for (engine::Collider2D* collider : colliders)
        collider->SetEnabled(enabled);
    if (engine::SceneObject* lifeBar = LifeBarObject.Get()) lifeBar->SetActive(enabled);
}

void AIPlayerController::CleanUp() {
    m_CleaningUp = true;
    CanMove = false;
    CurrentMovement = engine::Vector2::Zero();
}

void AIPlayerController::AddAIDataEffects(int /*wave*/) {
    UpdatePlayerStats();
}
