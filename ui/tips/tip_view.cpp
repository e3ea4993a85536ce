/*
 * Looks up a tip object's parts once; the kept references later tell whether the tip still exists.
 */
#include "ui/tips/tip_view.h"

#include <vector>

#include "engine/core/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace {

// Searches depth-first, so an image nested under the first child wins over one on the second child
// itself.
engine::ui::Image* FirstImageBelow(engine::SceneObject& object) {
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        engine::SceneObject& child = object.Child(i);
        if (engine::ui::Image* image = child.GetComponent<engine::ui::Image>()) return image;
        if (engine::ui::Image* image = FirstImageBelow(child)) return image;
    }
    return nullptr;
}

}  // namespace

TipView TipView::Of(engine::SceneObject& object) {
    TipView view;
    view.rect = engine::ui::RectTransform::Of(object);
    view.text = object.GetComponent<engine::ui::Text>();
    view.group = object.GetComponent<engine::ui::CanvasGroup>();
    view.icon = FirstImageBelow(object);
    return view;
}

bool TipView::IsAlive() const {
    // A missing group or icon doesn't count, since a tip may have neither.
    return rect && text;
}
