/*
 * Finds its rectangle and root canvas once in Start, then in each LateUpdate turns the target's
 * world position into a screen point and that into canvas coordinates.
 */
#include "scenes/game_level/screen_anchor.h"

#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

void ScreenAnchor::Start() {
    m_rect = GetComponent<engine::ui::RectTransform>();
    if (engine::ui::RectTransform* rect = m_rect.Get()) m_canvas = rect->RootCanvas();
}

void ScreenAnchor::LateUpdate() {
    engine::Transform* target = Target.Get();
    engine::Camera* camera = engine::Camera::Main();
    engine::ui::RectTransform* rect = m_rect.Get();
    engine::ui::Canvas* canvas = m_canvas.Get();
    // With any of the four missing, the rectangle keeps its last position.
    if (!target || !camera || !rect || !canvas) return;
    engine::Vector2 screen = camera->WorldToScreenPoint(target->Position() + Offset);
    rect->SetAnchoredPosition(canvas->ScreenToCanvas(screen));
}
