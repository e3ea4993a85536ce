/*
 * Combines the enabled groups on an object and its ancestors into one alpha, one interactable flag
 * and one raycast flag, worked out anew on each query. Changes that can alter raycast hits are
 * reported to the UI system; alpha and interactability do not affect hits, so their setters stay
 * silent.
 */
#include "engine/ui/canvas_group.h"

#include <algorithm>

#include "engine/ui/ui_system.h"

namespace engine::ui {
namespace {

template <class F>
void ForEachGroup(const SceneObject& object, F&& visit) {
    for (const SceneObject* at = &object; at; at = at->Parent()) {
        if (CanvasGroup* group = at->GetComponent<CanvasGroup>(); group && group->IsEnabled()) visit(*group);
    }
}

}  // namespace

void CanvasGroup::OnEnable() {
    UISystem::RaycastTargetsChanged();
}

void CanvasGroup::OnDisable() {
    UISystem::RaycastTargetsChanged();
}

void CanvasGroup::SetBlocksRaycasts(bool blocks) {
    if (m_blocksRaycasts == blocks) return;
    m_blocksRaycasts = blocks;
    UISystem::RaycastTargetsChanged();
}

void CanvasGroup::SetAlpha(float alpha) {
    m_alpha = std::clamp(alpha, 0.0f, 1.0f);
}

// A group of alpha 0.5 inside another of 0.5 gives 0.25; with no enabled group the result is 1.
float CanvasGroup::AlphaOf(const SceneObject& object) {
    float alpha = 1.0f;
    ForEachGroup(object, [&](const CanvasGroup& group) { alpha *= group.Alpha(); });
    return alpha;
}

bool CanvasGroup::IsInteractable(const SceneObject& object) {
    bool interactable = true;
    ForEachGroup(object, [&](const CanvasGroup& group) { interactable = interactable && group.Interactable(); });
    return interactable;
}

bool CanvasGroup::BlocksRaycastsAt(const SceneObject& object) {
    bool blocks = true;
    ForEachGroup(object, [&](const CanvasGroup& group) { blocks = blocks && group.BlocksRaycasts(); });
    return blocks;
}

}  // namespace engine::ui
