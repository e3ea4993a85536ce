#include "engine/ui/rect_transform.h"

#include "engine/render/render_system.h"
#include "engine/ui/canvas.h"

namespace engine::ui {
namespace {

Vector2 Scale(Vector2 a, Vector2 b) {
    return {a.x * b.x, a.y * b.y};
}

}  // namespace

RectTransform& RectTransform::Of(SceneObject& object) {
    if (RectTransform* own = object.GetComponent<RectTransform>()) return *own;
    return object.AddComponent<RectTransform>();
}

void RectTransform::Stretch() {
    m_anchorMin = Vector2::Zero();
    m_anchorMax = Vector2::One();
    m_sizeDelta = Vector2::Zero();
    m_anchoredPosition = Vector2::Zero();
}

Rect RectTransform::ParentRect() const {
    for (SceneObject* parent = GetSceneObject().Parent(); parent; parent = parent->Parent()) {
        if (RectTransform* rect = parent->GetComponent<RectTransform>()) return rect->CanvasRect();
    }
    const PixelSize reference = RenderSystem::REFERENCE_SIZE;
    return {Vector2::Zero(), {static_cast<float>(reference.width), static_cast<float>(reference.height)}};
}

Rect RectTransform::CanvasRect() const {
    if (const Canvas* canvas = GetComponent<Canvas>(); canvas && canvas->IsRootCanvas()) {
        return {Vector2::Zero(), canvas->Size()};
    }
    const Rect parent = ParentRect();
    const Vector2 parentSize = parent.Size();
    const Vector2 anchorMin = parent.min + Scale(parentSize, m_anchorMin);
    const Vector2 anchorMax = parent.min + Scale(parentSize, m_anchorMax);
    const Vector2 span = anchorMax - anchorMin;
    const Vector2 size = span + m_sizeDelta;
    const Vector2 pivotPoint = anchorMin + Scale(span, m_pivot) + m_anchoredPosition;
    const Vector2 min = pivotPoint - Scale(size, m_pivot);
    return {min, min + size};
}

Rect RectTransform::LocalRect() const {
    const Rect rect = CanvasRect();
    const Vector2 size = rect.Size();
    const Vector2 pivotPoint = rect.min + Scale(size, m_pivot);
    return {rect.min - pivotPoint, rect.max - pivotPoint};
}

Canvas* RectTransform::RootCanvas() const {
    Canvas* root = nullptr;
    for (SceneObject* object = &GetSceneObject(); object; object = object->Parent()) {
        if (Canvas* canvas = object->GetComponent<Canvas>()) root = canvas;
    }
    return root;
}

Rect RectTransform::ScreenRect() const {
    const Rect rect = CanvasRect();
    const Canvas* canvas = RootCanvas();
    if (!canvas) return rect;
    return {canvas->CanvasToScreen(rect.min), canvas->CanvasToScreen(rect.max)};
}

Vector2 RectTransform::ScreenPointToLocalPoint(Vector2 screen) const {
    const Canvas* canvas = RootCanvas();
    const Vector2 point = canvas ? canvas->ScreenToCanvas(screen) : screen;
    const Rect rect = CanvasRect();
    return point - (rect.min + Scale(rect.Size(), m_pivot));
}

}  // namespace engine::ui
