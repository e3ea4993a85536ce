#pragma once

#include <optional>

#include "engine/render/rect.h"
#include "engine/render/render_backend.h"
#include "engine/render/sprite.h"

namespace engine {

/// A quad that is a screen rectangle showing a whole-texel region of its texture the right way up: not turned,
/// not mirrored. A software backend draws such a quad as a rectangle copy, which costs a fraction of two
/// textured triangles.
struct UprightQuad {
    /// Screen pixels from the top-left corner, y down: `min` is the top-left corner.
    Rect screen;
    /// Texels of the texture.
    PixelRect source;

    /// The quad as a rectangle copy, or none when it is turned, mirrored, not a rectangle, has no texture or
    /// starts or ends between texels.
    static std::optional<UprightQuad> Of(const QuadDraw& quad);
};

}  // namespace engine
