/*
 * Stacks children along a main axis, x for a row and y for a column, and sizes them on the cross
 * axis one by one. `ChildSize` gives each child's starting size to both `PreferredSize`, which
 * adds them up, and `SetChildren`, which shares out free room and places them. `Axis` lets one
 * piece of code serve both directions.
 */
#include "engine/ui/horizontal_or_vertical_layout_group.h"

#include <algorithm>

#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {
namespace {

// Reads and writes one axis of a vector: the main axis of the row or column, or the cross axis.
float& Axis(Vector2& v, bool second) {
    return second ? v.y : v.x;
}

}  // namespace

Vector2 HorizontalOrVerticalLayoutGroup::ChildSize(RectTransform& child) const {
    const Vector2 own = child.LocalRect().Size();
    // Preferred sizes are looked up only when the group controls at least one axis.
    if (!m_controlWidth && !m_controlHeight) return own;
    const Vector2 preferred = LayoutRebuilder::PreferredSize(child);
    return {m_controlWidth ? preferred.x : own.x, m_controlHeight ? preferred.y : own.y};
}

Vector2 HorizontalOrVerticalLayoutGroup::PreferredSize() {
    const std::vector<RectTransform*> children = ActiveChildren();
    Vector2 total;
    for (RectTransform* child : children) {
        Vector2 size = ChildSize(*child);
        // Sizes add up along the main axis, while the cross axis takes the largest child.
        Axis(total, m_vertical) += Axis(size, m_vertical);
        Axis(total, !m_vertical) = std::max(Axis(total, !m_vertical), Axis(size, !m_vertical));
    }
    if (children.size() > 1) Axis(total, m_vertical) += m_spacing * static_cast<float>(children.size() - 1);
    return {total.x + Padding().Horizontal(), total.y + Padding().Vertical()};
}

void HorizontalOrVerticalLayoutGroup::SetChildren() {
    const std::vector<RectTransform*> children = ActiveChildren();
    if (children.empty()) return;
    Vector2 room = OwnSize();
    room.x -= Padding().Horizontal();
    room.y -= Padding().Vertical();

    std::vector<Vector2> sizes;
    Vector2 block;
    for (RectTransform* child : children) {
        sizes.push_back(ChildSize(*child));
        Axis(block, m_vertical) += Axis(sizes.back(), m_vertical);
    }
    Axis(block, m_vertical) += m_spacing * static_cast<float>(children.size() - 1);

    const bool controlMain = m_vertical ? m_controlHeight : m_controlWidth;
    // Expansion works only on an axis whose size the group controls; without control the flag has
    // no effect.
    const bool expandMain = controlMain && (m_vertical ? m_expandHeight : m_expandWidth);
    const bool expandCross = (m_vertical ? m_controlWidth && m_expandWidth : m_controlHeight && m_expandHeight);
    // With room 300, children of 50 and 70 and spacing 10, the block is 130 and each child gains
    // 170 / 2 = 85. Children that overflow the room get a share of 0 and are not shrunk.
    const float share =
        std::max(0.0f, Axis(room, m_vertical) - Axis(block, m_vertical)) / static_cast<float>(children.size());
    for (Vector2& size : sizes) {
        if (expandMain) Axis(size, m_vertical) += share;
        if (expandCross) Axis(size, !m_vertical) = std::max(Axis(size, !m_vertical), Axis(room, !m_vertical));
    }
    // Expanded children fill the room, so the block must grow with them or it would be aligned as
    // if still small.
    if (expandMain) Axis(block, m_vertical) = std::max(Axis(block, m_vertical), Axis(room, m_vertical));

    float along = 0.0f;
    for (size_t i = 0; i < children.size(); ++i) {
        Vector2 extent = block;
        // Along the main axis the whole block is aligned as one, but across it each child is
        // aligned by its own size.
        Axis(extent, !m_vertical) = Axis(sizes[i], !m_vertical);
        Vector2 offset = AlignmentOffset(room, extent);
        Axis(offset, m_vertical) += along;
        Place(*children[i], {offset.x + Padding().left, offset.y + Padding().top}, sizes[i]);
        // In the example above the sizes become 135 and 155, so the second child starts at 135 +
        // 10 = 145 and ends at 300.
        along += Axis(sizes[i], m_vertical) + m_spacing;
    }
}

}  // namespace engine::ui
