/*
 * Takes a bot through its waves on top of the shared `PlayerController` machinery. `InitAIData`
 * gives the run data its head start; from then on each `Init` adds the wave's growth to that table
 * first and then rebuilds weapons, looks and stats from it. During the wave `OnUpdate` turns the
 * movement behaviour into a velocity and ticks the weapons, until `Die` strips the bot down to a
 * hidden shell. The next `Init` undoes that, so parts switched off in `Die` have to be switched on
 * there.
 */
#include "core/players/ai_player_controller.h"

#include <vector>

#include "combat/hit/hurt_box.h"
#include "combat/weapons/weapon_base.h"
#include "core/framework/app_state.h"
#include "core/framework/game_layers.h"
#include "core/players/ai_player_growth.h"
#include "core/run/game_manager.h"
#include "core/run/pickup_base.h"
#include "core/run/player_run_data.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/sprite_renderer.h"

namespace {

// In Live mode a late bot starts with the growth of every wave already played, each counted this often.
constexpr int LIVE_GROWTH_PER_PLAYED_WAVE = 6;

}  // namespace

void AIPlayerController::Awake() {
    Unit::Awake();
    Vitality.RegenInterval = PlayerVitality::DEFAULT_REGEN_INTERVAL;
    FaceRight = true;
    OnHealthUpdate.Add(*this, &AIPlayerController::UpdateHealthBar);
    HandleStepSounds(GetAnimator());
    if (AppState::Instance().PvpEnabled) {
        // Versus play: the players' attacks reach bots as they reach neutrals.
        GetSceneObject().SetLayer(GameLayers::Layer(GameLayers::AI_PLAYER));
        if (HurtBox* hurtBox = GetHurtBox()) {
            hurtBox->GetSceneObject().SetLayer(GameLayers::Layer(GameLayers::NEUTRAL_PROJECTILES));
        }
    }
}

void AIPlayerController::Start() {
    ListenToPickupAreas();
}

void AIPlayerController::OnDestroy() {
    StopListeningToPickupAreas();
    Unit::OnDestroy();
}

void AIPlayerController::InitAIData() {
    PlayerRunData* data = RequireRunData("InitAIData");
    if (!data) return;
    const bool live = AppState::Instance().IsLive();
    AIPlayerGrowth::AddStartingStats(*data, live);
    if (!live) return;
    // With `CurrentWave` at 2, waves 0 and 1 are replayed six times each, which adds 6 × 3 + 6 × 6
    // = 54 maximum health. In wave 0 the loop adds nothing.
    for (int wave = 0; wave < PlayerRunData::CurrentWave; ++wave) {
        for (int i = 0; i < LIVE_GROWTH_PER_PLAYED_WAVE; ++i)
            AddAIDataEffects(wave);
    }
}

void AIPlayerController::AddAIDataEffects(int wave) {
    if (wave < -1) {
        engine::Log::Warning("{}: no growth for wave index {}", Name(), wave);
        return;
    }
    PlayerRunData* data = RequireRunData("AddAIDataEffects");
    if (!data) return;
    // −1 stands for the current wave, so the growth itself is not asked for a negative index.
    AIPlayerGrowth::AddWaveEffects(*data, wave < 0 ? PlayerRunData::CurrentWave : wave);
    // The growth wrote to the table only, so the derived stats, the linked stats and the weapons
    // already in hand are brought up to date in turn.
    UpdatePlayerStats();
    data->LinkedStats.RecomputeLinkedStats();
    for (const engine::Ref<WeaponBase>& entry : m_currentWeapons) {
        if (WeaponBase* weapon = entry.Get()) weapon->InitWeaponStats(*this, false);
    }
}

void AIPlayerController::AddAIData(PlayerRunData& data) {
    const bool live = AppState::Instance().IsLive();
    AIPlayerGrowth::AddWaveBonus(data, PlayerRunData::CurrentWave, live);
    if (!live && PlayerRunData::CurrentWave > 0) AIPlayerGrowth::AddWeaponStep(data);
}

// The growth has to come before `ApplyItemEffect`, which builds weapons and stats from the table;
// a weapon gained in `AddAIData` is thus in hand in the same wave. The starting health comes after
// it, since `ApplyItemEffect` resets the current stats from the maximum.
void AIPlayerController::Init() {
    SetPartsEnabled(true);
    BeginWave();
    PlayerRunData* data = RequireRunData("Init");
    if (!data) return;
    AddAIData(*data);
    StartWaveRoutines(*data);
    ApplyItemEffect();
    SetWaveStartHealth(*data);
    Vitality.RefreshRegeneration();
    OnLifeBarInit.Raise();
    UpdateHealthBar(static_cast<float>(CurrentStats.health), static_cast<float>(MaxStats.health));
}

float AIPlayerController::ReadStat(std::string_view key) const {
    // `GetStat`, not the `GetTotalStat` of the base class: shared code that asks through
    // `ReadStat`, such as the `torture` check in `Heal`, sees a bot's plain table value.
    const PlayerRunData* data = RunData();
    return data ? data->GetStat(key) : 0.0f;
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
        if (ReadStat("can_attack_while_moving") <= 0.0f) CurrentMovement = engine::Vector2::Zero();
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
    // `movement` is used as the finished velocity; the local player's override multiplies by the
    // speed here instead.
    if (engine::Rigidbody2D* body = GetRigidbody()) body->SetVelocity(movement);
}

void AIPlayerController::Die(Unit* killer, engine::Vector2 push, bool cleanUp) {
    if (IsDead) return;
    Unit::Die(killer, push, cleanUp);
    // A fallen bot does nothing until the next wave: no regeneration, no alien eyes, no health lost.
    StopAllRoutines();
    // The list is emptied as well, so no weapon is left to tick after death; `ApplyItemEffect`
    // makes new ones at the next wave start.
    DestroyWeapons();
    ClearAppeareance();
    SetPartsEnabled(false);
}

void AIPlayerController::GameRoundOver() {
    FaceMovementDirection(engine::Vector2::Zero());
}

void AIPlayerController::OnAttractAreaEnter(engine::Collider2D& other) {
    PickupBase* pickup = PickupOf(other);
    // At 40 of 40 health food is held; at 39 nothing happens here, and the bot collects it only by
    // touching it.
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
