#pragma once

#include <memory>

#include "combat/projectiles/projectile.h"
#include "core/run/stat_table.h"

class PlayerRunData;
class RangedWeaponStats;

/// A projectile fired for a player: it carries its own copy of the weapon's ranged stats and effects, which it
/// consumes as it pierces and bounces, and expires beyond its range.
class PlayerProjectile : public Projectile {
public:
    /// Reacts to its own hit box's hits and crits.
    void Awake() override;
    void InitData(engine::Vector2 velocity, engine::Vector2 position, std::string_view templateKey,
                  Entity* owner) override;
    void OnUpdate() override;
    /// Bounce, else pierce, else return; then the shooter's life steal.
    void OnProjectileHit(Unit& unit) override;

    /// The hit box's effects become `effects`; the last projectiles-on-hit effect among them arms the hit box.
    void SetEffect(const PlayerRunData* runData, std::shared_ptr<EffectList> effects);
    void EnableUpdate() { m_updateEnabled = true; }

    /// Authored: moves from the start.
    bool EnablePhysicsProcess = true;
    /// Authored: non-zero spins the sprite.
    int RotationSpeed = 0;
    /// The projectile's own copy, set at each launch.
    std::shared_ptr<RangedWeaponStats> WeaponStats;
    engine::Vector2 SpawnPosition;

protected:
    bool UpdateEnabled() const { return m_updateEnabled; }

private:
    void BouncePlayerProjectile(Unit& unit);
    void OnProjectileCritHit(Unit& unit);
    void OnHitBoxHit(Unit& unit) { OnProjectileHit(unit); }

    bool m_updateEnabled = false;
    float m_spinAngle = 0.0f;
};
