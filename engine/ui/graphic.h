#pragma once

#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/rect.h"
#include "engine/render/texture.h"
#include "engine/ui/ui_behaviour.h"
#include "engine/ui/ui_quad.h"

namespace engine::ui {

class RectTransform;

/// Something a canvas draws: a coloured mesh over its RectTransform's rectangle. Its place in the hierarchy is
/// its drawing order; as a raycast target it catches the pointer over its rectangle.
class Graphic : public UIBehaviour {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    Color GetColor() const { return m_color; }
    void SetColor(Color color) { m_color = color; }
    bool RaycastTarget() const { return m_raycastTarget; }
    void SetRaycastTarget(bool target);
    RectTransform& GetRectTransform() const;

    /// Brings cached layout up to date; the canvas calls it for every graphic before drawing any.
    virtual void UpdateGeometry() {}
    /// Appends this frame's quads, in canvas units.
    virtual void PopulateMesh(std::vector<UIQuad>& mesh) = 0;

    /// A 1 × 1 white texture, for graphics drawn in plain colour.
    static const std::shared_ptr<const Texture>& WhiteTexture();
    /// Appends the axis-aligned quad `rect` showing the texture region `uv` (normalised, v from the top: `uv.min`
    /// is the top-left texture point, `uv.max` the bottom-right).
    static void AddQuad(std::vector<UIQuad>& mesh, const std::shared_ptr<const Texture>& texture, const Rect& rect,
                        const Rect& uv, Color color);

private:
    Color m_color;
    bool m_raycastTarget = true;
};

}  // namespace engine::ui
