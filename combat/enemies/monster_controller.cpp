/*
 * Ties a unit to its contact hit box and its attack behaviour. `Awake` and `Start` hook up the
 * handlers, while `Init` resets what belongs to one life: stats, boost, look, collider and attack.
 * After that, fixed updates, clip events and finished animations are passed on to the current
 * attack. The hit box keeps its own copy of the damage, so code that changes the stat has to copy
 * it again.
 */
#include "combat/enemies/monster_controller.h"

#include <algorithm>

#include "combat/enemies/attack_behavior.h"
#include "combat/hit/hit_box.h"
#include "core/framework/game_events.h"
#include "core/run/player_run_data.h"
#include "core/units/local_run_data.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/render/colors.h"

namespace {

constexpr std::string_view IDLE_STATE = "idle";
constexpr float MIN_IDLE_PLAYBACK_SPEED = 1.0f;
constexpr float MAX_IDLE_PLAYBACK_SPEED = 2.0f;
constexpr float OUTLINE_WIDTH = 3.0f;
// A contact slows the enemy itself, so it does not stick to the player.
constexpr float CONTACT_SELF_SLOW = -200.0f;
constexpr float GIANT_CRIT_SCALE = 0.01f;
// The endless factor's share that weakens the giant crit in the endless waves.
constexpr float GIANT_CRIT_ENDLESS_SHARE = 0.2f;

}  // namespace

void MonsterController::Awake() {
    Unit::Awake();
    // Drawn once per object; `Init` and the return from an attack both set this same speed again.
    IdlePlaybackSpeed = engine::Random::Range(MIN_IDLE_PLAYBACK_SPEED, MAX_IDLE_PLAYBACK_SPEED);
    m_hitBox = GetSceneObject().GetComponentInChildren<HitBox>(true);
    if (engine::Animator* animator = GetAnimator()) {
        animator->AddEventHandler(START_SHOOT_EVENT, *this, &MonsterController::StartShoot);
        animator->AddEventHandler(SHOOT_EVENT, *this, &MonsterController::Shoot);
    }
}

void MonsterController::Start() {
    // Subscribed here and not in `Init`, which runs again for a reused enemy and would add the
    // handler a second time.
    if (HitBox* hitBox = m_hitBox.Get()) hitBox->OnHitSomeThins.Add(*this, &MonsterController::OnHitSomething);
}

void MonsterController::Init() {
    Unit::Init();
    HitBox* hitBox = m_hitBox.Get();
    if (hitBox) hitBox->From = this;
    m_boosted = false;
    m_monsterEnable = true;
    // Must come before the hit box takes its damage from `CurrentStats` below.
    InitCurrentStats();
    if (hitBox) {
        hitBox->Damage = CurrentStats.damage;
    } else if (CurrentStats.damage > 0 && !m_warnedNoHitBox) {
        // Harmless ones (an egg) have none by design.
        engine::Log::Warning("{}: no contact hit box; its touch damage {} is lost", Name(), CurrentStats.damage);
        m_warnedNoHitBox = true;
    }
    // The plain look also takes off an outline left from an earlier life.
    if (engine::SpriteRenderer* body = Body()) body->SetMaterial(engine::SpriteMaterial::DEFAULT);
    // Restores the idle speed, as the last life may have ended in an attack played at another
    // speed.
    if (engine::Animator* animator = GetAnimator()) animator->SetSpeed(IdlePlaybackSpeed);
    if (hitBox) hitBox->EnableCollider();
    if (AttackBehavior* attack = GetAttackBehavior()) attack->Init(*this);
}

void MonsterController::OnUpdate() {
    Unit::OnUpdate();
}

void MonsterController::OnFixUpdate() {
    if (IsDead) return;
    if (HitBox* hitBox = m_hitBox.Get()) {
        // Pushed back harder than it walks, it cannot hurt by touch until the push has decayed.
        const bool knockedBack = GetKnockBackValue().SqrMagnitude() > GetMoveInput().SqrMagnitude();
        // The collider is switched only when its state differs from the wanted one. With no push
        // and no movement, 0 > 0 is false, so a standing enemy still hurts by touch.
        if (knockedBack && !hitBox->ColliderIsDisabled()) {
            hitBox->DisableCollider();
        } else if (!knockedBack && hitBox->ColliderIsDisabled()) {
            hitBox->EnableCollider();
        }
    }
    // The attack keeps ticking during a knock-back; only the touch damage pauses.
    if (AttackBehavior* attack = GetAttackBehavior()) attack->OnFixUpdate();
}

void MonsterController::OnAnimationFinished(const std::string& stateName) {
    if (IsDead) return;
    // Idle starts before the attack hears of the finished state, so an animation the attack starts
    // in its handler is not overwritten by idle.
    if (stateName == AttackBehavior::SHOOT_STATE) {
        if (engine::Animator* animator = GetAnimator()) {
            animator->Play(IDLE_STATE);
            animator->SetSpeed(IdlePlaybackSpeed);
        }
    }
    if (AttackBehavior* attack = GetAttackBehavior()) attack->AnimationFinished(stateName);
}

