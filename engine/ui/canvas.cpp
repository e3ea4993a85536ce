/*
 * Turns a canvas's subtree into quads for the backend and into hits for the pointer. Drawing and
 * raycasting both start from `CollectGraphics` and use the same masks and unit conversion; drawing
 * walks the list forward, raycasting backward, so the graphic drawn last is hit first. Scale and
 * size are worked out on each call from the current screen or main camera, so a resize needs no
 * notice. Enabling and disabling register the canvas with the UI system, and changes of sorting
 * order or render mode are reported to it.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace engine::ui {
namespace {

// Visits an object before its children, which gives the drawing order. An inactive object ends the
// walk for its whole subtree, so checking the object's own flag is enough. One `scratch` serves
// the entire recursion because its contents are copied to `out` before a child reuses it.
void CollectIn(const SceneObject& object, std::vector<Graphic*>& out, std::vector<Graphic*>& scratch) {
    if (!object.IsActiveSelf()) return;
    object.GetComponents(scratch);
    for (Graphic* graphic : scratch) {
        if (graphic->IsEnabled()) out.push_back(graphic);
    }
    for (size_t i = 0; i < object.ChildCount(); ++i)
        CollectIn(object.Child(i), out, scratch);
}

}  // namespace

void Canvas::Awake() {
    RectTransform::Of(GetSceneObject());
}

void Canvas::OnEnable() {
    UISystem::Get().Add(*this);
}

void Canvas::OnDisable() {
    if (UISystem* system = UISystem::Find()) system->Remove(*this);
}

void Canvas::SetSortingOrder(int order) {
    if (m_sortingOrder == order) return;
    m_sortingOrder = order;
    UISystem::RaycastTargetsChanged();
}

void Canvas::SetRenderMode(CanvasRenderMode mode) {
    if (m_renderMode == mode) return;
    m_renderMode = mode;
    UISystem::RaycastTargetsChanged();
}

void Canvas::SetReferenceResolution(Vector2 resolution) {
    // `ScaleFactor` divides by both sides and takes logarithms, so a side of 0 or below would make
    // the scale infinite or NaN.
    if (resolution.x <= 0.0f || resolution.y <= 0.0f) {
        Log::Warning("Canvas {}: reference resolution {}x{} ignored, sizes must be above 0", Name(), resolution.x,
                     resolution.y);
        return;
    }
    m_referenceResolution = resolution;
}

void Canvas::SetMatchWidthOrHeight(float match) {
    m_match = std::clamp(match, 0.0f, 1.0f);
}

// Flipping y swaps the edges: at scale 1 on a screen 640 high, a clip from y 100 to 200 becomes
// 440 to 540.
Rect Canvas::ToScreenClip(const Rect& clip, float screenHeight) const {
    const Vector2 a = CanvasToScreen(clip.min);
    const Vector2 b = CanvasToScreen(clip.max);
    // Screen clips count from the top; the canvas counts from the bottom.
    return {{std::min(a.x, b.x), screenHeight - std::max(a.y, b.y)},
            {std::max(a.x, b.x), screenHeight - std::min(a.y, b.y)}};
}

// `Raycast` and `Draw` ask this first, because without a camera the world-space conversions fall
// back to a scale of 1 instead of failing.
bool Canvas::HasView() const {
    return !IsWorldSpace() || Camera::Main();
}

Vector2 Canvas::CanvasToScreen(Vector2 point) const {
    if (const Camera* camera = IsWorldSpace() ? Camera::Main() : nullptr) return camera->WorldToScreenPoint(point);
    return point * ScaleFactor();
}

Vector2 Canvas::ScreenToCanvas(Vector2 point) const {
    if (const Camera* camera = IsWorldSpace() ? Camera::Main() : nullptr) return camera->ScreenToWorldPoint(point);
    return point / ScaleFactor();
}

float Canvas::ScaleFactor() const {
    if (IsWorldSpace()) {
        const Camera* camera = Camera::Main();
        // The orthographic size is half the visible height: 640 pixels over a size of 160 give 2
        // pixels per unit.
        return camera ? static_cast<float>(camera->ScreenSize().height) / (2.0f * camera->OrthographicSize()) : 1.0f;
    }
    if (m_scaleMode == CanvasScaleMode::CONSTANT_PIXEL_SIZE) return 1.0f;
    const PixelSize screen = UISystem::ScreenSize();
    // Blending in log space keeps a screen twice as wide and half as tall at scale 1 when matching halfway.
    const float logWidth = std::log2(static_cast<float>(screen.width) / m_referenceResolution.x);
    const float logHeight = std::log2(static_cast<float>(screen.height) / m_referenceResolution.y);
    // A 2272x640 screen with a 1136x640 reference has logarithms 1 and 0: match 0 gives scale 2,
    // match 1 gives 1, and 0.5 gives about 1.41.
    return std::exp2(logWidth + (logHeight - logWidth) * m_match);
}

Vector2 Canvas::Size() const {
    if (IsWorldSpace()) return m_referenceResolution;
    const PixelSize screen = UISystem::ScreenSize();
    return Vector2{static_cast<float>(screen.width), static_cast<float>(screen.height)} / ScaleFactor();
}

bool Canvas::IsRootCanvas() const {
    // Starts at the parent, so the canvas does not count itself; an ancestor's canvas counts
    // without a check that it is enabled.
    for (SceneObject* parent = GetSceneObject().Parent(); parent; parent = parent->Parent()) {
        if (parent->GetComponent<Canvas>()) return false;
    }
    return true;
}

void Canvas::CollectGraphics(std::vector<Graphic*>& out) const {
    out.clear();
    std::vector<Graphic*> scratch;
    CollectIn(GetSceneObject(), out, scratch);
}

void Canvas::Raycast(Vector2 screen, std::vector<RaycastResult>& out) {
    if (!HasView()) return;
    // A local list, since `m_graphics` belongs to `Draw` and must not change while it is being
    // walked.
    std::vector<Graphic*> graphics;
    CollectGraphics(graphics);
    const Vector2 point = ScreenToCanvas(screen);
    for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
        Graphic& graphic = **it;
        if (!graphic.RaycastTarget() || !graphic.GetRectTransform().ContainsCanvasPoint(point)) continue;
        const std::optional<Rect> clip = RectMask2D::ClipRectOf(graphic.GetSceneObject());
        if (clip && (RectMask2D::IsEmpty(*clip) || !clip->Contains(point))) continue;
        if (!CanvasGroup::BlocksRaycastsAt(graphic.GetSceneObject())) continue;
        // Alpha plays no part in the tests above, so a fully transparent graphic still catches the
        // pointer; the dropdown's blocker relies on this.
        out.push_back({Ref<SceneObject>(graphic.GetSceneObject()), Ref<Graphic>(graphic), Ref<Canvas>(*this), screen});
    }
}

// `screen` must agree with the size the conversions use: they set the scale, while its height
// flips y.
void Canvas::Draw(RenderBackend& backend, PixelSize screen) {
    if (!HasView()) return;
    CollectGraphics(m_graphics);
    // Layout first: text layout may add glyphs to a font's pages, which every text's quads then draw from.
    for (Graphic* graphic : m_graphics)
        graphic->UpdateGeometry();
    const float height = static_cast<float>(screen.height);
    for (Graphic* graphic : m_graphics) {
        const float alpha = CanvasGroup::AlphaOf(graphic->GetSceneObject());
        if (alpha <= 0.0f) continue;
        const DrawScaling scaling = graphic->GetRectTransform().Scaling();
        if (scaling.IsEmpty()) continue;
        const std::optional<Rect> clip = RectMask2D::ClipRectOf(graphic->GetSceneObject());
        if (clip && RectMask2D::IsEmpty(*clip)) continue;
        const std::optional<Rect> screenClip = clip ? std::optional<Rect>(ToScreenClip(*clip, height)) : std::nullopt;
        // Cleared for each graphic, or the previous one's quads would be drawn again.
        m_mesh.clear();
        graphic->PopulateMesh(m_mesh);
        for (const UIQuad& quad : m_mesh) {
            if (!quad.texture || quad.color.a * alpha <= 0.0f) continue;
            QuadDraw draw;
            draw.texture = quad.texture.get();
            for (size_t i = 0; i < 4; ++i) {
                const Vector2 corner = CanvasToScreen(scaling.Apply(quad.corners[i]));
                draw.corners[i] = {corner.x, height - corner.y};
            }
            draw.cornerUvs = quad.uvs;
            draw.color = quad.color.WithAlpha(quad.color.a * alpha);
            draw.clip = screenClip;
            backend.Draw(draw);
        }
    }
    // Drops the raw pointers, as the graphics may be destroyed before the next draw; the vectors
    // keep their capacity.
    m_graphics.clear();
    m_mesh.clear();
}

}  // namespace engine::ui
