#include "engine/render/sprite.h"

#include <algorithm>

namespace engine {

Sprite::Sprite(std::shared_ptr<const Texture> texture, PixelRect rect, Vector2 pivot, float pixelsPerUnit,
               std::string name)
    : m_texture(std::move(texture)),
      m_rect(rect),
      m_pivot(pivot),
      // A scale of zero or less would make the sprite infinite; such a sprite draws at one pixel per unit.
      m_pixelsPerUnit(pixelsPerUnit > 0.0f ? pixelsPerUnit : 1.0f),
      m_name(std::move(name)) {
    m_rect.x = std::clamp(m_rect.x, 0, m_texture->Width());
    m_rect.y = std::clamp(m_rect.y, 0, m_texture->Height());
    m_rect.width = std::clamp(m_rect.width, 0, m_texture->Width() - m_rect.x);
    m_rect.height = std::clamp(m_rect.height, 0, m_texture->Height() - m_rect.y);
}

std::shared_ptr<const Sprite> Sprite::Create(std::shared_ptr<const Texture> texture, Vector2 pivot, float pixelsPerUnit,
                                             std::string name) {
    PixelRect rect{0, 0, texture->Width(), texture->Height()};
    return std::make_shared<const Sprite>(std::move(texture), rect, pivot, pixelsPerUnit, std::move(name));
}

}  // namespace engine
