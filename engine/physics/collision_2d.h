#pragma once

#include "engine/core/vector2.h"

namespace engine {

class Collider2D;

/// One side's view of a contact between two solid colliders, handed to `OnCollisionEnter2D`/`OnCollisionExit2D`.
/// It lives for that call only, so it cannot be copied.
class Collision2D final {
public:
    Collision2D(Collider2D& collider, Collider2D& ownCollider, Vector2 point, Vector2 normal, Vector2 relativeVelocity)
        : m_collider(&collider),
          m_ownCollider(&ownCollider),
          m_point(point),
          m_normal(normal),
          m_relativeVelocity(relativeVelocity) {}
    Collision2D(const Collision2D&) = delete;
    Collision2D& operator=(const Collision2D&) = delete;

    /// The collider touched, on the other object.
    Collider2D& Collider() const { return *m_collider; }
    /// This object's collider in the contact.
    Collider2D& OwnCollider() const { return *m_ownCollider; }
    /// A world point of the contact, pixels; zero on exit.
    Vector2 Point() const { return m_point; }
    /// Unit normal from the other collider towards this one; zero on exit.
    Vector2 Normal() const { return m_normal; }
    /// Velocity of the other body relative to this one when the contact began or ended, pixels per second;
    /// zero when the exit came from a collider turning off.
    Vector2 RelativeVelocity() const { return m_relativeVelocity; }

private:
    // Borrowed for the callback that receives this view; both colliders outlive it.
    Collider2D* m_collider;
    Collider2D* m_ownCollider;
    Vector2 m_point;
    Vector2 m_normal;
    Vector2 m_relativeVelocity;
};

}  // namespace engine
