/*
 * Turns placements relative to a parent into world values and back by recursing up the chain of
 * parents. Nothing is cached, so a world read costs one step per ancestor, and moving a parent
 * carries its children along with no update call. The world setters solve for the local value
 * against the parent's placement at that moment, so place a parent before its children.
 */
#include "engine/core/transform.h"

#include <cmath>
#include <numbers>

#include "engine/core/scene_object.h"

namespace engine {
namespace {

Vector2 Rotate(Vector2 v, float degrees) {
    float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    float c = std::cos(radians);
    float s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace

Transform* Transform::Parent() const {
    SceneObject* parent = GetSceneObject().Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

Vector2 Transform::Position() const {
    const Transform* parent = Parent();
    return parent ? parent->TransformPoint(m_localPosition) : m_localPosition;
}

void Transform::SetPosition(Vector2 position) {
    const Transform* parent = Parent();
    m_localPosition = parent ? parent->InverseTransformPoint(position) : position;
}

float Transform::Rotation() const {
    const Transform* parent = Parent();
    return parent ? parent->Rotation() + m_localRotation : m_localRotation;
}

void Transform::SetRotation(float degrees) {
    const Transform* parent = Parent();
    m_localRotation = parent ? degrees - parent->Rotation() : degrees;
}

// Multiplies scales axis by axis and ignores rotation, so under a turned parent with unequal
// scales it can differ from the stretch `TransformPoint` applies.
Vector2 Transform::LossyScale() const {
    const Transform* parent = Parent();
    Vector2 scale = parent ? parent->LossyScale() : Vector2::One();
    return {scale.x * m_localScale.x, scale.y * m_localScale.y};
}

Vector2 Transform::TransformPoint(Vector2 local) const {
    // Scale, then turn, then shift: (1, 0) with scale 2, rotation 90 and position (10, 0) goes
    // through (2, 0) and (0, 2) to (10, 2).
    Vector2 inParent = m_localPosition + Rotate({local.x * m_localScale.x, local.y * m_localScale.y}, m_localRotation);
    const Transform* parent = Parent();
    return parent ? parent->TransformPoint(inParent) : inParent;
}

Vector2 Transform::InverseTransformPoint(Vector2 world) const {
    const Transform* parent = Parent();
    // The parents are undone first, outermost to innermost, then this object's shift, turn and
    // scale: the reverse of `TransformPoint`.
    Vector2 inParent = parent ? parent->InverseTransformPoint(world) : world;
    Vector2 unrotated = Rotate(inParent - m_localPosition, -m_localRotation);
    // A zero scale collapses the axis; keep the point finite.
    float sx = m_localScale.x != 0.0f ? m_localScale.x : 1.0f;
    float sy = m_localScale.y != 0.0f ? m_localScale.y : 1.0f;
    return {unrotated.x / sx, unrotated.y / sy};
}

}  // namespace engine
