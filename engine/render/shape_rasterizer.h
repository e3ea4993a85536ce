#pragma once

#include "engine/render/image.h"
#include "engine/render/shape_description.h"

namespace engine {

/// Paints a shape description into an image on the CPU. Edges are anti-aliased by each pixel's distance to the
/// shape's outline, so circles and slopes come out smooth at any size.
class ShapeRasterizer final {
public:
    static Image Rasterize(const ShapeDescription& description);
};

}  // namespace engine
