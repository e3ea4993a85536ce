#pragma once

#include <optional>

#include "engine/render/rect.h"
#include "engine/ui/ui_behaviour.h"

namespace engine::ui {

/// Clips everything drawn on its object and below it to its drawn rectangle: graphics outside are neither
/// drawn nor hit (a tile scrolled out of a list's viewport cannot be seen or clicked). Masks inside masks
/// clip to the intersection. Disabled, it clips nothing.
class RectMask2D final : public UIBehaviour {
public:
    void OnEnable() override;
    void OnDisable() override;

    /// The drawn canvas rectangle (canvas units of its root canvas) that `object` is clipped to: the
    /// intersection of the enabled masks on it and above it, or none when no mask holds it. An empty
    /// intersection comes back with `min` past `max` on an axis.
    static std::optional<Rect> ClipRectOf(const SceneObject& object);
    /// Whether `clip` (as `ClipRectOf` gives it) leaves nothing to draw.
    static bool IsEmpty(const Rect& clip) { return clip.min.x >= clip.max.x || clip.min.y >= clip.max.y; }
};

}  // namespace engine::ui
