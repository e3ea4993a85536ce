#pragma once

#include <string>

#include "combat/structures/turret.h"
#include "engine/core/ref.h"

namespace engine {
class Transform;
}

class HitBox;
class Unit;

/// A turret that circles the local player at a fixed radius and slows every enemy its slowing box touches,
/// without hurting it.
class WanderingBot final : public Turret {
public:
    /// Stronger than an enemy's slow of itself.
    static constexpr float SLOW_AMOUNT = -250.0f;
    static constexpr float MIN_RADIUS = 100.0f;
    static constexpr float MAX_RADIUS = 200.0f;
    /// Radians per second.
    static constexpr float MIN_ANGULAR_SPEED = 2.0f;
    static constexpr float MAX_ANGULAR_SPEED = 2.5f;

    /// The turret's wake-up, then the slowing box (the first hit box below it) and the local player to circle.
    void Awake() override;
    /// The entity's reset, then a new start angle, radius and speed of the orbit.
    void Init() override;
    /// Moves on along the orbit by this frame's time.
    void OnUpdate() override;

    float OrbitRadius() const { return m_orbitRadius; }

    // Authored.
    std::string SlowSound;

private:
    void OnSlowHit(Unit& unit);
    engine::Transform* Anchor();

    float m_orbitAngle = 0.0f;
    float m_orbitRadius = MIN_RADIUS;
    float m_angularSpeed = MIN_ANGULAR_SPEED;
    engine::Ref<engine::Transform> m_anchor;
    engine::Ref<HitBox> m_slowHitBox;
};
