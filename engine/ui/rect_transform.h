#pragma once

#include "engine/core/component.h"
#include "engine/core/vector2.h"
#include "engine/render/rect.h"

namespace engine::ui {

class Canvas;

/// How a canvas point of the laid-out (unscaled) rectangles is drawn: `point * scale + offset`, per axis.
struct DrawScaling {
    Vector2 scale = Vector2::One();
    Vector2 offset;

    Vector2 Apply(Vector2 point) const { return {point.x * scale.x + offset.x, point.y * scale.y + offset.y}; }
    /// Nothing is drawn (or hit) when an axis is scaled to 0.
    bool IsEmpty() const { return scale.x == 0.0f || scale.y == 0.0f; }
};

/// Placement of a UI object inside its parent's rectangle (its canvas's at the top), in canvas units (reference
/// pixels), y up. Anchors (normalised points of the parent's rectangle) give a reference area; the size delta is
/// added to the anchors' span, and the anchored position moves the pivot from the pivot-weighted point between the
/// anchors. Every UI object carries one beside its `Transform`: the UI reads placement only from here (the
/// Transform keeps the hierarchy; its position, rotation and scale are not used by the UI).
///
/// The local scale does not change the layout: the laid-out rectangle and its whole subtree are drawn (and hit)
/// scaled about the pivot, the scales multiplying down the hierarchy. A scale of 0 draws and catches nothing.
class RectTransform final : public Component {
public:
    Vector2 AnchorMin() const { return m_anchorMin; }
    void SetAnchorMin(Vector2 anchor) { m_anchorMin = anchor; }
    Vector2 AnchorMax() const { return m_anchorMax; }
    void SetAnchorMax(Vector2 anchor) { m_anchorMax = anchor; }
    void SetAnchors(Vector2 min, Vector2 max) {
        m_anchorMin = min;
        m_anchorMax = max;
    }
    /// Normalised point of the object's own rectangle that the anchored position places, from the lower-left.
    Vector2 Pivot() const { return m_pivot; }
    void SetPivot(Vector2 pivot) { m_pivot = pivot; }
    Vector2 AnchoredPosition() const { return m_anchoredPosition; }
    void SetAnchoredPosition(Vector2 position) { m_anchoredPosition = position; }
    Vector2 SizeDelta() const { return m_sizeDelta; }
    void SetSizeDelta(Vector2 size) { m_sizeDelta = size; }
    Vector2 LocalScale() const { return m_localScale; }
    /// A non-finite scale is logged and ignored.
    void SetLocalScale(Vector2 scale);
    /// Fills the parent: anchors at its corners, no size delta, no offset.
    void Stretch();

    /// The rectangle relative to the pivot, in canvas units.
    Rect LocalRect() const;
    /// The rectangle in its canvas, canvas units from the canvas's lower-left corner. A root canvas's own
    /// rectangle is the whole canvas; an object outside any canvas lays out in a reference-size area.
    Rect CanvasRect() const;
    /// The canvas rectangle as drawn, through the local scales of this object and its ancestors.
    Rect DrawnCanvasRect() const;
    /// How this object's laid-out canvas points are drawn: its own and its ancestors' scales about their pivots.
    DrawScaling Scaling() const;
    /// The drawn rectangle in screen pixels from the lower-left corner, y up (through the root canvas).
    Rect ScreenRect() const;
    /// The canvas this object draws on: the root canvas among its ancestors (itself included), or null.
    Canvas* RootCanvas() const;
    /// `screen` (pixels from the lower-left, y up) relative to the pivot, in this object's own (unscaled) canvas
    /// units; infinite when the object is scaled to nothing.
    Vector2 ScreenPointToLocalPoint(Vector2 screen) const;
    /// Whether the drawn rectangle holds `screen`; never when scaled to nothing.
    bool ContainsScreenPoint(Vector2 screen) const;
    /// The same for a point of the root canvas, in canvas units.
    bool ContainsCanvasPoint(Vector2 point) const;

    /// The RectTransform of `object`, added when it has none.
    static RectTransform& Of(SceneObject& object);

private:
    Rect ParentRect() const;
    Vector2 PivotPoint() const;

    Vector2 m_anchorMin{0.5f, 0.5f};
    Vector2 m_anchorMax{0.5f, 0.5f};
    Vector2 m_pivot{0.5f, 0.5f};
    Vector2 m_anchoredPosition;
    Vector2 m_sizeDelta{100.0f, 100.0f};
    Vector2 m_localScale = Vector2::One();
};

}  // namespace engine::ui
