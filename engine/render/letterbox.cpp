/*
 * Scales a picture by the smaller of the two window-to-picture ratios and centres the result. The
 * constructor works out the viewport once; ToPicture runs the same mapping backwards.
 */
#include "engine/render/letterbox.h"

#include <algorithm>
#include <cmath>

namespace engine {

Letterbox::Letterbox(PixelSize picture, PixelSize window) : m_picture(picture) {
    if (picture.width <= 0 || picture.height <= 0 || window.width <= 0 || window.height <= 0) return;
    const double scale = std::min(static_cast<double>(window.width) / picture.width,
                                  static_cast<double>(window.height) / picture.height);
    // Rounding may not push the picture past the side it fills.
    m_viewport.width = std::min(window.width, static_cast<int>(std::lround(picture.width * scale)));
    m_viewport.height = std::min(window.height, static_cast<int>(std::lround(picture.height * scale)));
    // An odd leftover goes to the far side: 100 × 50 in 200 × 103 fills 200 × 100 with y = 1,
    // leaving two rows below.
    m_viewport.x = (window.width - m_viewport.width) / 2;
    m_viewport.y = (window.height - m_viewport.height) / 2;
}

Vector2 Letterbox::ToPicture(Vector2 windowPoint) const {
    if (m_viewport.width <= 0 || m_viewport.height <= 0) return Vector2::Zero();
    // Dividing by the rounded viewport, not the exact scale, maps its edges exactly onto the
    // picture's edges.
    const float scaleX = static_cast<float>(m_picture.width) / static_cast<float>(m_viewport.width);
    const float scaleY = static_cast<float>(m_picture.height) / static_cast<float>(m_viewport.height);
    return {(windowPoint.x - static_cast<float>(m_viewport.x)) * scaleX,
            (windowPoint.y - static_cast<float>(m_viewport.y)) * scaleY};
}

}  // namespace engine
