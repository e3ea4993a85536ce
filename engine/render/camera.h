#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/core/vector2.h"
#include "engine/render/colors.h"
#include "engine/render/rect.h"
#include "engine/render/render_backend.h"

namespace engine {

template <class T>
class ComponentList;

/// An orthographic camera looking at the world around its object's position: `OrthographicSize` world units
/// from the centre to the top edge, as wide as the screen's aspect makes it. It may follow a target, kept
/// inside bounds, each frame after the update hooks.
///
/// Coordinates: viewport points run from (0, 0) at the lower-left corner of the view to (1, 1) at the upper
/// right; screen points are pixels from the lower-left corner, y up (as the original's interface math expects).
class Camera final : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    /// The first enabled camera marked main, or null.
    static Camera* Main();

    bool IsMain() const { return m_main; }
    void SetMain(bool main) { m_main = main; }
    float OrthographicSize() const { return m_size; }
    /// A size of 0 or less is logged and ignored.
    void SetOrthographicSize(float size);
    Color BackgroundColor() const { return m_background; }
    void SetBackgroundColor(Color color) { m_background = color; }

    /// The screen the camera draws on: the render backend's size, or 1136 × 640 without one.
    PixelSize ScreenSize() const;
    /// Width over height of the screen.
    float Aspect() const;
    /// The world rectangle in view.
    Rect ViewRect() const;

    Vector2 WorldToViewportPoint(Vector2 world) const;
    Vector2 ViewportToWorldPoint(Vector2 viewport) const;
    Vector2 WorldToScreenPoint(Vector2 world) const;
    Vector2 ScreenToWorldPoint(Vector2 screen) const;
    Vector2 ViewportToScreenPoint(Vector2 viewport) const;
    Vector2 ScreenToViewportPoint(Vector2 screen) const;

    /// Follows `target` from the next late update on; null stops following.
    void SetFollowTarget(Transform* target) { m_target = target; }
    Transform* FollowTarget() const { return m_target.Get(); }
    /// Seconds the camera takes to close most (63 %) of the gap to its target; 0 snaps to it every frame.
    void SetFollowDamping(float seconds) { m_damping = seconds > 0.0f ? seconds : 0.0f; }
    /// Keeps the view inside a fixed world rectangle.
    void SetBounds(Rect bounds);
    /// Keeps the view inside a rectangle of `halfExtents` around `object`, grown by the object's scale at each use
    /// (the arena scales its bounds object as the map grows).
    void SetBoundsObject(Transform& object, Vector2 halfExtents);
    void ClearBounds();
    /// The bounds in force now, or none (a bounds object that is gone counts as none).
    std::optional<Rect> CurrentBounds() const;
    /// Where the camera's centre must be to show `center` without leaving the bounds: clamped per axis, and
    /// centred on the bounds on an axis where the view is wider than they are.
    Vector2 ClampToBounds(Vector2 center) const;
    /// Moves at once to the target (when there is one) within the bounds.
    void SnapToTarget();

private:
    friend class ComponentList<Camera>;

    Vector2 HalfExtents() const;

    Ref<Transform> m_target;
    Ref<Transform> m_boundsObject;
    Vector2 m_boundsHalfExtents;
    std::optional<Rect> m_bounds;
    Color m_background{0.094f, 0.078f, 0.11f, 1.0f};
    float m_size = 320.0f;
    float m_damping = 0.0f;
    bool m_main = true;
    int m_listSlot = -1;
};

}  // namespace engine
