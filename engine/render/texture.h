#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/image.h"

namespace engine {

/// An image the renderers draw from, always shared (`std::make_shared`). Backends upload it on first use and keep
/// their copy until the texture is gone.
class Texture final : public std::enable_shared_from_this<Texture> {
public:
    explicit Texture(Image image, std::string name = {});
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const { return m_image.Width(); }
    int Height() const { return m_image.Height(); }
    const Image& GetImage() const { return m_image; }
    const std::string& Name() const { return m_name; }
    /// Unique among the textures made by this process; backends key their copies by it.
    uint64_t Id() const { return m_id; }

private:
    Image m_image;
    std::string m_name;
    uint64_t m_id;
};

}  // namespace engine
