/*
 * Takes the reference resolution of the nearest canvas, searching from the panel's own object up
 * through its parents, and shares it through the static Resolution.
 */
#include "services/wechat/fix_screen.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace WX_CODE {

namespace {

engine::ui::Canvas* EnclosingCanvas(engine::SceneObject& object) {
    for (engine::SceneObject* at = &object; at; at = at->Parent()) {
        if (auto* canvas = at->GetComponent<engine::ui::Canvas>()) return canvas;
    }
    return nullptr;
}

}  // namespace

void FixScreen::Start() {
    m_rect = engine::ui::RectTransform::Of(GetSceneObject());
    engine::ui::Canvas* canvas = EnclosingCanvas(GetSceneObject());
    // Resolution stays as it was: 1136x640, or what an earlier panel set.
    if (!canvas) {
        engine::Log::Error("{}: not on a canvas; the WeChat panels keep the resolution {}x{}", Name(), Resolution.x,
                           Resolution.y);
        return;
    }
    m_scaler = *canvas;
    // The value is static, so the last panel to start decides it for all.
    Resolution = canvas->ReferenceResolution();
}

}  // namespace WX_CODE
