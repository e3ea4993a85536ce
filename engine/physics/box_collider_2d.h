#pragma once

#include "engine/physics/collider_2d.h"

namespace engine {

/// A rectangle collider centred on its offset, turned and scaled with its object.
class BoxCollider2D final : public Collider2D {
public:
    static constexpr Vector2 DEFAULT_SIZE{100.0f, 100.0f};

    /// Width and height in pixels; a size that is not positive on both axes is logged and the default used.
    explicit BoxCollider2D(Vector2 size = DEFAULT_SIZE);

    Vector2 Size() const { return m_size; }
    /// Logs and ignores a size that is not positive on both axes.
    void SetSize(Vector2 size);

    ColliderGeometry Geometry() const override;

private:
    Vector2 m_size;
};

}  // namespace engine
