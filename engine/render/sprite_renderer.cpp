/*
 * Keeps the drawing settings of one sprite and stays registered with the render system between
 * OnEnable and OnDisable. Material properties arrive by name but land in plain fields, and an
 * unknown name only logs a warning. Bounds are worked out from the transform on request, while
 * baked tiles are cached along with the inputs they were made from.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/render/render_system.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_quad.h"
#include "engine/render/tile_baker.h"

namespace engine {

// Falls back to layer value 0 when no layer is called "Default".
SpriteRenderer::SpriteRenderer() : m_sortingLayer(SortingLayers::ValueOf("Default").value_or(0)) {}

void SpriteRenderer::OnEnable() {
    RenderSystem::Get().Add(*this);
}

void SpriteRenderer::OnDisable() {
    // With no render system left there is no list to leave, so disabling then does nothing.
    if (RenderSystem* system = RenderSystem::Find()) system->Remove(*this);
}

std::string SpriteRenderer::SortingLayerName() const {
    return SortingLayers::NameOf(m_sortingLayer);
}

void SpriteRenderer::SetSortingLayer(std::string_view name) {
    std::optional<int> value = SortingLayers::ValueOf(name);
    if (!value) {
        Log::Warning("{}: SpriteRenderer: unknown sorting layer \"{}\"", Name(), name);
        return;
    }
    m_sortingLayer = *value;
}

void SpriteRenderer::SetMaterialFloat(std::string_view property, float value) {
    if (property == HINT_RANGE) {
        m_flash = value;
    } else if (property == LINE_WIDTH) {
        m_outlineWidth = value;
    } else {
        Log::Warning("{}: SpriteRenderer: the material has no float \"{}\"", Name(), property);
    }
}

float SpriteRenderer::GetMaterialFloat(std::string_view property) const {
    if (property == HINT_RANGE) return m_flash;
    if (property == LINE_WIDTH) return m_outlineWidth;
    Log::Warning("{}: SpriteRenderer: the material has no float \"{}\"", Name(), property);
    return 0.0f;
}

void SpriteRenderer::SetMaterialColor(std::string_view property, Color value) {
    if (property == LINE_COLOR) {
        m_outlineColor = value;
    } else {
        Log::Warning("{}: SpriteRenderer: the material has no colour \"{}\"", Name(), property);
    }
}

const Sprite* SpriteRenderer::BakedTiles(int columns, int rows) {
    if (!m_bakesTiles || !m_sprite) return nullptr;
    // The setters don't clear the cache; this comparison notices their changes instead. Sprites
    // are compared by pointer, and the cache shares ownership of its tile so that a new sprite
    // can't reuse that address and pass for the old one.
    const bool current =
        m_baked.tile == m_sprite && m_baked.columns == columns && m_baked.rows == rows && m_baked.tint == m_color;
    // A refused bake is cached too, as null with its inputs, so an oversized area is tried and
    // logged once rather than on each call.
    if (!current) m_baked = {TileBaker::Bake(*m_sprite, columns, rows, m_color), m_sprite, columns, rows, m_color};
    return m_baked.sprite.get();
}

Rect SpriteRenderer::Bounds() const {
    const Transform& transform = GetTransform();
    const Vector2 position = transform.Position();
    if (!m_sprite) return {position, position};
    Vector2 scale = transform.LossyScale();
    // A flip negates the scale and so mirrors about the pivot: with pivot 0 and width 2, the
    // sprite covers -2 to 0 instead of 0 to 2.
    if (m_flipX) scale.x = -scale.x;
    if (m_flipY) scale.y = -scale.y;
    Vector2 corners[4];
    SpriteQuad::WorldCorners(*m_sprite, position, transform.Rotation(), scale, corners);
    return SpriteQuad::BoundsOf(corners);
}

}  // namespace engine
