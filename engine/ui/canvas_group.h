#pragma once

#include "engine/core/component.h"

namespace engine::ui {

/// Fades, locks or lets clicks through a whole UI subtree. Groups nest: alphas multiply, and any group above an
/// object that is not interactable or does not block raycasts counts for it. Only enabled groups count.
class CanvasGroup final : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    float Alpha() const { return m_alpha; }
    /// Clamped to [0, 1].
    void SetAlpha(float alpha);
    /// Widgets below it take input (the event system still delivers; widgets ask `IsInteractable`).
    bool Interactable() const { return m_interactable; }
    void SetInteractable(bool interactable) { m_interactable = interactable; }
    /// Graphics below it are hit by raycasts; when off, the pointer goes through them to what lies beneath.
    bool BlocksRaycasts() const { return m_blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks);

    /// The product of the alphas of the enabled groups on `object` and its ancestors.
    static float AlphaOf(const SceneObject& object);
    static bool IsInteractable(const SceneObject& object);
    static bool BlocksRaycastsAt(const SceneObject& object);

private:
    float m_alpha = 1.0f;
    bool m_interactable = true;
    bool m_blocksRaycasts = true;
};

}  // namespace engine::ui
