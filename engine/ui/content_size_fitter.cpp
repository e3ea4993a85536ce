#include "engine/ui/content_size_fitter.h"

#include "engine/core/scene_object.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

void ContentSizeFitter::Fit() {
    if (m_horizontal == FitMode::UNCONSTRAINED && m_vertical == FitMode::UNCONSTRAINED) return;
    RectTransform& rect = RectTransform::Of(GetSceneObject());
    const Vector2 preferred = LayoutRebuilder::PreferredSize(rect);
    // The size delta adds to the anchors' span, so the span is taken off to land on the preferred size.
    const Vector2 span = rect.LocalRect().Size() - rect.SizeDelta();
    Vector2 delta = rect.SizeDelta();
    if (m_horizontal == FitMode::PREFERRED_SIZE) delta.x = preferred.x - span.x;
    if (m_vertical == FitMode::PREFERRED_SIZE) delta.y = preferred.y - span.y;
    rect.SetSizeDelta(delta);
}

}  // namespace engine::ui
