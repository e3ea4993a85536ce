#pragma once

#include "engine/core/component.h"
#include "engine/core/vector2.h"

namespace engine {

/// Placement of a scene object relative to its parent: position in pixels, rotation in degrees
/// counter-clockwise about z, scale. World values compose through the parents.
class Transform : public Component {
public:
    Vector2 LocalPosition() const { return m_localPosition; }
    void SetLocalPosition(Vector2 position) { m_localPosition = position; }
    float LocalRotation() const { return m_localRotation; }
    void SetLocalRotation(float degrees) { m_localRotation = degrees; }
    Vector2 LocalScale() const { return m_localScale; }
    void SetLocalScale(Vector2 scale) { m_localScale = scale; }

    Vector2 Position() const;
    void SetPosition(Vector2 position);
    /// World rotation in degrees.
    float Rotation() const;
    void SetRotation(float degrees);
    Vector2 LossyScale() const;

    Vector2 TransformPoint(Vector2 local) const;
    Vector2 InverseTransformPoint(Vector2 world) const;

    Transform* Parent() const;

private:
    Vector2 m_localPosition;
    float m_localRotation = 0.0f;
    Vector2 m_localScale = Vector2::One();
};

}  // namespace engine
