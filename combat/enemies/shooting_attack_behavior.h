#pragma once

#include <string>

#include "combat/enemies/attack_behavior.h"

/// Fires volleys of enemy projectiles at the target (or along the unit's movement).
class ShootingAttackBehavior : public AttackBehavior {
public:
    void Init(Unit& unit) override;
    void OnFixUpdate() override;
    void AnimationFinished(const std::string& stateName) override;
    /// Fires one volley.
    void Shoot() override;

    // Authored.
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
    float ProjectileSpread = 0.0f;
    bool SpawnProjectilesOnTarget = false;
    int ProjectileSpawnSpread = 0;
    bool ProjectileSpawnOnlyOnBorders = false;
    bool ConstantSpread = false;
    bool AtleastOneProjectileOnTarget = false;
    int InitialCoolDown = 0;
    bool ShootInUnitDirection = false;
    bool RotateProjectile = true;
    bool DeleteProjectileOnDeath = false;

protected:
    float m_countdown = 0.0f;
    int m_initialCountdown = 0;
};
