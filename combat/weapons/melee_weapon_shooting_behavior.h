#pragma once

#include <functional>

#include "combat/weapons/melee_shooting_data.h"
#include "combat/weapons/weapon_shooting_behavior.h"

class MeleeWeapon;

/// A melee stroke: a thrust forward or a sweep through an arc, with the weapon's hit box on while it strikes.
/// Each step is a move tween whose end starts the next; rotations run alongside. One stroke plays at a time, so
/// its parameters live here while it plays.
class MeleeWeaponShootingBehavior final : public WeaponShootingBehavior {
public:
    /// A sweep reaches at least this far.
    static constexpr float MIN_SWEEP_DISTANCE = 250.0f;
    static constexpr float SWEEP_ANGLE = 162.0f;

    void Init(WeaponBase& weapon) override;
    void Shoot(float distance) override;

    MeleeWeapon* Parent() const;
    const ::MeleeShootingData& ShootingData() const { return m_shootingData; }

private:
    using Step = void (MeleeWeaponShootingBehavior::*)();

    /// A completion callback that runs `step` while this behaviour and its weapon live.
    std::function<void()> Then(Step step);
    void ThrustStrike();
    void SweepFront();
    void SweepThrough();
    void StrokeReturn();
    void EndStroke();

    engine::Ref<MeleeWeapon> m_parent;
    ::MeleeShootingData m_shootingData;
    // The stroke being played.
    engine::Vector2 m_start;
    float m_reach = 0.0f;
    float m_stepDuration = 0.0f;
    float m_sideAngle = 0.0f;
    float m_sideOffset = 0.0f;
    bool m_sweeping = false;
};
