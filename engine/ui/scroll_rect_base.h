#pragma once

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/vector2.h"
#include "engine/render/rect.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/ui_behaviour.h"

namespace engine::ui {

/// How far content may move past the view's edges.
enum class MovementType {
    /// Anywhere.
    UNRESTRICTED = 0,
    /// Past the edges, springing back once let go.
    ELASTIC = 1,
    /// Never past the edges.
    CLAMPED = 2,
};

/// When a scroll view shows a scrollbar.
enum class ScrollbarVisibility {
    /// Whenever its axis scrolls.
    PERMANENT = 0,
    /// Only while the content is larger than the view on its axis.
    AUTO_HIDE = 1,
    /// As auto-hide, and the view takes the room of a hidden scrollbar (the view must be a child of the scroll
    /// view, which then sizes it to fill itself less the shown scrollbars and their spacing).
    AUTO_HIDE_AND_EXPAND_VIEWPORT = 2,
};

/// Raised with the normalised scroll position (each axis 0 to 1).
using ScrollRectEvent = Event<Vector2>;

/// What every scroll view shares: a content rectangle moving inside a view rectangle, kept in bounds by the
/// movement type, gliding on with inertia, scrolled by the wheel and by its scrollbars, and brought to rest each
/// frame in a late pass. It has no drag handlers, so a drag over it goes on up the hierarchy: `ScrollRect` adds
/// drag scrolling. Positions are canvas units; the content should be a direct child of the view, unscaled.
class ScrollRectBase : public UIBehaviour {
public:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    /// With the left button, a press stops a running glide.
    void OnInitializePotentialDrag(PointerEventData& data) override;
    /// Wheel steps move the content by the sensitivity; up on the wheel shows what lies above.
    void OnScroll(PointerEventData& data) override;

    RectTransform* Content() const { return m_Content.Get(); }
    void SetContent(RectTransform& content) { m_Content = content; }
    /// The view rectangle: the one set, else the scroll view's own.
    RectTransform& ViewRect() const;
    void SetViewport(RectTransform& viewport) { m_Viewport = viewport; }
    bool Horizontal() const { return m_Horizontal; }
    void SetHorizontal(bool horizontal) { m_Horizontal = horizontal; }
    bool Vertical() const { return m_Vertical; }
    void SetVertical(bool vertical) { m_Vertical = vertical; }
    ::engine::ui::MovementType MovementType() const { return m_MovementType; }
    void SetMovementType(::engine::ui::MovementType type) { m_MovementType = type; }
    /// Seconds the elastic spring takes to bring the content back (roughly).
    float Elasticity() const { return m_Elasticity; }
    /// Negative values are logged and taken as 0.
    void SetElasticity(float seconds);
    bool Inertia() const { return m_Inertia; }
    void SetInertia(bool inertia) { m_Inertia = inertia; }
    /// The factor the glide's velocity keeps per second (0 stops at once, 1 never slows).
    float DecelerationRate() const { return m_DecelerationRate; }
    /// Clamped to 0..1; NaN is logged and ignored.
    void SetDecelerationRate(float rate);
    /// Canvas units per wheel step.
    float ScrollSensitivity() const { return m_ScrollSensitivity; }
    void SetScrollSensitivity(float sensitivity) { m_ScrollSensitivity = sensitivity; }

    Scrollbar* HorizontalScrollbar() const { return m_HorizontalScrollbar.Get(); }
    /// Its value follows the content and moving it moves the content; null detaches the one set.
    void SetHorizontalScrollbar(Scrollbar* scrollbar);
    Scrollbar* VerticalScrollbar() const { return m_VerticalScrollbar.Get(); }
    void SetVerticalScrollbar(Scrollbar* scrollbar);
    ScrollbarVisibility HorizontalScrollbarVisibility() const { return m_HorizontalScrollbarVisibility; }
    void SetHorizontalScrollbarVisibility(ScrollbarVisibility visibility) {
        m_HorizontalScrollbarVisibility = visibility;
    }
    ScrollbarVisibility VerticalScrollbarVisibility() const { return m_VerticalScrollbarVisibility; }
    void SetVerticalScrollbarVisibility(ScrollbarVisibility visibility) { m_VerticalScrollbarVisibility = visibility; }
    /// Room between an expanded view and the scrollbar beside it, in canvas units.
    float HorizontalScrollbarSpacing() const { return m_HorizontalScrollbarSpacing; }
    void SetHorizontalScrollbarSpacing(float spacing) { m_HorizontalScrollbarSpacing = spacing; }
    float VerticalScrollbarSpacing() const { return m_VerticalScrollbarSpacing; }
    void SetVerticalScrollbarSpacing(float spacing) { m_VerticalScrollbarSpacing = spacing; }

