#pragma once

#include <string>

#include "combat/enemies/attack_behavior.h"
#include "engine/core/vector2.h"

/// Fires volleys of enemy projectiles at the target (or along the unit's movement).
class ShootingAttackBehavior : public AttackBehavior {
public:
    void Init(Unit& unit) override;
    /// Waits out the initial countdown, then, when not busy, runs the cooldown and winds up in range.
    void OnFixUpdate() override;
    /// The end of "Shoot" or "Shoot_Long" draws the next cooldown and frees the shooter.
    void AnimationFinished(const std::string& stateName) override;
    /// Fires one volley.
    void Shoot() override;

    float Countdown() const { return m_countdown; }
    int InitialCountdown() const { return m_initialCountdown; }

    // Authored.
    /// The projectile's template path.
    std::string ProjectileScene;
    int ProjectileSpeed = 3000;
    float CoolDown = 60.0f;
    int Damage = 1;
    float DamageInCreaseEachWave = 1.0f;
    int MaxCDRandomization = 10;
    int MinRange = 0;
    int MaxRange = 500;
    float AttackAnimSpeed = 1.0f;
    bool RandomDirection = false;
    int NumberProjectiles = 1;
    /// Radians either side of the aim.
    float ProjectileSpread = 0.0f;
    bool SpawnProjectilesOnTarget = false;
    int ProjectileSpawnSpread = 0;
    bool ProjectileSpawnOnlyOnBorders = false;
    bool ConstantSpread = false;
    bool AtleastOneProjectileOnTarget = false;
    /// Frames before the first cooldown starts.
    int InitialCoolDown = 0;
    bool ShootInUnitDirection = false;
    bool RotateProjectile = true;
    bool DeleteProjectileOnDeath = false;

protected:
    /// Radians: the direction of projectile `index` around the base angle.
    float ProjectileDirection(float baseAngle, int index) const;
    engine::Vector2 SpawnPosition(engine::Vector2 aim, int index) const;
    void Fire(engine::Vector2 position, float direction) const;

    float m_countdown = 0.0f;
    int m_initialCountdown = 0;
};
