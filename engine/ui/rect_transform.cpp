/*
 * Works out every rectangle on demand from the anchors, pivot and size delta, going up the
 * hierarchy on each query, so no cached result has to be invalidated. `CanvasRect` gives the
 * layout without scales, `Scaling` maps it to what is drawn, and the root canvas maps that to the
 * screen. Hit tests and local points start from the screen and go the other way.
 */
#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <limits>

#include "engine/core/log.h"
#include "engine/render/render_system.h"
#include "engine/ui/canvas.h"

namespace engine::ui {
namespace {

Vector2 Scale(Vector2 a, Vector2 b) {
    return {a.x * b.x, a.y * b.y};
}

// The rectangle spanned by two corners, whichever way a negative scale turned them.
Rect Spanned(Vector2 a, Vector2 b) {
    return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
}

}  // namespace

RectTransform& RectTransform::Of(SceneObject& object) {
    if (RectTransform* own = object.GetComponent<RectTransform>()) return *own;
    return object.AddComponent<RectTransform>();
}

void RectTransform::SetLocalScale(Vector2 scale) {
    if (!scale.IsFinite()) {
        Log::Error("{}: RectTransform: scale ({}, {}) ignored, it must be finite", Name(), scale.x, scale.y);
        return;
    }
    m_localScale = scale;
}

// The pivot and the local scale keep their values.
void RectTransform::Stretch() {
    m_anchorMin = Vector2::Zero();
    m_anchorMax = Vector2::One();
    m_sizeDelta = Vector2::Zero();
    m_anchoredPosition = Vector2::Zero();
}

Rect RectTransform::ParentRect() const {
    // Ancestors without a RectTransform are passed over, so the nearest one that has it provides
    // the area.
    for (SceneObject* parent = GetSceneObject().Parent(); parent; parent = parent->Parent()) {
        if (RectTransform* rect = parent->GetComponent<RectTransform>()) return rect->CanvasRect();
    }
    const PixelSize reference = RenderSystem::REFERENCE_SIZE;
    return {Vector2::Zero(), {static_cast<float>(reference.width), static_cast<float>(reference.height)}};
}

Rect RectTransform::CanvasRect() const {
    // A nested canvas does not stop here; it is laid out by its anchors like other objects.
    if (const Canvas* canvas = GetComponent<Canvas>(); canvas && canvas->IsRootCanvas()) {
        return {Vector2::Zero(), canvas->Size()};
    }
    const Rect parent = ParentRect();
    const Vector2 parentSize = parent.Size();
    const Vector2 anchorMin = parent.min + Scale(parentSize, m_anchorMin);
    const Vector2 anchorMax = parent.min + Scale(parentSize, m_anchorMax);
    // Equal anchors give a span of 0, so the size delta is the whole size. In a parent 800 wide,
    // anchors and pivot at 0.5, size delta 100 and position 10 put the pivot at 410 and the
    // rectangle at 360 to 460. With anchors 0 and 1, size delta -20 and position 0 it runs from 10
    // to 790.
    const Vector2 span = anchorMax - anchorMin;
    const Vector2 size = span + m_sizeDelta;
    const Vector2 pivotPoint = anchorMin + Scale(span, m_pivot) + m_anchoredPosition;
    const Vector2 min = pivotPoint - Scale(size, m_pivot);
    return {min, min + size};
}

Vector2 RectTransform::PivotPoint() const {
    const Rect rect = CanvasRect();
    return rect.min + Scale(rect.Size(), m_pivot);
}

Rect RectTransform::LocalRect() const {
    const Rect rect = CanvasRect();
    const Vector2 pivotPoint = PivotPoint();
    return {rect.min - pivotPoint, rect.max - pivotPoint};
}

DrawScaling RectTransform::Scaling() const {
    // Own scale first, then each ancestor's about its own pivot: a point p scaled by s about c is s (p - c) + c.
    DrawScaling scaling;
    for (const SceneObject* object = &GetSceneObject(); object; object = object->Parent()) {
        const RectTransform* rect = object->GetComponent<RectTransform>();
        if (!rect) continue;
        const Vector2 scale = rect->m_localScale;
        const Vector2 pivot = rect->PivotPoint();
        // Pivots are laid-out points, so the walk must go from the object outwards. Scale 2 about
        // 100 gives offset -100, drawing 110 at 120; a parent scaled 0.5 about 0 then makes the
        // offset -50 and the scale 1, drawing it at 60.
        scaling.offset = Scale(scale, scaling.offset - pivot) + pivot;
        scaling.scale = Scale(scale, scaling.scale);
    }
    return scaling;
}

Rect RectTransform::DrawnCanvasRect() const {
    const Rect rect = CanvasRect();
    const DrawScaling scaling = Scaling();
    return Spanned(scaling.Apply(rect.min), scaling.Apply(rect.max));
}

Canvas* RectTransform::RootCanvas() const {
    Canvas* root = nullptr;
    for (SceneObject* object = &GetSceneObject(); object; object = object->Parent()) {
        // No early exit: the last canvas found is the outermost.
        if (Canvas* canvas = object->GetComponent<Canvas>()) root = canvas;
    }
    return root;
}

Rect RectTransform::ScreenRect() const {
    const Rect rect = DrawnCanvasRect();
    const Canvas* canvas = RootCanvas();
    // Without a canvas, canvas units are taken as pixels, here and in the screen point queries
    // below.
    if (!canvas) return rect;
    return Spanned(canvas->CanvasToScreen(rect.min), canvas->CanvasToScreen(rect.max));
}

bool RectTransform::ContainsCanvasPoint(Vector2 point) const {
    return !Scaling().IsEmpty() && DrawnCanvasRect().Contains(point);
}

bool RectTransform::ContainsScreenPoint(Vector2 screen) const {
    const Canvas* canvas = RootCanvas();
    return ContainsCanvasPoint(canvas ? canvas->ScreenToCanvas(screen) : screen);
}

Vector2 RectTransform::ScreenPointToLocalPoint(Vector2 screen) const {
    const DrawScaling scaling = Scaling();
    // Leaving early also keeps a zero scale out of the divisions below.
    if (scaling.IsEmpty()) return Vector2::One() * std::numeric_limits<float>::infinity();
    const Canvas* canvas = RootCanvas();
    const Vector2 drawn = canvas ? canvas->ScreenToCanvas(screen) : screen;
    // Inverts `DrawScaling::Apply`: with scale 2 and offset -100, drawn 120 goes back to 110,
    // which is 10 from a pivot at 100.
    const Vector2 laidOut{(drawn.x - scaling.offset.x) / scaling.scale.x,
                          (drawn.y - scaling.offset.y) / scaling.scale.y};
    return laidOut - PivotPoint();
}

}  // namespace engine::ui
