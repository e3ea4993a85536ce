#pragma once

#include "engine/render/render_backend.h"

namespace engine {

/// Something drawn in screen space over the world in every frame the render system draws (the UI's canvases).
/// It registers with `RenderSystem::AddOverlay` and must remove itself before it goes.
class RenderOverlay {
public:
    virtual ~RenderOverlay() = default;
    /// Draws after the world's sprites, also in frames without a camera. `screen` is the backend's output size.
    virtual void DrawOverlay(RenderBackend& backend, PixelSize screen) = 0;
};

}  // namespace engine
