#pragma once

#include "engine/ui/scroll_rect_base.h"

namespace engine::ui {

/// The standard scroll view: everything `ScrollRectBase` does, and the content follows pointer drags with the
/// left button (rubber-banded past the edges when elastic), gliding on with the drag's speed when let go.
class ScrollRect final : public ScrollRectBase {
public:
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
};

}  // namespace engine::ui
