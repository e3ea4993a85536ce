#pragma once

#include "engine/core/component.h"
#include "engine/core/vector2.h"

namespace engine {

enum class RigidbodyType2D {
    DYNAMIC,    // moved by its velocity and pushed by solid contacts (units)
    KINEMATIC,  // moved only by its velocity, MovePosition or its transform (projectiles)
    STATIC,     // never moved by physics
};

/// A body of the physics world: the colliders on its object and below it move with it. The world has no
/// gravity. The object's transform is written to the body before each physics step when game code moved it,
/// and the body's placement is written back to the transform after the step.
class Rigidbody2D final : public Component {
public:
    explicit Rigidbody2D(RigidbodyType2D type = RigidbodyType2D::DYNAMIC);

    void OnEnable() override;
    void OnDisable() override;

    RigidbodyType2D BodyType() const { return m_type; }
    /// On a simulated body this rebuilds it: its colliders report exits and enter anew after the next step.
    void SetBodyType(RigidbodyType2D type);
    bool FixedRotation() const { return m_fixedRotation; }
    /// A body with fixed rotation never turns under contacts (units); its transform's rotation stays its own.
    void SetFixedRotation(bool fixed);

    /// Pixels per second.
    Vector2 Velocity() const;
    /// Pixels per second; logged and ignored on a static body.
    void SetVelocity(Vector2 velocity);
    /// World position of the body, pixels: where the last physics step left it (its transform while it is not
    /// simulated).
    Vector2 Position() const;
    /// Moves the body to `position` (world pixels) during the next physics step: a kinematic body arrives there,
    /// a dynamic one stops early at what blocks it. Logged and ignored on a static body.
    void MovePosition(Vector2 position);
    /// Whether it is in the physics world now: enabled, on an active object.
    bool IsSimulated() const { return m_slot >= 0; }

private:
    friend class PhysicsWorld;

    RigidbodyType2D m_type;
    bool m_fixedRotation = false;
    Vector2 m_velocity;  // kept while not simulated
    Vector2 m_moveTarget;
    bool m_hasMoveTarget = false;
    int m_slot = -1;  // its record in the physics world, -1 while not simulated
};

}  // namespace engine
