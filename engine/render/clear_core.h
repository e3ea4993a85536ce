#pragma once

#include "engine/render/image.h"
#include "engine/render/sprite.h"

namespace engine {

/// The fully transparent middle of an image (a vignette's clear centre): the largest rectangle around the
/// image's centre pixel whose pixels all have alpha 0. A backend drawing the image 1:1 draws only what lies
/// around it, since blending a transparent pixel changes nothing.
class ClearCore final {
public:
    /// Empty (zero width) when the centre pixel is not transparent.
    static PixelRect Of(const Image& image);
};

}  // namespace engine