    /// Canvas units per second the content glides at.
    Vector2 Velocity() const { return m_velocity; }
    void SetVelocity(Vector2 velocity) { m_velocity = velocity; }
    /// Where the view stands in the content, each axis 0 (left, bottom) to 1 (right, top); a content no larger
    /// than the view reads 0, or 1 when it has moved below the view's start.
    Vector2 NormalizedPosition() const { return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()}; }
    void SetNormalizedPosition(Vector2 position);
    float HorizontalNormalizedPosition() const { return NormalizedPositionOn(0); }
    void SetHorizontalNormalizedPosition(float position) { SetNormalizedPositionOn(position, 0); }
    float VerticalNormalizedPosition() const { return NormalizedPositionOn(1); }
    void SetVerticalNormalizedPosition(float position) { SetNormalizedPositionOn(position, 1); }
    ScrollRectEvent& onValueChanged() { return m_OnValueChanged; }
    /// The glide ends where it is.
    void StopMovement() { m_velocity = Vector2::Zero(); }

    /// The content's and the view's rectangles in canvas units, as the last update saw them (a content smaller
    /// than the view is taken as the view's size, placed by its pivot).
    Rect ContentBounds() const { return m_contentBounds; }
    Rect ViewBounds() const { return m_viewBounds; }

protected:
    ScrollRectBase() = default;

    bool IsDragging() const { return m_dragging; }
    /// A drag of the content starts at `screen`; the late pass leaves the content to it until `EndContentDrag`.
    void BeginContentDrag(Vector2 screen);
    /// The content follows the pointer from where the drag began, rubber-banded past the edges when elastic.
    void DragContent(Vector2 screen);
    void EndContentDrag() { m_dragging = false; }

private:
    struct Bounds {
        Rect content;
        Rect view;
    };

    /// The content's and the view's rectangles as they are now.
    Bounds CurrentBounds() const;
    float NormalizedPositionOn(int axis) const;
    void SetNormalizedPositionOn(float position, int axis);
    void UpdateBounds();
    /// `position` a frame on towards rest: sprung back by the offset when elastic, else gliding on by the
    /// velocity as inertia slows it. Updates the velocity.
    Vector2 Settle(Vector2 position, Vector2 offset, float delta);
    /// How far the content must move to be back in bounds after moving by `delta`; zero when unrestricted.
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    /// Sizes an expanding view and the scrollbars beside it by which scrollbars are needed.
    void UpdateLayout();
    void UpdateScrollbars(Vector2 offset);
    void UpdateScrollbarVisibility();
    void ListenToScrollbars(bool listen);

    Ref<RectTransform> m_Content;
    Ref<RectTransform> m_Viewport;
    bool m_Horizontal = true;
    bool m_Vertical = true;
    ::engine::ui::MovementType m_MovementType = ::engine::ui::MovementType::ELASTIC;
    float m_Elasticity = 0.1f;
    bool m_Inertia = true;
    float m_DecelerationRate = 0.135f;
    float m_ScrollSensitivity = 1.0f;
    Ref<Scrollbar> m_HorizontalScrollbar;
    Ref<Scrollbar> m_VerticalScrollbar;
    ScrollbarVisibility m_HorizontalScrollbarVisibility = ScrollbarVisibility::PERMANENT;
    ScrollbarVisibility m_VerticalScrollbarVisibility = ScrollbarVisibility::PERMANENT;
    float m_HorizontalScrollbarSpacing = 0.0f;
    float m_VerticalScrollbarSpacing = 0.0f;
    ScrollRectEvent m_OnValueChanged;

    Vector2 m_velocity;
    Rect m_contentBounds;
    Rect m_viewBounds;
    Rect m_prevContentBounds;
    Rect m_prevViewBounds;
    Vector2 m_prevPosition;
    bool m_dragging = false;
    bool m_scrolling = false;
    Vector2 m_pointerStartLocalCursor;
    Vector2 m_contentStartPosition;
};

}  // namespace engine::ui
