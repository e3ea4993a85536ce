/*
 * Hands left-button drags to the base class; ending one skips the active check, so a drag can end
 * on a disabled view too.
 */
#include "engine/ui/scroll_rect.h"

namespace engine::ui {

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    if (data.button == 0 && IsActiveAndEnabled()) BeginContentDrag(data.position);
}

void ScrollRect::OnDrag(PointerEventData& data) {
    if (data.button == 0 && IsActiveAndEnabled()) DragContent(data.position);
}

void ScrollRect::OnEndDrag(PointerEventData& data) {
    if (data.button == 0) EndContentDrag();
}

}  // namespace engine::ui
