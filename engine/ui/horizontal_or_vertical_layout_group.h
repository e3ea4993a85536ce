#pragma once

#include "engine/ui/layout_group.h"

namespace engine::ui {

/// Lays the active children out in one row or one column, `Spacing` apart. Along each axis a child keeps its own
/// size unless the group controls that size (then it gets its preferred size), and a controlled size also grows
/// to share the free room when the group forces expansion on that axis. The shared part of
/// `HorizontalLayoutGroup` and `VerticalLayoutGroup`.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return m_spacing; }
    void SetSpacing(float spacing) { m_spacing = spacing; }
    /// Per axis (x: width, y: height).
    bool ChildControlWidth() const { return m_controlWidth; }
    bool ChildControlHeight() const { return m_controlHeight; }
    void SetChildControlSize(bool width, bool height) {
        m_controlWidth = width;
        m_controlHeight = height;
    }
    bool ChildForceExpandWidth() const { return m_expandWidth; }
    bool ChildForceExpandHeight() const { return m_expandHeight; }
    void SetChildForceExpand(bool width, bool height) {
        m_expandWidth = width;
        m_expandHeight = height;
    }

    Vector2 PreferredSize() override;
    void SetChildren() override;

protected:
    /// `vertical` picks the column; the subclasses fix it.
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : m_vertical(vertical) {}

private:
    /// The size a child takes before any expansion.
    Vector2 ChildSize(RectTransform& child) const;

    float m_spacing = 0.0f;
    bool m_vertical;
    bool m_controlWidth = false;
    bool m_controlHeight = false;
    bool m_expandWidth = false;
    bool m_expandHeight = false;
};

}  // namespace engine::ui
