/*
 * Moves a content rectangle inside a view by wheel, drag, scrollbar and glide, and brings it to
 * rest once a frame. Wheel and drag propose a position, CalculateOffset measures the way back to
 * the edges, and SetContentAnchoredPosition drops the axes that do not scroll. LateUpdate then
 * sizes the view, springs or glides the content, takes a velocity from a running drag, and tells
 * scrollbars and listeners when something differs from the last report. These steps share the
 * cached m_contentBounds and m_viewBounds, so UpdateBounds has to run before the offset is
 * measured.
 */
#include "engine/ui/scroll_rect_base.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scrollbar.h"

namespace engine::ui {
namespace {

// Below this many canvas units an offset or a change of position is taken as none.
constexpr float BOUNDS_TOLERANCE = 0.001f;
constexpr float POSITION_TOLERANCE = 0.01f;
// Glides slower than this many canvas units a second stop.
constexpr float REST_SPEED = 1.0f;
// A view with its wheel turning springs back three times slower, so a turn past the edge does not fight it.
constexpr float SCROLLING_SPRING_FACTOR = 3.0f;
// How fast the velocity follows a drag's own speed, per second.
constexpr float DRAG_VELOCITY_FOLLOW = 10.0f;
// How hard pulling past an edge gets: the rubber band's stiffness against the view's size.
constexpr float RUBBER_STIFFNESS = 0.55f;

// Axis 0 is x, any other value y. With Slot as the writable twin, one loop body serves both axes.
float On(Vector2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float& Slot(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

// A critically damped spring from `current` to `target` over about `smoothTime` seconds; `speed` carries over.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float delta) {
    // The floor keeps omega finite when the elasticity is 0; the spring then closes almost at
    // once.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * delta;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (speed + omega * change) * delta;
    speed = (speed - omega * temp) * decay;
    // From 0 to 10 at rest, with smoothTime 0.1 and a 0.02 s frame: omega 20, decay about 0.67,
    // temp -4, so the first step reaches about 0.62 and leaves a speed of about 54.
    float result = target + (change + temp) * decay;
    // Never past the target.
    if ((target - current > 0.0f) == (result > target)) {
        result = target;
        // Speed left over here would carry the content out past the target on the next frame.
        speed = 0.0f;
    }
    return result;
}

// How far content pulled `overStretching` past an edge goes: less and less the further it is pulled.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0.0f) return 0.0f;
    // The share rises from 0 towards 1 without reaching it, so the content never goes a full view
    // size past the edge. A pull of 100 on a view of 200 gives 1 - 1 / 1.275, about 0.216, which
    // is 43 units.
    const float pulled = 1.0f - 1.0f / (std::abs(overStretching) * RUBBER_STIFFNESS / viewSize + 1.0f);
    return pulled * viewSize * (overStretching < 0.0f ? -1.0f : 1.0f);
}

bool ScrollingNeeded(const Rect& content, const Rect& view, int axis) {
    // The tolerance keeps rounding in the rectangles from calling for a scrollbar when content and
    // view are equally large.
    return On(content.Size(), axis) > On(view.Size(), axis) + POSITION_TOLERANCE;
}

}  // namespace

void ScrollRectBase::OnEnable() {
    ListenToScrollbars(true);
}

void ScrollRectBase::OnDisable() {
    ListenToScrollbars(false);
    // A drag cut off by disabling does not resume: DragContent ignores the pointer until
    // BeginContentDrag runs again.
    m_dragging = false;
    m_scrolling = false;
    m_velocity = Vector2::Zero();
}

void ScrollRectBase::OnInitializePotentialDrag(PointerEventData& data) {
    if (data.button == 0) m_velocity = Vector2::Zero();
}

void ScrollRectBase::OnScroll(PointerEventData& data) {
    RectTransform* content = m_Content.Get();
    if (!content || !IsActiveAndEnabled()) return;
    // The clamping below measures from the cached rectangles, which may be out of date since the
    // last late pass.
    UpdateBounds();
    Vector2 delta = data.scrollDelta;
    // The wheel counts steps towards the user as positive; the content has to move down for what lies above.
    delta.y = -delta.y;
    // A view that scrolls on one axis takes the stronger of the two wheel directions, so a
    // sideways wheel also scrolls a vertical list: a delta of (3, -1) becomes (0, 3).
    if (m_Vertical && !m_Horizontal) {
        if (std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
        delta.x = 0.0f;
    }
    if (m_Horizontal && !m_Vertical) {
        if (std::abs(delta.y) > std::abs(delta.x)) delta.x = delta.y;
        delta.y = 0.0f;
    }
    // Softens the elastic spring in Settle until the next LateUpdate clears it.
    if (data.scrollDelta.SqrMagnitude() > 0.0f) m_scrolling = true;
    Vector2 position = content->AnchoredPosition() + delta * m_ScrollSensitivity;
    if (m_MovementType == ::engine::ui::MovementType::CLAMPED) {
        // The offset is asked for the proposed move, before the content is touched. The elastic
        // type skips this and may step past the edge; the late pass springs it back.
        position += CalculateOffset(position - content->AnchoredPosition());
    }
    SetContentAnchoredPosition(position);
    UpdateBounds();
}

void ScrollRectBase::LateUpdate() {
    RectTransform* content = m_Content.Get();
    if (!content) return;
    // Layout comes first, since resizing the view changes the rectangles that the offset and the
    // spring are worked out from.
    UpdateLayout();
    UpdateBounds();
    const float delta = Time::unscaledDeltaTime();
    Vector2 offset = CalculateOffset(Vector2::Zero());
    const bool moving = offset != Vector2::Zero() || m_velocity != Vector2::Zero();
    // A frame with no time passed neither settles nor divides by delta below. During a drag the
    // pointer alone places the content, so the spring must not pull against it.
    if (delta > 0.0f && !m_dragging && moving) {
        Vector2 position = Settle(content->AnchoredPosition(), offset, delta);
        // A glide knows nothing of edges and may have run past one, so the new position is
        // measured again and put back.
        if (m_MovementType == ::engine::ui::MovementType::CLAMPED) {
            offset = CalculateOffset(position - content->AnchoredPosition());
            position += offset;
        }
        SetContentAnchoredPosition(position);
    }
    if (delta > 0.0f && m_dragging && m_Inertia) {
        // m_prevPosition is where the content stood at the end of the previous pass, because any
        // move since then would have refreshed it below.
        const Vector2 dragVelocity = (content->AnchoredPosition() - m_prevPosition) / delta;
        // Blending smooths out jerky pointer steps: 5 units in a 0.02 s frame are 250 a second, of
        // which a follow of 0.2 takes 50 when starting from rest. The cap at 1 keeps frames longer
        // than 0.1 s from overshooting the drag's speed.
        const float follow = std::min(1.0f, delta * DRAG_VELOCITY_FOLLOW);
        m_velocity = m_velocity + (dragVelocity - m_velocity) * follow;
    }
    if (m_viewBounds != m_prevViewBounds || m_contentBounds != m_prevContentBounds ||
        content->AnchoredPosition() != m_prevPosition) {
        UpdateScrollbars(offset);
        m_OnValueChanged.RaiseGuarded(Name(), "onValueChanged", NormalizedPosition());
        // Stored after the event, so a move that a listener makes through SetNormalizedPosition
        // counts as already seen.
        m_prevPosition = content->AnchoredPosition();
        m_prevViewBounds = m_viewBounds;
        m_prevContentBounds = m_contentBounds;
    }
    // Outside the change check, because a visibility mode or an axis switch can change while the
    // rectangles stand still.
    UpdateScrollbarVisibility();
    // Cleared last, so that Settle has seen a wheel turn made since the previous pass.
    m_scrolling = false;
}

Vector2 ScrollRectBase::Settle(Vector2 position, Vector2 offset, float delta) {
    const Vector2 from = position;
    for (int axis = 0; axis < 2; ++axis) {
        float& speed = Slot(m_velocity, axis);
        // Each axis chooses for itself: one can spring back from an edge while the other still
        // glides.
        if (m_MovementType == ::engine::ui::MovementType::ELASTIC && On(offset, axis) != 0.0f) {
            const float smoothTime = m_Elasticity * (m_scrolling ? SCROLLING_SPRING_FACTOR : 1.0f);
            const float start = On(from, axis);
            Slot(position, axis) = SmoothDamp(start, start + On(offset, axis), speed, smoothTime, delta);
            // Only the speed is dropped. Any offset still left is closed by the spring on the
            // following frames.
            if (std::abs(speed) < REST_SPEED) speed = 0.0f;
        } else if (m_Inertia) {
            // Raising the rate to the elapsed time makes the slowdown independent of the frame
            // rate. At 0.135, a glide of 1000 units a second is down to 135 after one second,
            // whether that took 30 frames or 100.
            speed *= std::pow(m_DecelerationRate, delta);
            if (std::abs(speed) < REST_SPEED) speed = 0.0f;
            Slot(position, axis) += speed * delta;
        } else {
            speed = 0.0f;
        }
    }
    return position;
}

RectTransform& ScrollRectBase::ViewRect() const {
    if (RectTransform* viewport = m_Viewport.Get()) return *viewport;
    return RectTransform::Of(GetSceneObject());
}

void ScrollRectBase::SetElasticity(float seconds) {
    // Written as a negated test so that NaN, which fails every ordered comparison, is also taken
    // as 0.
    if (!(seconds >= 0.0f)) {
        Log::Warning("ScrollRect {}: elasticity {} taken as 0, it cannot be negative", Name(), seconds);
        seconds = 0.0f;
    }
    m_Elasticity = seconds;
}

void ScrollRectBase::SetDecelerationRate(float rate) {
    // Tested first because std::clamp does not filter NaN out, and a NaN rate would spread into
    // the velocity and the position.
    if (std::isnan(rate)) {
        Log::Warning("ScrollRect {}: deceleration rate NaN ignored", Name());
        return;
    }
    m_DecelerationRate = std::clamp(rate, 0.0f, 1.0f);
}

void ScrollRectBase::SetHorizontalScrollbar(Scrollbar* scrollbar) {
    // Detach before the field changes: ListenToScrollbars reaches only the scrollbars now held, so
    // the old one would otherwise go on moving the content. On an inactive view, OnEnable attaches
    // the new one later.
    ListenToScrollbars(false);
    m_HorizontalScrollbar = scrollbar;
    if (IsActiveAndEnabled()) ListenToScrollbars(true);
}

void ScrollRectBase::SetVerticalScrollbar(Scrollbar* scrollbar) {
    // Same order as for the horizontal scrollbar, for the same reason.
    ListenToScrollbars(false);
    m_VerticalScrollbar = scrollbar;
    if (IsActiveAndEnabled()) ListenToScrollbars(true);
}

// The axes are set independently, so a NaN on one is logged and the other still moves.
void ScrollRectBase::SetNormalizedPosition(Vector2 position) {
    SetNormalizedPositionOn(position.x, 0);
    SetNormalizedPositionOn(position.y, 1);
}

void ScrollRectBase::BeginContentDrag(Vector2 screen) {
    RectTransform* content = m_Content.Get();
    if (!content) return;
    UpdateBounds();
    // Taken in the view's space, since the content's own space moves along with the drag.
    m_pointerStartLocalCursor = ViewRect().ScreenPointToLocalPoint(screen);
    m_contentStartPosition = content->AnchoredPosition();
    m_dragging = true;
}

void ScrollRectBase::DragContent(Vector2 screen) {
    RectTransform* content = m_Content.Get();
    if (!m_dragging || !content) return;
    UpdateBounds();
    const Vector2 pointerDelta = ViewRect().ScreenPointToLocalPoint(screen) - m_pointerStartLocalCursor;
    // Worked out from the start of the drag rather than added up per event, so the rubber band
    // leaves no drift and a pointer back at its start brings the content back too.
    Vector2 position = m_contentStartPosition + pointerDelta;
    // The cached rectangles belong to the content's current position, so the offset is asked for
    // the difference from there, not from the drag's start.
    const Vector2 offset = CalculateOffset(position - content->AnchoredPosition());
    position += offset;
    if (m_MovementType == ::engine::ui::MovementType::ELASTIC) {
        for (int axis = 0; axis < 2; ++axis) {
            // The full offset has just put the content on the edge; this lets it out again by the
            // damped share. Pulled 100 past the edge of a 200 unit view, the offset is -100 and
            // the content ends about 43 past it.
            if (On(offset, axis) != 0.0f)
                Slot(position, axis) -= RubberDelta(On(offset, axis), On(m_viewBounds.Size(), axis));
        }
    }
    SetContentAnchoredPosition(position);
}

ScrollRectBase::Bounds ScrollRectBase::CurrentBounds() const {
    Bounds bounds;
    bounds.view = ViewRect().CanvasRect();
    const RectTransform* content = m_Content.Get();
    if (!content) return bounds;
    bounds.content = content->CanvasRect();
    // A content smaller than the view takes the view's size, placed by its pivot: a short list at the top stays
    // there and counts as in bounds.
    const Vector2 viewSize = bounds.view.Size();
    const Vector2 contentSize = bounds.content.Size();
    for (int axis = 0; axis < 2; ++axis) {
        // With a view 300 high, a content 100 high and a pivot of 1 in y, the excess of 200 all
        // goes below: min drops by 200 and max stays.
        const float excess = On(viewSize, axis) - On(contentSize, axis);
        if (excess <= 0.0f) continue;
        const float pivot = On(content->Pivot(), axis);
        Slot(bounds.content.min, axis) -= excess * pivot;
        Slot(bounds.content.max, axis) += excess * (1.0f - pivot);
    }
    return bounds;
}

void ScrollRectBase::UpdateBounds() {
    const Bounds bounds = CurrentBounds();
    m_contentBounds = bounds.content;
    m_viewBounds = bounds.view;
}

float ScrollRectBase::NormalizedPositionOn(int axis) const {
    // Measured afresh instead of read from the cache, so the answer also holds between late
    // passes.
    const Bounds bounds = CurrentBounds();
    const float contentSize = On(bounds.content.Size(), axis);
    const float viewSize = On(bounds.view.Size(), axis);
    const float viewMin = On(bounds.view.min, axis);
    const float contentMin = On(bounds.content.min, axis);
    // Without hidden content the division below would be by zero or by a rounding remainder.
    if (contentSize - viewSize <= POSITION_TOLERANCE) return viewMin > contentMin ? 1.0f : 0.0f;
    // A view starting at 0 and 200 long, over a content starting at -300 and 800 long, gives 300 /
    // 600 = 0.5.
    return (viewMin - contentMin) / (contentSize - viewSize);
}

void ScrollRectBase::SetNormalizedPositionOn(float position, int axis) {
    RectTransform* content = m_Content.Get();
    if (!content) return;
    if (std::isnan(position)) {
        Log::Warning("ScrollRect {}: normalised position NaN ignored", Name());
        return;
    }
    UpdateBounds();
    const float hidden = On(m_contentBounds.Size(), axis) - On(m_viewBounds.Size(), axis);
    // The inverse of NormalizedPositionOn: with 600 units hidden and the view starting at 0,
    // position 0.25 wants the content to start at -150. Positions outside 0 to 1 are not clamped
    // and place it past an edge.
    const float wantedMin = On(m_viewBounds.min, axis) - position * hidden;
    Vector2 anchored = content->AnchoredPosition();
    const float moved = wantedMin - On(m_contentBounds.min, axis);
    if (std::abs(moved) <= POSITION_TOLERANCE) return;
    Slot(anchored, axis) += moved;
    // Set directly rather than through SetContentAnchoredPosition, so this also works on an axis
    // whose scrolling is switched off.
    content->SetAnchoredPosition(anchored);
    // A glide still running would carry the content away from the position just asked for.
    Slot(m_velocity, axis) = 0.0f;
    UpdateBounds();
}

// Reads the cached rectangles, so they must be current. A gap at the low edge shows as a negative
// minOffset and one at the high edge as a positive maxOffset: with a view from 0 to 100 and a
// content from 20 to 320, x comes out as -20. An axis that does not scroll reports 0.
Vector2 ScrollRectBase::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (m_MovementType == ::engine::ui::MovementType::UNRESTRICTED) return offset;
    const Vector2 min = m_contentBounds.min + delta;
    const Vector2 max = m_contentBounds.max + delta;
    if (m_Horizontal) {
        const float minOffset = m_viewBounds.min.x - min.x;
        const float maxOffset = m_viewBounds.max.x - max.x;
        if (minOffset < -BOUNDS_TOLERANCE) {
            offset.x = minOffset;
        } else if (maxOffset > BOUNDS_TOLERANCE) {
            offset.x = maxOffset;
        }
    }
    if (m_Vertical) {
        const float minOffset = m_viewBounds.min.y - min.y;
        const float maxOffset = m_viewBounds.max.y - max.y;
        // The top edge first: a list that fits is held at its top.
        if (maxOffset > BOUNDS_TOLERANCE) {
            offset.y = maxOffset;
        } else if (minOffset < -BOUNDS_TOLERANCE) {
            offset.y = minOffset;
        }
    }
    return offset;
}

void ScrollRectBase::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* content = m_Content.Get();
    if (!content) return;
    const Vector2 current = content->AnchoredPosition();
    // A locked axis keeps its present coordinate, whatever the wheel, drag or spring proposed.
    if (!m_Horizontal) position.x = current.x;
    if (!m_Vertical) position.y = current.y;
    if (position == current) return;
    content->SetAnchoredPosition(position);
    // Keeps the cache in step with the move, so the next offset is not measured from the old
    // place.
    UpdateBounds();
}

