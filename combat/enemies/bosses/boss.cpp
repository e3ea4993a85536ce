/*
 * Runs a boss through its phases. `Awake` keeps its own behaviours and look, `Init` puts them back
 * at every spawn and gathers the phases, and `OnUpdate` checks about once a second whether a later
 * phase is due. Phases only move forward until the next `Init`, and entering one swaps the
 * movement, the attack and, if it has one, the look. Health changes and death go out as events for
 * the life bar.
 */
#include "combat/enemies/bosses/boss.h"

#include "combat/enemies/attack_behavior.h"
#include "combat/enemies/bosses/boss_state.h"
#include "combat/enemies/movement_behavior.h"
#include "core/audio/audio_manager.h"
#include "core/content/game_data.h"
#include "core/framework/game_utils.h"
#include "core/run/game_manager.h"
#include "core/run/player_run_data.h"
#include "core/units/local_run_data.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"

namespace {

constexpr float LAST_WAVE_DOUBLE_BOSS_HEALTH = 0.75f;
constexpr float EARLY_WAVE_HEALTH = 0.85f;
constexpr int LAST_EARLY_WAVE = 11;
constexpr float BOSS_GIANT_CRIT_SHARE = 0.001f;

/// Waves of a run that is neither endless nor in Live mode, as the chosen difficulty times them.
int RunWaveCount() {
    const GameData* data = GameData::Instance();
    if (!data) return PlayerRunData::RegularWaveCount;
    return static_cast<int>(data->GetDifficultySettings(GameManager::GameDifficulty).LevelTime.size());
}

}  // namespace

void Boss::Awake() {
    MonsterController::Awake();
    // Read after the base `Awake` and before any phase can replace them.
    m_ownMovement = m_movement;
    m_ownAttack = GetAttackBehavior();
    if (engine::SpriteRenderer* body = Body()) m_ownLook = body->GetSprite();
}

void Boss::Start() {
    MonsterController::Start();
    // Subscribed here and not in `Init`, which runs at every spawn and would add the listener
    // again.
    OnHealthUpdate.Add(*this, &Boss::OnHealthUpdated);
}

void Boss::Init() {
    // A pooled boss starts its life over: kept phases or a running counter would make it jump phases at once.
    m_movement = m_ownMovement;
    SetAttackBehavior(m_ownAttack.Get());
    if (engine::SpriteRenderer* body = Body()) body->SetSprite(m_ownLook);
    m_seconds = 0.0f;
    // Comes after the restore above, so the base finds the boss's own behaviours and not those of
    // its last phase.
    MonsterController::Init();
    m_stateIndex = -1;
    m_lastCheck = engine::Time::time();
    // Scales the `MaxStats` the base `Init` leaves behind, so it has to follow that call.
    ScaleBossHealth();
    std::vector<BossState*> states;
    GetSceneObject().GetComponentsInChildren(states, true);
    m_states.assign(states.begin(), states.end());
    for (BossState* state : states) {
        // The behaviours of every phase are bound to this boss now, so a phase change only has to
        // swap them.
        if (MovementBehavior* movement = state->MovementBehavior.Get()) movement->Init(*this);
        if (AttackBehavior* attack = state->AttackBehavior.Get()) attack->Init(*this);
    }
}

void Boss::ScaleBossHealth() {
    const int wave = PlayerRunData::CurrentWave;
    float factor = 1.0f;
    // With 20 waves this holds from wave 19 on. It is tested before the early waves, so the two
    // factors never multiply: a short run's last wave gets 0.75 alone.
    if (LocalRunData::OrDefaults().GetInt("double_boss") > 0 && wave >= RunWaveCount() - 1) {
        factor = LAST_WAVE_DOUBLE_BOSS_HEALTH;
    } else if (wave <= LAST_EARLY_WAVE) {
        factor = EARLY_WAVE_HEALTH;
    }
    if (factor == 1.0f) return;
    MaxStats.health = GameUtils::ToInt(static_cast<float>(MaxStats.health) * factor);
    // Current health follows the new maximum, so the boss starts full: 1000 health in wave 5
    // becomes 850 of 850.
    CurrentStats.health = MaxStats.health;
}

void Boss::OnUpdate() {
    MonsterController::OnUpdate();
    // A dying boss stays in its phase: its health of 0 would otherwise start the next one during the death clip.
    if (!IsDead) CheckState();
}

void Boss::CheckState() {
    const float now = engine::Time::time();
    if (now - m_lastCheck < CHECK_INTERVAL) return;
    m_lastCheck = now;
    // Counts checks, not elapsed time: a gap of 2.5 seconds between two checks still adds 1.
    m_seconds += 1.0f;
    // Starting behind the current phase keeps earlier ones from returning. One phase begins per
    // check: if a heavy hit makes phases 0 and 1 due together, phase 1 waits for the next check. A
    // phase that is not due does not hold up a later one that is, and is then skipped for the rest
    // of this life.
    for (int index = m_stateIndex + 1; index < static_cast<int>(m_states.size()); ++index) {
        BossState* state = m_states[static_cast<size_t>(index)].Get();
        if (state && state->IsDue(CurrentStats.health, MaxStats.health, m_seconds)) {
            EnterState(index, *state);
            return;
        }
    }
}

void Boss::EnterState(int index, BossState& state) {
    // Runs before `m_stateIndex` changes, so an override gets the new phase as `index` while
    // `CurrentStateIndex` still gives the previous one.
    OnStateChange(index);
    if (AudioManager* audio = AudioManager::Instance()) audio->Play2D(ChangeStateSound, 0.0f, 0.0f, true);
    m_stateIndex = index;
    if (!state.MovementBehavior || !state.AttackBehavior)
        engine::Log::Warning("{}: phase {} lacks a movement or an attack behaviour", Name(), index);
    m_movement = state.MovementBehavior;
    SetAttackBehavior(state.AttackBehavior.Get());
    if (engine::SpriteRenderer* body = Body(); body && state.Look) body->SetSprite(state.Look);
}

void Boss::OnStateChange(int /*index*/) {
    CanMove = true;
}

void Boss::Die(Unit* killer, engine::Vector2 push, bool cleanUp) {
    MonsterController::Die(killer, push, cleanUp);
    SetLifeBarShown(false);
}

DamageResult Boss::TakeDamage(int damage, HitBox* hitBox, bool dodgeable, bool armorApplies, std::string_view clip,
                              float effectScale, bool ignoreInvulnerability) {
    // In whole numbers: the integer part of damage × (1 + bonus × 0.01), free of float rounding.
    if (const int bonus = LocalRunData::OrDefaults().GetInt("damage_against_bosses"); bonus > 0)
        damage = damage * (100 + bonus) / 100;
    return MonsterController::TakeDamage(damage, hitBox, dodgeable, armorApplies, clip, effectScale,
                                         ignoreInvulnerability);
}

float Boss::GiantCritDamageFactor() const {
    // A stat of 50 gives 0.05.
    return static_cast<float>(LocalRunData::OrDefaults().GetInt("giant_crit_damage")) * BOSS_GIANT_CRIT_SHARE;
}

void Boss::OnHealthUpdated(float health, float max) {
    if (!m_lifeBarShown) SetLifeBarShown(true);
    OnLifeBarUpdate.Raise(health, max);
}

void Boss::SetLifeBarShown(bool shown) {
    // Set before the event goes out, so a listener that asks `LifeBarShown` gets the new state.
    m_lifeBarShown = shown;
    OnLifeBarShowState.Raise(shown);
}
