/*
 * Decides whether a textured quad can be drawn as a plain rectangle copy. The screen corners are
 * tested first, then the texture coordinates, then the texel edges, and the first failure returns
 * none. Corners run top-left, top-right, bottom-right, bottom-left, with y down.
 */
#include "engine/render/upright_quad.h"

#include <array>
#include <cmath>

#include "engine/render/texture.h"

namespace engine {
namespace {

// Screen pixels and texels closer than this count as the same place.
constexpr float TOLERANCE = 1e-3f;

// A NaN difference compares false, so a quad with NaN coordinates is refused.
bool Same(float a, float b) {
    return std::fabs(a - b) <= TOLERANCE;
}

// `normalised` × `size` as a whole number of texels, or none between texels.
std::optional<int> WholeTexels(float normalised, int size) {
    // At size 64, 0.25 gives texel 16, while 0.26 gives 16.64 and is refused.
    const float texels = normalised * static_cast<float>(size);
    const float whole = std::round(texels);
    if (!Same(texels, whole)) return std::nullopt;
    return static_cast<int>(whole);
}

}  // namespace

std::optional<UprightQuad> UprightQuad::Of(const QuadDraw& quad) {
    if (!quad.texture) return std::nullopt;
    const Vector2* c = quad.corners;
    const bool rectangle = Same(c[0].y, c[1].y) && Same(c[2].y, c[3].y) && Same(c[0].x, c[3].x) && Same(c[1].x, c[2].x);
    // The differences are signed, so a quad mirrored on screen fails here along with an empty one.
    if (!rectangle || c[1].x - c[0].x <= TOLERANCE || c[3].y - c[0].y <= TOLERANCE) return std::nullopt;

    std::array<Vector2, 4> uv = {Vector2{quad.u0, quad.v0}, Vector2{quad.u1, quad.v0}, Vector2{quad.u1, quad.v1},
                                 Vector2{quad.u0, quad.v1}};
    // Per-corner coordinates, when present, replace the u0..v1 rectangle entirely.
    if (quad.cornerUvs) uv = *quad.cornerUvs;
    const bool upright = Same(uv[0].y, uv[1].y) && Same(uv[2].y, uv[3].y) && Same(uv[0].x, uv[3].x) &&
                         Same(uv[1].x, uv[2].x) && uv[1].x > uv[0].x && uv[3].y > uv[0].y;
    if (!upright) return std::nullopt;

    const int width = quad.texture->Width();
    const int height = quad.texture->Height();
    const std::optional<int> left = WholeTexels(uv[0].x, width);
    const std::optional<int> right = WholeTexels(uv[1].x, width);
    const std::optional<int> top = WholeTexels(uv[0].y, height);
    const std::optional<int> bottom = WholeTexels(uv[3].y, height);
    // Ordered coordinates can still round to the same texel, so an empty region has to be ruled
    // out again here.
    if (!left || !right || !top || !bottom || *left < 0 || *top < 0 || *right > width || *bottom > height ||
        *right <= *left || *bottom <= *top) {
        return std::nullopt;
    }
    return UprightQuad{{c[0], c[2]}, {*left, *top, *right - *left, *bottom - *top}};
}

}  // namespace engine
