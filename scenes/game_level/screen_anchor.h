#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/vector2.h"

namespace engine {
class Transform;
namespace ui {
class Canvas;
class RectTransform;
}  // namespace ui
}  // namespace engine

/// Keeps a rectangle of a screen-space canvas over a point of the world, where the main camera shows it: what
/// stands in for a small world-space canvas (the life bar over a unit). The rectangle is anchored at its
/// canvas's lower-left corner.
class ScreenAnchor final : public engine::Component {
public:
    /// Keeps its rectangle and canvas: the life bar's hierarchy is built once.
    void Start() override;
    void LateUpdate() override;

    /// What the rectangle stays over; none leaves it where it is.
    engine::Ref<engine::Transform> Target;
    /// World units from the target to the point shown.
    engine::Vector2 Offset;

private:
    engine::Ref<engine::ui::RectTransform> m_rect;
    engine::Ref<engine::ui::Canvas> m_canvas;
};
