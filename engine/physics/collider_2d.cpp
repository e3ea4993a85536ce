/*
 * Ties a collider's enabled state and settings to the physics world. Enabling adds it, disabling
 * removes it, and setters store the new value before touching the world. While the collider holds
 * no slot, a setter only stores, and the value waits until it is simulated.
 */
#include "engine/physics/collider_2d.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/physics_world.h"

namespace engine {

void Collider2D::OnEnable() {
    m_wantsSimulation = true;
    Physics2D::World().AddCollider(*this);
}

void Collider2D::OnDisable() {
    m_wantsSimulation = false;
    // Looks the world up without requiring one, so disabling with no current world only clears the
    // flag.
    if (PhysicsWorld* world = PhysicsWorld::FindCurrent()) world->RemoveCollider(*this);
}

void Collider2D::SetTrigger(bool trigger) {
    // Setting the same value again must not make the collider leave and report exits.
    if (m_trigger == trigger) return;
    m_trigger = trigger;
    PhysicsWorld* world = PhysicsWorld::FindCurrent();
    if (!world || !IsSimulated()) return;
    // A sensor and a solid shape make different contacts, so the collider leaves and enters anew.
    world->RemoveCollider(*this);
    world->AddCollider(*this);
}

void Collider2D::SetOffset(Vector2 offset) {
    if (!offset.IsFinite()) {
        Log::Error("{}: collider offset ({}, {}) is not a finite point", Name(), offset.x, offset.y);
        return;
    }
    m_offset = offset;
    ShapeChanged();
}

Rigidbody2D* Collider2D::AttachedRigidbody() const {
    PhysicsWorld* world = PhysicsWorld::FindCurrent();
    return world ? world->RigidbodyOf(*this) : nullptr;
}

bool Collider2D::OverlapPoint(Vector2 point) const {
    PhysicsWorld* world = PhysicsWorld::FindCurrent();
    return world && world->Contains(*this, point);
}

void Collider2D::ShapeChanged() {
    if (!IsSimulated()) return;
    if (PhysicsWorld* world = PhysicsWorld::FindCurrent()) world->RefitCollider(*this);
}

}  // namespace engine
