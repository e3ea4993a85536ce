#pragma once

#include <array>
#include <memory>

#include "engine/core/color.h"
#include "engine/core/vector2.h"
#include "engine/render/texture.h"

namespace engine::ui {

/// One textured quad of a graphic's mesh, in canvas units (y up). Corners run top-left, top-right, bottom-right,
/// bottom-left; each has its texture point (normalised, v from the top). A triangle is a quad whose last two
/// corners are the same.
struct UIQuad {
    std::shared_ptr<const Texture> texture;
    std::array<Vector2, 4> corners;
    std::array<Vector2, 4> uvs;
    Color color;
};

}  // namespace engine::ui
