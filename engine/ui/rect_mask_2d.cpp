/*
 * Finds an object's clip by intersecting the drawn rectangles of the enabled masks from that
 * object upwards. Switching a mask on or off changes what can be hit, so both report to
 * `UISystem`.
 */
#include "engine/ui/rect_mask_2d.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace engine::ui {

void RectMask2D::OnEnable() {
    UISystem::RaycastTargetsChanged();
}

void RectMask2D::OnDisable() {
    UISystem::RaycastTargetsChanged();
}

std::optional<Rect> RectMask2D::ClipRectOf(const SceneObject& object) {
    std::optional<Rect> clip;
    for (const SceneObject* at = &object; at; at = at->Parent()) {
        const RectMask2D* mask = at->GetComponent<RectMask2D>();
        if (!mask || !mask->IsEnabled()) continue;
        const Rect rect = RectTransform::Of(mask->GetSceneObject()).DrawnCanvasRect();
        if (!clip) {
            clip = rect;
            continue;
        }
        // Disjoint masks cross over: 0 to 10 with 20 to 30 gives min 20, max 10.
        clip->min = {std::max(clip->min.x, rect.min.x), std::max(clip->min.y, rect.min.y)};
        clip->max = {std::min(clip->max.x, rect.max.x), std::min(clip->max.y, rect.max.y)};
    }
    return clip;
}

}  // namespace engine::ui
