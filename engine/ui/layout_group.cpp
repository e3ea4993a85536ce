/*
 * Supplies the steps a concrete group builds its placement from: gather the active children,
 * measure the group, find where the block starts, anchor each child. Offsets run right and down
 * here, while `RectTransform` has y up; `Place` does the conversion.
 */
#include "engine/ui/layout_group.h"

#include "engine/core/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {
namespace {

// 0, 0.5 or 1 of the free room, by the alignment's column and row.
Vector2 AlignmentFraction(TextAnchor alignment) {
    // Relies on `TextAnchor` running row by row, three to a row: index 5 is column 2, row 1,
    // giving (1, 0.5).
    const int index = static_cast<int>(alignment);
    return {static_cast<float>(index % 3) * 0.5f, static_cast<float>(index / 3) * 0.5f};
}

}  // namespace

std::vector<RectTransform*> LayoutGroup::ActiveChildren() const {
    std::vector<RectTransform*> children;
    const SceneObject& object = GetSceneObject();
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        SceneObject& child = object.Child(i);
        if (child.IsActiveSelf()) children.push_back(&RectTransform::Of(child));
    }
    return children;
}

Vector2 LayoutGroup::OwnSize() const {
    return RectTransform::Of(GetSceneObject()).LocalRect().Size();
}

Vector2 LayoutGroup::AlignmentOffset(Vector2 room, Vector2 block) const {
    const Vector2 fraction = AlignmentFraction(m_childAlignment);
    return {(room.x - block.x) * fraction.x, (room.y - block.y) * fraction.y};
}

void LayoutGroup::Place(RectTransform& child, Vector2 offset, Vector2 size) {
    child.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    child.SetSizeDelta(size);
    const Vector2 pivot = child.Pivot();
    // The pivot is what gets positioned: offset 10, height 40 and pivot 0.5 give y = -(10 + 20) =
    // -30.
    child.SetAnchoredPosition({offset.x + pivot.x * size.x, -(offset.y + (1.0f - pivot.y) * size.y)});
}

}  // namespace engine::ui
