#include "combat/enemies/monster_controller.h"

#include "combat/enemies/attack_behavior.h"
#include "combat/hit/hit_box.h"
#include "core/framework/game_events.h"
#include "engine/core/scene_object.h"

// The least the other enemy classes build on; the rules of the common enemy fill this in.

void MonsterController::Awake() {
    Unit::Awake();
}

void MonsterController::Start() {}

void MonsterController::Init() {
    Unit::Init();
    m_boosted = false;
    m_monsterEnable = true;
    InitCurrentStats();
    if (AttackBehavior* attack = GetAttackBehavior()) attack->Init(*this);
}

void MonsterController::OnUpdate() {
    Unit::OnUpdate();
}

void MonsterController::OnFixUpdate() {
    if (IsDead) return;
    if (AttackBehavior* attack = GetAttackBehavior()) attack->OnFixUpdate();
}

void MonsterController::OnAnimationFinished(const std::string& stateName) {
    if (IsDead) return;
    if (AttackBehavior* attack = GetAttackBehavior()) attack->AnimationFinished(stateName);
}

void MonsterController::Die(Unit* killer, engine::Vector2 push, bool cleanUp) {
    Unit::Die(killer, push, cleanUp);
    m_monsterEnable = false;
}

void MonsterController::OnHurt() {
    Unit::OnHurt();
}

void MonsterController::UpdateStats(float healthFactor, float damageFactor, float speedFactor) {
    Unit::UpdateStats(healthFactor, damageFactor, speedFactor);
}

int MonsterController::ApplyArmor(int damage, bool armorApplies, bool isCrit) {
    return Unit::ApplyArmor(damage, armorApplies, isCrit);
}

float MonsterController::GiantCritDamageFactor() const {
    return 0.0f;
}

void MonsterController::OnAttackBehaviorWantedToSpawnAnEnemy(const std::shared_ptr<UnitStats>& stats,
                                                             engine::Vector2 position) {
    GameEvents::RaiseEnemySpawnRequested(stats, position);
}

void MonsterController::OnHitSomething(Unit& /*unit*/) {}

void MonsterController::StartShoot() {
    if (AttackBehavior* attack = GetAttackBehavior()) attack->StartShoot();
}

void MonsterController::Shoot() {
    if (AttackBehavior* attack = GetAttackBehavior()) attack->Shoot();
}

bool MonsterController::TheEnemyCanBeBoosted() const {
    return CanBeBoosted && !m_boosted;
}

void MonsterController::SetBoosted() {
    m_boosted = true;
}

AttackBehavior* MonsterController::GetAttackBehavior() {
    if (m_attackBehavior.Get() == nullptr) m_attackBehavior = GetSceneObject().GetComponentInChildren<AttackBehavior>();
    return m_attackBehavior.Get();
}

void MonsterController::SetAttackBehavior(AttackBehavior* behavior) {
    m_attackBehavior = behavior;
}
