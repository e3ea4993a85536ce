#include "engine/render/texture.h"

namespace engine {
namespace {

uint64_t g_lastTextureId = 0;  // textures are made on the main thread only

}  // namespace

Texture::Texture(Image image, std::string name)
    : m_image(std::move(image)), m_name(std::move(name)), m_id(++g_lastTextureId) {}

}  // namespace engine
