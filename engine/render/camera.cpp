/*
 * Places an orthographic camera each frame and converts points between world, viewport and screen
 * space. The conversions go through the viewport and derive the view from the current position,
 * size and screen, so nothing is cached that could go stale. Every position set here passes
 * through ClampToBounds, whether it comes from following or from a snap.
 */
#include "engine/render/camera.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/render_system.h"

namespace engine {

void Camera::OnEnable() {
    RenderSystem::Get().Add(*this);
}

void Camera::OnDisable() {
    // Find may give null, so disabling a camera also works when there is no render system.
    if (RenderSystem* system = RenderSystem::Find()) system->Remove(*this);
}

void Camera::LateUpdate() {
    Transform* target = m_target.Get();
    Transform& own = GetTransform();
    // Without a target the camera's own position is clamped, so bounds also hold a camera that is
    // moved by other code.
    Vector2 goal = ClampToBounds(target ? target->Position() : own.Position());
    // Zero damping skips this block, which also avoids dividing by zero. With 0.1 s of damping and
    // a 0.1 s frame the share is 1 - 1/e, about 0.63.
    if (target && m_damping > 0.0f) {
        // Exponential smoothing stays frame-rate independent: the same share of the gap closes per second.
        float share = 1.0f - std::exp(-Time::deltaTime() / m_damping);
        Vector2 current = own.Position();
        // Clamped again because the current position may lie outside the bounds, and a point part
        // of the way to the goal could too.
        goal = ClampToBounds(current + (goal - current) * share);
    }
    own.SetPosition(goal);
}

Camera* Camera::Main() {
    RenderSystem* system = RenderSystem::Find();
    return system ? system->MainCamera() : nullptr;
}

void Camera::SetOrthographicSize(float size) {
    if (size <= 0.0f) {
        Log::Warning("{}: Camera: orthographic size must be above 0, got {}", Name(), size);
        return;
    }
    m_size = size;
}

PixelSize Camera::ScreenSize() const {
    return RenderSystem::Get().ScreenSize();
}

float Camera::Aspect() const {
    PixelSize size = ScreenSize();
    return size.height > 0 ? static_cast<float>(size.width) / static_cast<float>(size.height) : 1.0f;
}

// A size of 320 on a 1136 × 640 screen has an aspect of 1.775 and gives half extents of 568 × 320.
Vector2 Camera::HalfExtents() const {
    return {m_size * Aspect(), m_size};
}

Rect Camera::ViewRect() const {
    Vector2 center = GetTransform().Position();
    Vector2 half = HalfExtents();
    return {center - half, center + half};
}

Vector2 Camera::WorldToViewportPoint(Vector2 world) const {
    Rect view = ViewRect();
    Vector2 size = view.Size();
    return {(world.x - view.min.x) / size.x, (world.y - view.min.y) / size.y};
}

Vector2 Camera::ViewportToWorldPoint(Vector2 viewport) const {
    Rect view = ViewRect();
    Vector2 size = view.Size();
    return {view.min.x + viewport.x * size.x, view.min.y + viewport.y * size.y};
}

Vector2 Camera::ViewportToScreenPoint(Vector2 viewport) const {
    PixelSize size = ScreenSize();
    return {viewport.x * static_cast<float>(size.width), viewport.y * static_cast<float>(size.height)};
}

Vector2 Camera::ScreenToViewportPoint(Vector2 screen) const {
    PixelSize size = ScreenSize();
    if (size.width <= 0 || size.height <= 0) return {};
    return {screen.x / static_cast<float>(size.width), screen.y / static_cast<float>(size.height)};
}

Vector2 Camera::WorldToScreenPoint(Vector2 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector2 Camera::ScreenToWorldPoint(Vector2 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

void Camera::SetBounds(Rect bounds) {
    // The two kinds of bounds exclude each other: CurrentBounds prefers the fixed rectangle, so
    // each setter clears the other kind.
    m_boundsObject.Reset();
    m_bounds = bounds;
}

void Camera::SetBoundsObject(Transform& object, Vector2 halfExtents) {
    m_bounds.reset();
    m_boundsObject = object;
    m_boundsHalfExtents = halfExtents;
}

void Camera::ClearBounds() {
    m_bounds.reset();
    m_boundsObject.Reset();
}

std::optional<Rect> Camera::CurrentBounds() const {
    if (m_bounds) return m_bounds;
    const Transform* object = m_boundsObject.Get();
    if (!object) return std::nullopt;
    Vector2 scale = object->LossyScale();
    // A mirrored object has a negative scale; without fabs the minimum and maximum would swap.
    Vector2 half{std::fabs(m_boundsHalfExtents.x * scale.x), std::fabs(m_boundsHalfExtents.y * scale.y)};
    Vector2 center = object->Position();
    return Rect{center - half, center + half};
}

Vector2 Camera::ClampToBounds(Vector2 center) const {
    std::optional<Rect> bounds = CurrentBounds();
    if (!bounds) return center;
    Vector2 half = HalfExtents();
    auto clampAxis = [](float value, float low, float high, float halfView) {
        // On an axis where the view does not fit, the two limits would cross, so the middle is
        // used: bounds 0 to 800 with a half view of 568 give 400. With bounds -1000 to 1000, a
        // centre of 700 becomes 432.
        if (high - low <= 2.0f * halfView) return (low + high) * 0.5f;
        return std::fmin(std::fmax(value, low + halfView), high - halfView);
    };
    return {clampAxis(center.x, bounds->min.x, bounds->max.x, half.x),
            clampAxis(center.y, bounds->min.y, bounds->max.y, half.y)};
}

// Ignores the damping, so the whole gap closes in one call.
void Camera::SnapToTarget() {
    Transform& own = GetTransform();
    Transform* target = m_target.Get();
    own.SetPosition(ClampToBounds(target ? target->Position() : own.Position()));
}

}  // namespace engine
