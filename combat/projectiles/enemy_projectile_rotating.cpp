/*
 * Sets damage and a target distance on each enable, then moves along local x in `OnUpdate`, which
 * `Pivot` calls after turning the arm.
 */
#include "combat/projectiles/enemy_projectile_rotating.h"

#include "core/run/player_run_data.h"
#include "core/units/unit.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"

void EnemyProjectileRotating::OnEnable() {
    EnemyProjectile::OnEnable();
    // With both fields at 1, wave 5 gives 1 + 1 × 5 = 6; `SetDamage` then applies the enemy
    // scaling of the base class on top.
    float damage = Damage + DamageIncreaseEachWave * static_cast<float>(PlayerRunData::CurrentWave);
    SetDamage(static_cast<int>(damage), 1.0f, 0.0f, 0.0f, std::nullopt, false);
    m_targetDistance = static_cast<float>(engine::Random::Range(MinTargetDistance, MaxTargetDistance));
}

void EnemyProjectileRotating::OnUpdate() {
    engine::Transform& transform = GetTransform();
    engine::Vector2 local = transform.LocalPosition();
    // The last step is not clamped, so the projectile can rest up to one frame's movement beyond
    // the target.
    if (local.x < m_targetDistance) {
        local.x += static_cast<float>(Speed) * engine::Time::deltaTime();
        transform.SetLocalPosition(local);
    }
}

void EnemyProjectileRotating::OnProjectileHit(Unit& unit) {
    if (DetroyOnHit) EnemyProjectile::OnProjectileHit(unit);
}
