/*
 * Starts a recorded frame by keeping its clear colour and dropping the old quads.
 */
#include "engine/render/null_render_backend.h"

namespace engine {

void NullRenderBackend::BeginFrame(Color clear) {
    m_clear = clear;
    m_quads.clear();
}

}  // namespace engine
