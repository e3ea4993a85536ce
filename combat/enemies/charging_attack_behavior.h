#pragma once

#include <string>

#include "combat/enemies/attack_behavior.h"
#include "combat/enemies/charge_target_mode.h"
#include "engine/core/routine.h"
#include "engine/core/vector2.h"

/// Winds up standing still, then rushes along a fixed vector at `ChargeSpeed` for `ChargeDuration` seconds.
/// Keeps no busy flag: its next countdown already holds the charge's time.
class ChargingAttackBehavior : public AttackBehavior {
public:
    /// Draws the first countdown and takes back a charge a pooled enemy died in (lock, bonus speed, recovery).
    void Init(Unit& unit) override;
    void OnFixUpdate() override;
    /// Aims and stops the unit for the wind-up.
    void StartShoot() override;
    /// Starts the charge.
    void Shoot() override;
    void AnimationFinished(const std::string& stateName) override;

    float Countdown() const { return m_countdown; }
    engine::Vector2 ChargeVector() const { return m_chargeVector; }

    float CoolDown = 60.0f;
    int MaxCdRandomization = 10;
    int MinRange = 0;
    int MaxRange = 300;
    float AttackAnimSpeed = 1.0f;
    /// Seconds.
    float ChargeDuration = 1.0f;
    float ChargeSpeed = 500.0f;
    ChargeTargetMode TargetType = ChargeTargetMode::PLAYER;

private:
    engine::Routine ChargeRecoverRoutine();
    void EndCharge();

    float m_countdown = 0.0f;
    engine::Vector2 m_chargeVector;
};
