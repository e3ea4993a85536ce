#pragma once

#include "combat/projectiles/projectile.h"

/// An enemy's shot: its damage grows with the local player's "enemy_health" and the endless factor; it ends at
/// its first hit.
class EnemyProjectile : public Projectile {
public:
    void Awake() override;
    void SetDamage(int damage, float accuracy, float critChance, float critDamage, std::optional<BurningData> burning,
                   bool isHealing) override;
    void OnProjectileHit(Unit& unit) override;

private:
    void OnHitBoxHit(Unit& unit) { OnProjectileHit(unit); }
};
