#pragma once

#include "engine/core/vector2.h"
#include "engine/render/render_backend.h"
#include "engine/render/sprite.h"

namespace engine {

/// Where a picture of fixed size sits in a window of any size: scaled as large as it fits without changing its
/// shape, centred, with bars along the two sides it does not reach.
class Letterbox final {
public:
    Letterbox(PixelSize picture, PixelSize window);

    /// The picture's rectangle in the window, pixels from the top-left corner; empty in an empty window.
    const PixelRect& Viewport() const { return m_viewport; }
    /// A window point in picture pixels. Points on the bars land outside the picture; in an empty window every
    /// point lands on the picture's origin.
    Vector2 ToPicture(Vector2 windowPoint) const;

private:
    PixelSize m_picture;
    PixelRect m_viewport;
};

}  // namespace engine
