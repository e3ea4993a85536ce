/*
 * Walks the subtree twice because the two jobs need opposite orders. A fitter may depend on sizes
 * its children have just received, while a group needs its own rectangle settled by the group
 * above it before it divides the room.
 */
#include "engine/ui/layout_rebuilder.h"

#include "engine/core/scene_object.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine::ui {
namespace {

void FitSizes(SceneObject& object) {
    // Returning here also leaves out everything below the inactive object.
    if (!object.IsActiveSelf()) return;
    for (size_t i = 0; i < object.ChildCount(); ++i)
        FitSizes(object.Child(i));
    ContentSizeFitter* fitter = object.GetComponent<ContentSizeFitter>();
    if (fitter && fitter->IsEnabled()) fitter->Fit();
}

void PlaceChildren(SceneObject& object) {
    if (!object.IsActiveSelf()) return;
    LayoutGroup* group = object.GetComponent<LayoutGroup>();
    if (group && group->IsEnabled()) group->SetChildren();
    for (size_t i = 0; i < object.ChildCount(); ++i)
        PlaceChildren(object.Child(i));
}

}  // namespace

void LayoutRebuilder::Rebuild(SceneObject& root) {
    FitSizes(root);
    PlaceChildren(root);
}

Vector2 LayoutRebuilder::PreferredSize(RectTransform& rect) {
    SceneObject& object = rect.GetSceneObject();
    LayoutGroup* group = object.GetComponent<LayoutGroup>();
    // An enabled group wins over a text on the same object; a disabled one falls through to the
    // text.
    if (group && group->IsEnabled()) return group->PreferredSize();
    Text* text = object.GetComponent<Text>();
    if (text && text->IsEnabled()) return {text->PreferredWidth(), text->PreferredHeight()};
    return rect.LocalRect().Size();
}

}  // namespace engine::ui
