#pragma once

#include "combat/projectiles/enemy_projectile.h"

/// An enemy projectile on a rotating arm (`Pivot`): it slides out along the arm to its distance and stays there.
class EnemyProjectileRotating : public EnemyProjectile {
public:
    /// Draws its damage for the wave and its distance.
    void OnEnable() override;
    void OnUpdate() override;
    void OnProjectileHit(Unit& unit) override;

    int MinTargetDistance = 100;
    int MaxTargetDistance = 100;
    int Speed = 100;
    bool DetroyOnHit = false;
    float Damage = 1.0f;
    float DamageIncreaseEachWave = 1.0f;

private:
    float m_targetDistance = 0.0f;
};
