#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/vector2.h"

namespace engine::ui {
class Canvas;
class HorizontalLayoutGroup;
class RectTransform;
}  // namespace engine::ui

namespace WX_CODE {

/// Fits a WeChat panel to the screen: on start it takes its canvas's reference resolution as the one all
/// WeChat panels share.
class FixScreen final : public engine::Component {
public:
    static inline engine::Vector2 Resolution{1136.0f, 640.0f};

    static void Reset() { Resolution = {1136.0f, 640.0f}; }
    /// Phones with a notch would pad the row; the desktop screen has none.
    static void FixPaddingWithNotchSize(engine::ui::HorizontalLayoutGroup& group) { (void)group; }

    void Start() override;

private:
    engine::Ref<engine::ui::Canvas> m_scaler;
    engine::Ref<engine::ui::RectTransform> m_rect;
};

}  // namespace WX_CODE
