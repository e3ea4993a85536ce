#pragma once

#include <array>
#include <optional>

#include "engine/core/vector2.h"
#include "engine/render/colors.h"
#include "engine/render/image.h"
#include "engine/render/rect.h"

namespace engine {

class Texture;

/// One textured quad on the screen. Corners are screen pixels from the top-left corner, y down, in the order
/// top-left, top-right, bottom-right, bottom-left of the texture region.
struct QuadDraw {
    const Texture* texture = nullptr;  // borrowed for the call
    /// The texture region, normalised, v from the top.
    float u0 = 0.0f;
    float v0 = 0.0f;
    float u1 = 1.0f;
    float v1 = 1.0f;
    Vector2 corners[4];
    /// When set, each corner's own texture point (normalised, v from the top) in place of the region above, so a
    /// quad may map any part of its texture (the wedges of a radial fill).
    std::optional<std::array<Vector2, 4>> cornerUvs;
    Color color = Colors::WHITE;
    /// Draws only the texture's shape, filled with `color` (the flash and outline looks).
    bool silhouette = false;
    /// When set, only the part inside this rectangle is drawn: screen pixels from the top-left corner, y down,
    /// `min` the top-left corner (a masked list's viewport).
    std::optional<Rect> clip;
};

/// Size of a drawing surface in pixels.
struct PixelSize {
    int width = 0;
    int height = 0;
};

/// Where frames are drawn: a window, a software surface, or nowhere. Driven by the render system:
/// `BeginFrame`, any number of `Draw`, then `EndFrame`.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;

    virtual PixelSize OutputSize() const = 0;
    /// Clears the surface to `clear`.
    virtual void BeginFrame(Color clear) = 0;
    virtual void Draw(const QuadDraw& quad) = 0;
    /// The pixels drawn since `BeginFrame`, or none when the backend keeps none. Call before `EndFrame`.
    virtual std::optional<Image> ReadPixels() = 0;
    /// Finishes the frame (shows it, for a window).
    virtual void EndFrame() = 0;
};

}  // namespace engine
