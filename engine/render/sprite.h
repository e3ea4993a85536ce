#pragma once

#include <memory>
#include <string>

#include "engine/core/vector2.h"
#include "engine/render/texture.h"

namespace engine {

/// A region of a texture in texture pixels, from the top-left corner.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// A drawable part of a texture: its rectangle, the pivot it is placed and turned by (normalised, from the
/// rectangle's lower-left corner: (0.5, 0.5) is the centre) and how many texture pixels make one world unit.
/// Sprites are shared by every renderer that shows them.
class Sprite final {
public:
    Sprite(std::shared_ptr<const Texture> texture, PixelRect rect, Vector2 pivot, float pixelsPerUnit,
           std::string name);
    /// A sprite of the whole texture.
    static std::shared_ptr<const Sprite> Create(std::shared_ptr<const Texture> texture, Vector2 pivot = {0.5f, 0.5f},
                                                float pixelsPerUnit = 1.0f, std::string name = {});

    const Texture& GetTexture() const { return *m_texture; }
    const std::shared_ptr<const Texture>& SharedTexture() const { return m_texture; }
    const PixelRect& Rect() const { return m_rect; }
    Vector2 Pivot() const { return m_pivot; }
    float PixelsPerUnit() const { return m_pixelsPerUnit; }
    const std::string& Name() const { return m_name; }
    /// Width and height in world units at scale 1.
    Vector2 WorldSize() const {
        return {static_cast<float>(m_rect.width) / m_pixelsPerUnit,
                static_cast<float>(m_rect.height) / m_pixelsPerUnit};
    }

private:
    std::shared_ptr<const Texture> m_texture;
    PixelRect m_rect;
    Vector2 m_pivot;
    float m_pixelsPerUnit;
    std::string m_name;
};

}  // namespace engine
