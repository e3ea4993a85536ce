#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/vector2.h"

namespace engine {

class Rigidbody2D;

/// A collider's shape in its object's local space, pixels, offset included: a circle, or a convex polygon of
/// 3 to 8 points. The physics world applies the object's transform (position, rotation and scale).
struct ColliderGeometry {
    bool circle = false;
    Vector2 centre;
    float radius = 0.0f;
    std::vector<Vector2> points;
};

/// Base of the 2D colliders. A collider moves with the nearest simulated `Rigidbody2D` on its object or above
/// it, or is static when there is none; on a child object it may move relative to that body (a swinging weapon),
/// followed before each step. A trigger is a sensor: it reports overlaps and never pushes. Its layer is its
/// object's layer, followed at every physics step. Disabling the component, deactivating or destroying its
/// object takes it out of the world at once, reporting exits for whatever it touched.
class Collider2D : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    bool IsTrigger() const { return m_trigger; }
    /// On a simulated collider this reports exits for what it touched; it enters anew after the next step.
    void SetTrigger(bool trigger);
    /// Centre of the shape in the object's local space, pixels.
    Vector2 Offset() const { return m_offset; }
    void SetOffset(Vector2 offset);
    /// The rigidbody it moves with; null while it is static or not simulated.
    Rigidbody2D* AttachedRigidbody() const;
    /// Whether it is in the physics world now: enabled, on an active object.
    bool IsSimulated() const { return m_slot >= 0; }
    /// Whether the world point (pixels) lies inside the shape where the last physics step (or
    /// `Physics2D::SyncTransforms`) placed it; false while it is not simulated.
    bool OverlapPoint(Vector2 point) const;

    virtual ColliderGeometry Geometry() const = 0;

protected:
    /// Refits a simulated collider's shape; subclasses call it when their size or points change.
    void ShapeChanged();

private:
    friend class ContactReports;
    friend class PhysicsWorld;

    Vector2 m_offset;
    bool m_trigger = false;
    bool m_wantsSimulation = false;  // between OnEnable and OnDisable
    int m_slot = -1;                 // its record in the physics world, -1 while not simulated
};

}  // namespace engine
