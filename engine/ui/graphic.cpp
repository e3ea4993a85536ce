/*
 * Supplies what drawable UI elements share: it reports changes in what the pointer can hit and
 * builds textured quads for their meshes.
 */
#include "engine/ui/graphic.h"

#include "engine/render/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace engine::ui {

void Graphic::Awake() {
    RectTransform::Of(GetSceneObject());
}

void Graphic::OnEnable() {
    UISystem::RaycastTargetsChanged();
}

void Graphic::OnDisable() {
    UISystem::RaycastTargetsChanged();
}

void Graphic::SetRaycastTarget(bool target) {
    // Setting the same value again must not cost a new raycast.
    if (m_raycastTarget == target) return;
    m_raycastTarget = target;
    UISystem::RaycastTargetsChanged();
}

RectTransform& Graphic::GetRectTransform() const {
    return RectTransform::Of(GetSceneObject());
}

const std::shared_ptr<const Texture>& Graphic::WhiteTexture() {
    // Made at the first call, then shared by all callers.
    static const std::shared_ptr<const Texture> white = [] {
        engine::Image pixel(1, 1);
        pixel.SetPixel(0, 0, {255, 255, 255, 255});
        return std::make_shared<const Texture>(std::move(pixel), "ui white");
    }();
    return white;
}

void Graphic::AddQuad(std::vector<UIQuad>& mesh, const std::shared_ptr<const Texture>& texture, const Rect& rect,
                      const Rect& uv, Color color) {
    UIQuad quad;
    quad.texture = texture;
    // Corners and texture points both run clockwise from the top left and must keep the same
    // order. Canvas y points up but v points down, so the corner at `rect.max.y` gets `uv.min.y`.
    quad.corners = {Vector2{rect.min.x, rect.max.y}, rect.max, Vector2{rect.max.x, rect.min.y}, rect.min};
    quad.uvs = {uv.min, Vector2{uv.max.x, uv.min.y}, uv.max, Vector2{uv.min.x, uv.max.y}};
    quad.color = color;
    mesh.push_back(std::move(quad));
}

}  // namespace engine::ui
