#include "combat/enemies/lamprey_enemy.h"

#include <algorithm>

#include "combat/enemies/shooting_attack_behavior.h"
#include "engine/core/time.h"

void LampreyEnemy::Init() {
    MonsterController::Init();
    if (ShootingAttackBehavior* volley = CharginShootProjectilesBehavior.Get()) volley->Init(*this);
    m_currentChargeShooting = CharginShootProjectilesBehavior;
}

void LampreyEnemy::OnFixUpdate() {
    MonsterController::OnFixUpdate();
    // Dead, like the common enemy, it does nothing more, though death may have cut a charge short.
    if (IsDead) return;
    m_shotCountdown = std::max(0.0f, m_shotCountdown - 60.0f * engine::Time::fixedDeltaTime());
    ShootingAttackBehavior* volley = m_currentChargeShooting.Get();
    if (m_shotCountdown > 0.0f || !MoveLocked || !volley) return;
    m_shotCountdown = volley->CoolDown;
    volley->Shoot();
}