void MonsterController::Die(Unit* killer, engine::Vector2 push, bool cleanUp) {
    Unit::Die(killer, push, cleanUp);
    // A corpse must not hurt by touch. `OnFixUpdate` returns early for the dead, so it does not
    // switch the collider back on; the next `Init` does.
    if (HitBox* hitBox = m_hitBox.Get()) hitBox->DisableCollider();
    m_monsterEnable = false;
}

void MonsterController::OnHurt() {
    Unit::OnHurt();
    const auto removeSpeed = LocalRunData::OrDefaults().GetContainer<IntPair>("remove_speed");
    if (!removeSpeed) return;
    // Both numbers are percentages of the maximum speed. With amount 20, floor 50 and a maximum of
    // 400, each hurt takes 80 while the speed is above 200: 400, 320, 240, 160, then no more. The
    // check comes before the cut, so the last step may land below the limit.
    const auto [amount, floor] = *removeSpeed;
    // In whole percent: × 0.01 in floats would make 20 % of 400 a loss of 79.
    if (amount > 0 && CurrentStats.speed * 100 > (100 - floor) * MaxStats.speed)
        CurrentStats.speed -= amount * MaxStats.speed / 100;
}

void MonsterController::UpdateStats(float healthFactor, float damageFactor, float speedFactor) {
    Unit::UpdateStats(healthFactor, damageFactor, speedFactor);
    // Without this copy the touch would go on dealing the damage from before the change.
    if (HitBox* hitBox = m_hitBox.Get()) hitBox->Damage = CurrentStats.damage;
}

int MonsterController::ApplyArmor(int damage, bool armorApplies, bool isCrit) {
    // A crit gains a share of the enemy's current health, added before armour is applied. At 25
    // and 400 health the bonus is 100; an endless factor of 10 divides it by 2, leaving 50. The
    // divisor never drops below 1, so factors up to 5 change nothing.
    if (isCrit && LocalRunData::OrDefaults().GetInt("giant_crit_damage") > 0) {
        const float endless = PlayerRunData::GetEndlessFactor(-1);
        const float bonus = GiantCritDamageFactor() * static_cast<float>(CurrentStats.health) /
                            std::max(1.0f, GIANT_CRIT_ENDLESS_SHARE * endless);
        // The bonus can raise the damage only up to the current health; a hit that already exceeds
        // it gets none.
        damage += std::clamp(static_cast<int>(bonus), 0, std::max(0, CurrentStats.health - damage));
    }
    return Unit::ApplyArmor(damage, armorApplies, isCrit);
}

float MonsterController::GiantCritDamageFactor() const {
    return static_cast<float>(LocalRunData::OrDefaults().GetInt("giant_crit_damage")) * GIANT_CRIT_SCALE;
}

void MonsterController::OnAttackBehaviorWantedToSpawnAnEnemy(const std::shared_ptr<UnitStats>& stats,
                                                             engine::Vector2 position) {
    // Only raises a request; a subclass can override this to react to the spawn, as `SlasherEgg`
    // does.
    GameEvents::RaiseEnemySpawnRequested(stats, position);
}

void MonsterController::OnHitSomething(Unit& /*unit*/) {
    AddDecayingSpeed(CONTACT_SELF_SLOW);
}

void MonsterController::StartShoot() {
    if (AttackBehavior* attack = GetAttackBehavior()) attack->StartShoot();
}

void MonsterController::Shoot() {
    if (AttackBehavior* attack = GetAttackBehavior()) attack->Shoot();
}

bool MonsterController::TheEnemyCanBeBoosted() const {
    // `SetBoosted` closes this until the next `Init`.
    return CanBeBoosted && !m_boosted;
}

void MonsterController::SetBoosted() {
    // Set before the shader check, so an enemy that cannot show the outline still counts as
    // boosted.
    m_boosted = true;
    if (!CanSwitchToOutLineShader) return;
    if (engine::SpriteRenderer* body = Body()) {
        body->SetMaterial(engine::SpriteMaterial::OUTLINE);
        body->SetMaterialColor(engine::SpriteRenderer::LINE_COLOR, engine::Colors::RED);
        body->SetMaterialFloat(engine::SpriteRenderer::LINE_WIDTH, OUTLINE_WIDTH);
    }
}

AttackBehavior* MonsterController::GetAttackBehavior() {
    // Searched again whenever the reference is empty. The result may still be null, so callers
    // check it.
    if (m_attackBehavior.Get() == nullptr) m_attackBehavior = GetSceneObject().GetComponentInChildren<AttackBehavior>();
    return m_attackBehavior.Get();
}

HitBox* MonsterController::ContactHitBox() const {
    return m_hitBox.Get();
}

void MonsterController::SetAttackBehavior(AttackBehavior* behavior) {
    // Does not initialise the behaviour: `Init` does that only for the one current at that moment,
    // so a later replacement needs its own `Init` call.
    m_attackBehavior = behavior;
}
