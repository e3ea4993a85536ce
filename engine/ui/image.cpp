/*
 * Turns an image's sprite, type and fill settings into textured quads for the canvas. PopulateMesh
 * works out the canvas rectangle and the sprite's region as fractions of its texture, then hands
 * both to the path of the current type: one quad, a nine-slice, or a fill, which is a cut quad or
 * a fan of wedges. Canvas y grows upward while v grows downward, so the sliced and filled paths
 * swap the vertical ends when they pair corners with texture points.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/log.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {
namespace {

float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

// The texture point of canvas point `p` in a rectangle drawn with the region `uv` (v from the top).
Vector2 UvAt(const Rect& rect, const Rect& uv, Vector2 p) {
    const Vector2 size = rect.Size();
    // A rectangle without width takes the region's left edge and one without height its bottom
    // edge, instead of dividing by zero.
    const float tx = size.x > 0.0f ? (p.x - rect.min.x) / size.x : 0.0f;
    const float ty = size.y > 0.0f ? (p.y - rect.min.y) / size.y : 0.0f;
    // The v ends are swapped because ty counts from the bottom: a quarter of the way up a region
    // with v 0.25 to 0.75 gives 0.75 - 0.5 * 0.25 = 0.625.
    return {Lerp(uv.min.x, uv.max.x, tx), Lerp(uv.max.y, uv.min.y, ty)};
}

// Where the ray from the rectangle's centre at `radians` leaves it.
Vector2 PerimeterPoint(const Rect& rect, float radians) {
    const Vector2 center = rect.Center();
    const Vector2 half = rect.Size() * 0.5f;
    const Vector2 direction{std::cos(radians), std::sin(radians)};
    // The nearer side wins: with half sizes 50 and 25 at 45 degrees the sides are about 70.7 and
    // 35.4 away, so the ray ends at centre + (25, 25). An axis the ray barely moves along is
    // skipped to avoid dividing by almost zero; a unit direction always has one larger component,
    // so the starting reach is always replaced.
    float reach = 1e9f;
    if (std::fabs(direction.x) > 1e-6f) reach = std::min(reach, half.x / std::fabs(direction.x));
    if (std::fabs(direction.y) > 1e-6f) reach = std::min(reach, half.y / std::fabs(direction.y));
    return center + direction * reach;
}

// Angles run counterclockwise from the right with y up, matching the atan2 angles in AddRadial.
float StartAngle(FillOrigin origin) {
    switch (origin) {
        case FillOrigin::BOTTOM:
            return -std::numbers::pi_v<float> / 2.0f;
        case FillOrigin::RIGHT:
            return 0.0f;
        case FillOrigin::TOP:
            return std::numbers::pi_v<float> / 2.0f;
        case FillOrigin::LEFT:
            return std::numbers::pi_v<float>;
    }
    return 0.0f;
}

}  // namespace

void Image::SetBorder(SliceBorder border) {
    // The braces fill SliceBorder by position, so this order must follow its declaration: left,
    // bottom, right, top.
    m_border = {std::max(border.left, 0.0f), std::max(border.bottom, 0.0f), std::max(border.right, 0.0f),
                std::max(border.top, 0.0f)};
}

void Image::SetFillAmount(float amount) {
    m_fillAmount = std::clamp(amount, 0.0f, 1.0f);
}

void Image::SetMaterialFloat(std::string_view property, float value) {
    if (property != MULTIPLIER) {
        Log::Warning("{}: Image: the material has no float \"{}\"", Name(), property);
        return;
    }
    // This test has to come before the clamp, which would let NaN through because every comparison
    // with it is false. Infinities pass on and end at 0 or 1.
    if (std::isnan(value)) {
        Log::Error("{}: Image: \"{}\" cannot be {}; it stays {}", Name(), property, value, m_multiplier);
        return;
    }
    m_multiplier = std::clamp(value, 0.0f, 1.0f);
}

float Image::GetMaterialFloat(std::string_view property) const {
    if (property == MULTIPLIER) return m_multiplier;
    Log::Warning("{}: Image: the material has no float \"{}\"", Name(), property);
    return 0.0f;
}

Color Image::MeshColor() const {
    const Color color = GetColor();
    // With alpha 0.8 and a multiplier of 0.25 the quads get alpha 0.6. The multiplier starts at 1,
    // so a vignette has zero alpha until SetMaterialFloat lowers it.
    return m_material == ImageMaterial::VIGNETTE ? color.WithAlpha(color.a * (1.0f - m_multiplier)) : color;
}

const std::shared_ptr<const Texture>& Image::TextureOrWhite() const {
    return m_sprite ? m_sprite->SharedTexture() : WhiteTexture();
}

void Image::PopulateMesh(std::vector<UIQuad>& mesh) {
    const Rect rect = GetRectTransform().CanvasRect();
    Rect uv{Vector2::Zero(), Vector2::One()};
    if (m_sprite) {
        const PixelRect& region = m_sprite->Rect();
        const float width = static_cast<float>(m_sprite->GetTexture().Width());
        const float height = static_cast<float>(m_sprite->GetTexture().Height());
        // A region 32 pixels wide at x 64 of a 256-pixel texture runs from 0.25 to 0.375.
        uv = {{static_cast<float>(region.x) / width, static_cast<float>(region.y) / height},
              {static_cast<float>(region.x + region.width) / width,
               static_cast<float>(region.y + region.height) / height}};
    }
    switch (m_type) {
        case ImageType::SIMPLE:
            AddQuad(mesh, TextureOrWhite(), rect, uv, MeshColor());
            break;
        case ImageType::SLICED:
            AddSliced(mesh, rect, uv);
            break;
        case ImageType::FILLED:
            AddFilled(mesh, rect, uv);
            break;
    }
}

void Image::AddSliced(std::vector<UIQuad>& mesh, const Rect& rect, const Rect& uv) const {
    // Without a sprite there is no texel size to scale the borders by, so the rectangle stays one
    // quad.
    if (!m_sprite) {
        AddQuad(mesh, WhiteTexture(), rect, uv, MeshColor());
        return;
    }
    const float ppu = m_sprite->PixelsPerUnit();
    const Vector2 texels{static_cast<float>(m_sprite->Rect().width), static_cast<float>(m_sprite->Rect().height)};
    const Vector2 size = rect.Size();
    // Borders wider than the rectangle shrink together, so the corners meet instead of overlapping.
    const float sumX = (m_border.left + m_border.right) / ppu;
    const float sumY = (m_border.bottom + m_border.top) / ppu;
    // Borders of 30 and 30 units in a width of 40 are scaled by 40 / 60, so each takes 20 and the
    // middle column has no width. The test against 0 keeps an absent border from becoming a
    // divisor.
    const float shrinkX = sumX > size.x && sumX > 0.0f ? size.x / sumX : 1.0f;
    const float shrinkY = sumY > size.y && sumY > 0.0f ? size.y / sumY : 1.0f;
    const float xs[4] = {rect.min.x, rect.min.x + m_border.left / ppu * shrinkX,
                         rect.max.x - m_border.right / ppu * shrinkX, rect.max.x};
    const float ys[4] = {rect.min.y, rect.min.y + m_border.bottom / ppu * shrinkY,
                         rect.max.y - m_border.top / ppu * shrinkY, rect.max.y};
    const Vector2 uvSize = uv.Size();
    // The texture cuts ignore the shrink factors: a squeezed corner still shows its whole border,
    // only smaller.
    const float us[4] = {uv.min.x, uv.min.x + uvSize.x * m_border.left / texels.x,
                         uv.max.x - uvSize.x * m_border.right / texels.x, uv.max.x};
    // Rows of texture run from the top, rows of the rectangle from the bottom.
    const float vs[4] = {uv.max.y, uv.max.y - uvSize.y * m_border.bottom / texels.y,
                         uv.min.y + uvSize.y * m_border.top / texels.y, uv.min.y};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect part{{xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}};
            // A zero border gives an empty row or column, as does a middle squeezed out by
            // shrinking; without any border only the centre quad is added.
            if (part.Size().x <= 0.0f || part.Size().y <= 0.0f) continue;
            const Rect partUv{{us[column], vs[row + 1]}, {us[column + 1], vs[row]}};
            AddQuad(mesh, m_sprite->SharedTexture(), part, partUv, MeshColor());
        }
    }
}

void Image::AddFilled(std::vector<UIQuad>& mesh, const Rect& rect, const Rect& uv) const {
    // Leaving here also keeps AddRadial from building a wedge out of an empty sweep.
    if (m_fillAmount <= 0.0f) return;
    if (m_fillMethod == FillMethod::RADIAL_360) {
        AddRadial(mesh, rect, uv);
        return;
    }
    Rect part = rect;
    if (m_fillMethod == FillMethod::HORIZONTAL) {
        const float width = rect.Size().x * m_fillAmount;
        // Any origin but RIGHT fills from the left. At 0.25 of a width of 200, RIGHT keeps the
        // last 50 units.
        if (m_fillOrigin == FillOrigin::RIGHT) {
            part.min.x = rect.max.x - width;
        } else {
            part.max.x = rect.min.x + width;
        }
    } else {
        const float height = rect.Size().y * m_fillAmount;
        // Any origin but TOP fills from the bottom, the default LEFT included.
        if (m_fillOrigin == FillOrigin::TOP) {
            part.min.y = rect.max.y - height;
        } else {
            part.max.y = rect.min.y + height;
        }
    }
    // The cut corners are mapped through the full rectangle, so the sprite is cropped rather than
    // squeezed into the part.
    const Vector2 topLeft = UvAt(rect, uv, {part.min.x, part.max.y});
    const Vector2 bottomRight = UvAt(rect, uv, {part.max.x, part.min.y});
    AddQuad(mesh, TextureOrWhite(), part, {topLeft, bottomRight}, MeshColor());
}

void Image::AddRadial(std::vector<UIQuad>& mesh, const Rect& rect, const Rect& uv) const {
    constexpr float TAU = 2.0f * std::numbers::pi_v<float>;
    const float direction = m_fillClockwise ? -1.0f : 1.0f;
    const float start = StartAngle(m_fillOrigin);
    const float sweep = TAU * m_fillAmount;
    // The fan's spokes: the sweep's two ends and every rectangle corner between them, so each wedge is a triangle.
    std::vector<float> spokes{0.0f};
    const Vector2 center = rect.Center();
    const Vector2 corners[4] = {rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}};
    for (const Vector2& corner : corners) {
        const float angle = std::atan2(corner.y - center.y, corner.x - center.x);
        // Offsets are measured from the start along the sweep, whichever way it turns. On a square
        // filled clockwise from TOP, the top right corner is at (45 - 90) * -1 = 45 degrees; the
        // top left one gives -45, which becomes 315, since fmod keeps the sign.
        float offset = std::fmod((angle - start) * direction, TAU);
        if (offset < 0.0f) offset += TAU;
        // A corner exactly on either end is left out, as it would repeat a spoke and make an empty
        // wedge.
        if (offset > 0.0f && offset < sweep) spokes.push_back(offset);
    }
    spokes.push_back(sweep);
    // The corners were visited in a fixed order, so they must be sorted before neighbours can form
    // wedges.
    std::sort(spokes.begin(), spokes.end());
    const std::shared_ptr<const Texture>& texture = TextureOrWhite();
    for (size_t i = 0; i + 1 < spokes.size(); ++i) {
        const Vector2 a = PerimeterPoint(rect, start + direction * spokes[i]);
        const Vector2 b = PerimeterPoint(rect, start + direction * spokes[i + 1]);
        UIQuad wedge;
        wedge.texture = texture;
        // A quad needs four corners; repeating the last one leaves a triangle.
        wedge.corners = {center, a, b, b};
        wedge.uvs = {UvAt(rect, uv, center), UvAt(rect, uv, a), UvAt(rect, uv, b), UvAt(rect, uv, b)};
        wedge.color = MeshColor();
        mesh.push_back(std::move(wedge));
    }
}

}  // namespace engine::ui
