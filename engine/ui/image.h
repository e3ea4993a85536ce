#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace engine::ui {

enum class ImageType {
    /// The sprite stretched over the rectangle.
    SIMPLE,
    /// Nine-slice: the border stays its size, the edges stretch along, the centre both ways.
    SLICED,
    /// Only `FillAmount` of the sprite shows, cut as `FillMethod` says.
    FILLED,
};

enum class FillMethod { HORIZONTAL, VERTICAL, RADIAL_360 };

/// Where a fill starts. Horizontal: LEFT or RIGHT; vertical: BOTTOM or TOP; radial: the side of the centre the
/// sweep starts from.
enum class FillOrigin { BOTTOM, RIGHT, TOP, LEFT };

/// The looks an image can take, in place of shaders.
enum class ImageMaterial {
    /// The sprite as it is.
    DEFAULT,
    /// A screen-edge vignette: "_multiplier" (0..1) is how much of the screen it leaves clear, so the image
    /// shows at (1 − "_multiplier") of its alpha: 1 hides it, 0 shows it fully.
    VIGNETTE,
};

/// Slice borders in sprite texels, from each edge.
struct SliceBorder {
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
};

/// A sprite (or plain colour, without one) drawn over the rectangle: simple, sliced or filled, in the look of
/// its material.
class Image final : public Graphic {
public:
    static constexpr std::string_view MULTIPLIER = "_multiplier";

    const std::shared_ptr<const Sprite>& GetSprite() const { return m_sprite; }
    /// None draws the rectangle in plain colour.
    void SetSprite(std::shared_ptr<const Sprite> sprite) { m_sprite = std::move(sprite); }
    ImageType Type() const { return m_type; }
    void SetType(ImageType type) { m_type = type; }
    const SliceBorder& Border() const { return m_border; }
    /// Negative borders count as 0.
    void SetBorder(SliceBorder border);
    FillMethod GetFillMethod() const { return m_fillMethod; }
    void SetFillMethod(FillMethod method) { m_fillMethod = method; }
    float FillAmount() const { return m_fillAmount; }
    /// Clamped to [0, 1].
    void SetFillAmount(float amount);
    FillOrigin GetFillOrigin() const { return m_fillOrigin; }
    void SetFillOrigin(FillOrigin origin) { m_fillOrigin = origin; }
    /// The radial sweep's direction.
    bool FillClockwise() const { return m_fillClockwise; }
    void SetFillClockwise(bool clockwise) { m_fillClockwise = clockwise; }

    ImageMaterial Material() const { return m_material; }
    void SetMaterial(ImageMaterial material) { m_material = material; }
    /// Sets "_multiplier" (clamped to [0, 1]); another name or a value that is not a number is logged and ignored.
    void SetMaterialFloat(std::string_view property, float value);
    /// The value of "_multiplier"; 0 (logged) for another name.
    float GetMaterialFloat(std::string_view property) const;

    void PopulateMesh(std::vector<UIQuad>& mesh) override;

private:
    void AddSliced(std::vector<UIQuad>& mesh, const Rect& rect, const Rect& uv) const;
    void AddFilled(std::vector<UIQuad>& mesh, const Rect& rect, const Rect& uv) const;
    void AddRadial(std::vector<UIQuad>& mesh, const Rect& rect, const Rect& uv) const;
    const std::shared_ptr<const Texture>& TextureOrWhite() const;
    /// The colour the quads are drawn in: the graphic's colour in the material's look.
    Color MeshColor() const;

    std::shared_ptr<const Sprite> m_sprite;
    ImageType m_type = ImageType::SIMPLE;
    SliceBorder m_border;
    FillMethod m_fillMethod = FillMethod::HORIZONTAL;
    float m_fillAmount = 1.0f;
    FillOrigin m_fillOrigin = FillOrigin::LEFT;
    bool m_fillClockwise = true;
    ImageMaterial m_material = ImageMaterial::DEFAULT;
    float m_multiplier = 1.0f;
};

}  // namespace engine::ui
