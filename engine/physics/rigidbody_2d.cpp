/*
 * Keeps the settings of a rigidbody and passes them to its Box2D body while the physics world has
 * one. Enabling and disabling add and remove that body; without it the getters fall back to the
 * stored velocity and the transform. MovePosition touches no body: it leaves a target for the
 * world's next step.
 */
#include "engine/physics/rigidbody_2d.h"

#include <cmath>

#include <box2d/box2d.h>

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/physics/box2d_units.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/physics_world.h"

namespace engine {
namespace {

b2Body* NativeBodyOf(const Rigidbody2D& rigidbody) {
    PhysicsWorld* world = PhysicsWorld::FindCurrent();
    return world ? world->NativeBody(rigidbody) : nullptr;
}

}  // namespace

Rigidbody2D::Rigidbody2D(RigidbodyType2D type) : m_type(type) {}

void Rigidbody2D::OnEnable() {
    Physics2D::World().AddBody(*this);
}

void Rigidbody2D::OnDisable() {
    // The world can be gone by now, and then there is nothing to leave.
    if (PhysicsWorld* world = PhysicsWorld::FindCurrent()) world->RemoveBody(*this);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    if (m_type == type) return;
    // Velocity reads the live body, so this has to run before RemoveBody takes that body out. A
    // dynamic body moving at (120, 0) keeps (120, 0) in m_velocity when it turns kinematic and
    // gets zero when it turns static.
    m_velocity = type == RigidbodyType2D::STATIC ? Vector2::Zero() : Velocity();
    m_type = type;
    PhysicsWorld* world = PhysicsWorld::FindCurrent();
    if (!world || !IsSimulated()) return;
    world->RemoveBody(*this);
    world->AddBody(*this);
}

void Rigidbody2D::SetFixedRotation(bool fixed) {
    m_fixedRotation = fixed;
    if (b2Body* body = NativeBodyOf(*this)) body->SetFixedRotation(fixed);
}

Vector2 Rigidbody2D::Velocity() const {
    b2Body* body = NativeBodyOf(*this);
    return body ? ToPixels(body->GetLinearVelocity()) : m_velocity;
}

void Rigidbody2D::SetVelocity(Vector2 velocity) {
    if (!velocity.IsFinite()) {
        Log::Error("{}: velocity ({}, {}) is not finite", Name(), velocity.x, velocity.y);
        return;
    }
    if (m_type == RigidbodyType2D::STATIC) {
        Log::Warning("{}: a static Rigidbody2D has no velocity", Name());
        return;
    }
    // Stored even while a body exists, so that Velocity has a value to return when there is none.
    m_velocity = velocity;
    if (b2Body* body = NativeBodyOf(*this)) body->SetLinearVelocity(ToMetres(velocity));
}

Vector2 Rigidbody2D::Position() const {
    b2Body* body = NativeBodyOf(*this);
    return body ? ToPixels(body->GetPosition()) : GetTransform().Position();
}

void Rigidbody2D::MovePosition(Vector2 position) {
    if (!position.IsFinite()) {
        Log::Error("{}: MovePosition to ({}, {}), which is not a finite point", Name(), position.x, position.y);
        return;
    }
    if (m_type == RigidbodyType2D::STATIC) {
        Log::Warning("{}: a static Rigidbody2D cannot MovePosition; move its transform instead", Name());
        return;
    }
    // One target is held, so a second call before the step replaces the first.
    m_moveTarget = position;
    m_hasMoveTarget = true;
}

}  // namespace engine
