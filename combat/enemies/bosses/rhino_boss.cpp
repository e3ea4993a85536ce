/*
 * Fires volleys while `MoveLocked` marks a charge, with the first volley until phase 0 begins and
 * the second from then on.
 */
#include "combat/enemies/bosses/rhino_boss.h"

#include <algorithm>

#include "combat/enemies/attack_behavior.h"
#include "engine/core/time.h"

void RhinoBoss::Init() {
    Boss::Init();
    if (AttackBehavior* first = CharginShootProjectilesBehavior.Get()) first->Init(*this);
    if (AttackBehavior* second = CharginShootProjectilesBehavior_2.Get()) second->Init(*this);
    // Reset at each spawn, because phase 0 of an earlier life leaves the second volley here.
    m_currentChargeShooting = CharginShootProjectilesBehavior;
}

void RhinoBoss::OnUpdate() {
    Boss::OnUpdate();
    // Runs down outside a charge too, so one that starts 15 frames or more after the last volley
    // fires at once.
    m_shotCountdown = std::max(0.0f, m_shotCountdown - 60.0f * engine::Time::deltaTime());
    // A charge left locked by death fires no more.
    if (m_shotCountdown > 0.0f || !MoveLocked || IsDead) return;
    m_shotCountdown = SHOT_INTERVAL;
    if (AttackBehavior* volley = m_currentChargeShooting.Get()) volley->Shoot();
}

void RhinoBoss::OnStateChange(int index) {
    Boss::OnStateChange(index);
    if (index == 0) m_currentChargeShooting = CharginShootProjectilesBehavior_2;
}
