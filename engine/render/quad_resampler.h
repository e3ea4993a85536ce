#pragma once

#include "engine/core/color.h"
#include "engine/render/image.h"
#include "engine/render/sprite.h"

namespace engine {

/// Makes the pixels a quad shows, ahead of time: a texture region scaled to the quad's size and tinted by its
/// colour, so a software backend blends a quad drawn the same way frame after frame as a plain 1:1 copy.
class QuadResampler final {
public:
    /// `region` of `source` scaled to `width` × `height` (each pixel blends the four texels around its centre, as
    /// SDL's linear scaling does; 1:1 copies the texels) and multiplied by `tint`; a silhouette takes the tint's
    /// colour with the texels' coverage.
    static Image Resample(const Image& source, PixelRect region, int width, int height, Color tint, bool silhouette);
};

}  // namespace engine