void ScrollRectBase::UpdateLayout() {
    Scrollbar* horizontal = m_HorizontalScrollbar.Get();
    Scrollbar* vertical = m_VerticalScrollbar.Get();
    RectTransform& view = ViewRect();
    // Only a view inside the scroll view can be sized by it.
    const bool viewIsChild = view.GetSceneObject().Parent() == &GetSceneObject();
    // When no viewport is set, the view is the scroll view's own rectangle and not its child, so
    // it is never resized here.
    const auto expands = [&](const Scrollbar* scrollbar, ScrollbarVisibility visibility) {
        return viewIsChild && scrollbar && visibility == ScrollbarVisibility::AUTO_HIDE_AND_EXPAND_VIEWPORT;
    };
    const bool expandForHorizontal = expands(horizontal, m_HorizontalScrollbarVisibility);
    const bool expandForVertical = expands(vertical, m_VerticalScrollbarVisibility);
    if (!expandForHorizontal && !expandForVertical) return;
    // The view first fills its parent, so the need for scrollbars is judged at full size and not
    // at the size the last pass left.
    view.SetAnchors(Vector2::Zero(), Vector2::One());
    view.SetAnchoredPosition(Vector2::Zero());
    view.SetSizeDelta(Vector2::Zero());
    // The axis is the one across the scrollbar: a vertical one takes width, a horizontal one
    // height.
    const auto room = [](const Scrollbar* scrollbar, int axis, float spacing) {
        return scrollbar ? On(RectTransform::Of(scrollbar->GetSceneObject()).CanvasRect().Size(), axis) + spacing
                         : 0.0f;
    };
    const float verticalRoom = room(vertical, 0, m_VerticalScrollbarSpacing);
    const float horizontalRoom = room(horizontal, 1, m_HorizontalScrollbarSpacing);
    Bounds bounds = CurrentBounds();
    const bool needsVertical = expandForVertical && ScrollingNeeded(bounds.content, bounds.view, 1);
    if (needsVertical) view.SetSizeDelta({-verticalRoom, 0.0f});
    // Measured again because the vertical scrollbar may have narrowed the view: a content 195 wide
    // fits a view of 200, but not the 180 left beside a room of 20.
    bounds = CurrentBounds();
    const bool needsHorizontal = expandForHorizontal && ScrollingNeeded(bounds.content, bounds.view, 0);
    if (needsHorizontal) view.SetSizeDelta({view.SizeDelta().x, -horizontalRoom});
    // The scrollbars leave each other's corner free while both show.
    if (expandForVertical && horizontal) {
        RectTransform& bar = RectTransform::Of(horizontal->GetSceneObject());
        bar.SetSizeDelta({needsVertical ? -verticalRoom : 0.0f, bar.SizeDelta().y});
    }
    if (expandForHorizontal && vertical) {
        RectTransform& bar = RectTransform::Of(vertical->GetSceneObject());
        bar.SetSizeDelta({bar.SizeDelta().x, needsHorizontal ? -horizontalRoom : 0.0f});
    }
}

