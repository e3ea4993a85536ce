#pragma once

#include "engine/physics/collider_2d.h"

namespace engine {

/// A circle collider around its offset. The radius scales with the larger axis of its object's scale.
class CircleCollider2D final : public Collider2D {
public:
    static constexpr float DEFAULT_RADIUS = 50.0f;

    /// Radius in pixels; one that is not positive is logged and the default used.
    explicit CircleCollider2D(float radius = DEFAULT_RADIUS);

    float Radius() const { return m_radius; }
    /// Logs and ignores a radius that is not positive.
    void SetRadius(float radius);

    ColliderGeometry Geometry() const override;

private:
    float m_radius;
};

}  // namespace engine
