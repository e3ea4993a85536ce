/*
 * Turns each stored rectangle into one white-textured quad in the graphic's colour, on a transform
 * stretched to match the parent's rectangle.
 */
#include "engine/ui/input_field_mark.h"

#include "engine/ui/rect_transform.h"

namespace engine::ui {

void InputFieldMark::Awake() {
    Graphic::Awake();
    SetRaycastTarget(false);
    GetRectTransform().Stretch();
}

void InputFieldMark::PopulateMesh(std::vector<UIQuad>& mesh) {
    for (const Rect& rect : m_rects)
        AddQuad(mesh, WhiteTexture(), rect, Rect{Vector2::Zero(), Vector2::One()}, GetColor());
}

}  // namespace engine::ui