void ScrollRectBase::UpdateScrollbars(Vector2 offset) {
    const auto update = [&](Scrollbar* scrollbar, int axis) {
        if (!scrollbar) return;
        const float contentSize = On(m_contentBounds.Size(), axis);
        // Content past an edge shrinks the handle: 40 units out, a 200 unit view over 800 shows
        // 160 / 800 = 0.2 instead of 0.25.
        const float shown = On(m_viewBounds.Size(), axis) - std::abs(On(offset, axis));
        scrollbar->SetSize(contentSize > 0.0f ? std::clamp(shown / contentSize, 0.0f, 1.0f) : 1.0f);
        // Must not notify: the scrollbar clamps to 0 to 1, and its event would put the content on
        // the edge and zero its velocity, cutting the spring short.
        scrollbar->SetValueWithoutNotify(NormalizedPositionOn(axis));
    };
    update(m_HorizontalScrollbar.Get(), 0);
    update(m_VerticalScrollbar.Get(), 1);
}

void ScrollRectBase::UpdateScrollbarVisibility() {
    const auto show = [&](Scrollbar* scrollbar, ScrollbarVisibility visibility, bool axisEnabled, int axis) {
        if (!scrollbar) return;
        // A permanent scrollbar follows the axis switch; the other modes go by size alone.
        const bool shown = visibility == ScrollbarVisibility::PERMANENT
                               ? axisEnabled
                               : ScrollingNeeded(m_contentBounds, m_viewBounds, axis);
        SceneObject& object = scrollbar->GetSceneObject();
        if (object.IsActiveSelf() != shown) object.SetActive(shown);
    };
    show(m_HorizontalScrollbar.Get(), m_HorizontalScrollbarVisibility, m_Horizontal, 0);
    show(m_VerticalScrollbar.Get(), m_VerticalScrollbarVisibility, m_Vertical, 1);
}

void ScrollRectBase::ListenToScrollbars(bool listen) {
    using Setter = void (ScrollRectBase::*)(float);
    const auto follow = [&](Scrollbar* scrollbar, Setter setter) {
        if (!scrollbar) return;
        // Removed even when about to be added, so that listening twice does not register the
        // setter twice.
        scrollbar->onValueChanged.Remove(*this, setter);
        if (listen) scrollbar->onValueChanged.Add(*this, setter);
    };
    follow(m_HorizontalScrollbar.Get(), &ScrollRectBase::SetHorizontalNormalizedPosition);
    follow(m_VerticalScrollbar.Get(), &ScrollRectBase::SetVerticalNormalizedPosition);
}

}  // namespace engine::ui
