#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/vector2.h"
#include "engine/ui/text_generator.h"

namespace engine::ui {

class RectTransform;

/// Space kept free inside a layout group's rectangle, in canvas units.
struct RectOffset {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;

    float Horizontal() const { return left + right; }
    float Vertical() const { return top + bottom; }
};

/// Places the active children of its object inside its rectangle, once a frame in the UI's layout pass (after
/// the routines and tweens, and again right before a canvas draws). Children it places are anchored to the
/// group's upper-left corner; their anchors, anchored positions and (where the group controls them) sizes are
/// the group's to set. Inactive children are left where they are and take no room.
class LayoutGroup : public Component {
public:
    const RectOffset& Padding() const { return m_padding; }
    void SetPadding(RectOffset padding) { m_padding = padding; }
    /// Where the children's block sits when it is smaller than the room inside the padding.
    TextAnchor ChildAlignment() const { return m_childAlignment; }
    void SetChildAlignment(TextAnchor alignment) { m_childAlignment = alignment; }

    /// The size the children need, padding included.
    virtual Vector2 PreferredSize() = 0;
    /// Places the children in the group's current rectangle.
    virtual void SetChildren() = 0;

protected:
    /// The RectTransforms of the active children, in sibling order.
    std::vector<RectTransform*> ActiveChildren() const;
    /// The group's rectangle size in canvas units.
    Vector2 OwnSize() const;
    /// The offset (right and down) of a block of `block` size inside `room`, by the child alignment.
    Vector2 AlignmentOffset(Vector2 room, Vector2 block) const;
    /// Anchors `child` to the group's upper-left corner with its rectangle at `offset` (right and down from that
    /// corner, to the child's upper-left corner) and of `size`.
    static void Place(RectTransform& child, Vector2 offset, Vector2 size);

private:
    RectOffset m_padding;
    TextAnchor m_childAlignment = TextAnchor::UPPER_LEFT;
};

}  // namespace engine::ui
