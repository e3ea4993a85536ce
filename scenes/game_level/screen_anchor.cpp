#include "scenes/game_level/screen_anchor.h"

#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

void ScreenAnchor::LateUpdate() {
    engine::Transform* target = Target.Get();
    engine::Camera* camera = engine::Camera::Main();
    auto* rect = GetComponent<engine::ui::RectTransform>();
    engine::ui::Canvas* canvas = rect ? rect->RootCanvas() : nullptr;
    if (!target || !camera || !canvas) return;
    engine::Vector2 screen = camera->WorldToScreenPoint(target->Position() + Offset);
    rect->SetAnchoredPosition(canvas->ScreenToCanvas(screen));
}
