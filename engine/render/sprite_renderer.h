#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/render/colors.h"
#include "engine/render/rect.h"
#include "engine/render/sprite.h"

namespace engine {

template <class T>
class ComponentList;

/// The looks that stand in for the original's sprite materials.
enum class SpriteMaterial {
    /// Plain sprite; the hit flash ("_hint_range") still shows.
    DEFAULT,
    /// Plain sprite plus an outline of "lineWidth" texture pixels in "_lineColor" around its silhouette.
    OUTLINE,
};

/// Draws a sprite at its object's transform, tinted by its colour, mirrored by its flips, in its sorting layer
/// and order. Material properties are set by the names the game uses: "_hint_range" (0..1) blends the sprite
/// toward white, "_lineColor" and "lineWidth" shape the outline of the OUTLINE material.
class SpriteRenderer final : public Component {
public:
    static constexpr std::string_view HINT_RANGE = "_hint_range";
    static constexpr std::string_view LINE_COLOR = "_lineColor";
    static constexpr std::string_view LINE_WIDTH = "lineWidth";

    SpriteRenderer();

    void OnEnable() override;
    void OnDisable() override;

    const std::shared_ptr<const Sprite>& GetSprite() const { return m_sprite; }
    /// None hides the renderer.
    void SetSprite(std::shared_ptr<const Sprite> sprite) { m_sprite = std::move(sprite); }
    Color GetColor() const { return m_color; }
    void SetColor(Color color) { m_color = color; }
    bool FlipX() const { return m_flipX; }
    void SetFlipX(bool flip) { m_flipX = flip; }
    bool FlipY() const { return m_flipY; }
    void SetFlipY(bool flip) { m_flipY = flip; }
    /// Tiled drawing: the sprite repeats to cover an area of `size` world units (before the object's scale)
    /// centred on the object, whole tiles only. None draws the sprite once.
    void SetTiledSize(std::optional<Vector2> size) { m_tiledSize = size; }
    const std::optional<Vector2>& TiledSize() const { return m_tiledSize; }
    /// Tiled drawing from one texture baked of the tiles tinted by the colour, drawn as a single quad: for a
    /// large area whose sprite, tiled size and colour seldom change (the ground), as each change bakes anew.
    void SetBakesTiles(bool bake) { m_bakesTiles = bake; }
    bool BakesTiles() const { return m_bakesTiles; }
    /// The tiles baked `columns` × `rows` in the current sprite and colour, baked again when any of those
    /// changed; null when tiles are not baked or the area is too large to bake.
    const Sprite* BakedTiles(int columns, int rows);

    /// The layer's rank in `SortingLayers`.
    int SortingLayer() const { return m_sortingLayer; }
    std::string SortingLayerName() const;
    /// An unknown name is logged and leaves the layer as it was.
    void SetSortingLayer(std::string_view name);
    void SetSortingLayerValue(int value) { m_sortingLayer = value; }
    int SortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order) { m_sortingOrder = order; }

    SpriteMaterial Material() const { return m_material; }
    void SetMaterial(SpriteMaterial material) { m_material = material; }
    /// Sets "_hint_range" or "lineWidth"; another name is logged and ignored.
    void SetMaterialFloat(std::string_view property, float value);
    /// The value of "_hint_range" or "lineWidth"; 0 (logged) for another name.
    float GetMaterialFloat(std::string_view property) const;
    /// Sets "_lineColor"; another name is logged and ignored.
    void SetMaterialColor(std::string_view property, Color value);
    float Flash() const { return m_flash; }
    Color OutlineColor() const { return m_outlineColor; }
    /// Texture pixels of outline drawn; 0 unless the material is OUTLINE.
    float OutlineWidth() const { return m_material == SpriteMaterial::OUTLINE ? m_outlineWidth : 0.0f; }

    /// The world rectangle the sprite covers (its turned corners included); empty at the object's position
    /// without a sprite.
    Rect Bounds() const;

private:
    friend class ComponentList<SpriteRenderer>;

    std::shared_ptr<const Sprite> m_sprite;
    Color m_color = Colors::WHITE;
    Color m_outlineColor = Colors::BLACK;
    float m_flash = 0.0f;
    float m_outlineWidth = 1.0f;
    SpriteMaterial m_material = SpriteMaterial::DEFAULT;
    int m_sortingLayer;
    int m_sortingOrder = 0;
    bool m_flipX = false;
    bool m_flipY = false;
    std::optional<Vector2> m_tiledSize;
    bool m_bakesTiles = false;
    /// The last bake and what it was baked from.
    struct Baked {
        std::shared_ptr<const Sprite> sprite;
        std::shared_ptr<const Sprite> tile;
        int columns = 0;
        int rows = 0;
        Color tint;
    } m_baked;
    int m_listSlot = -1;
};

}  // namespace engine
