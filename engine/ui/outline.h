#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/vector2.h"
#include "engine/ui/ui_quad.h"

namespace engine::ui {

/// An outline for the `Text` on the same object: the text's quads drawn again in the effect colour, shifted
/// diagonally four ways, under the text itself. Four extra copies of the mesh and nothing else, so it stays cheap.
class Outline final : public Component {
public:
    /// The outline's colour; its alpha is multiplied by each glyph's own alpha.
    Color EffectColor() const { return m_effectColor; }
    void SetEffectColor(Color color) { m_effectColor = color; }
    /// The shift in canvas units along each axis. Negative distances count as their size.
    Vector2 EffectDistance() const { return m_effectDistance; }
    void SetEffectDistance(Vector2 distance);

    /// Puts the outline copies of `mesh[first..]` before those quads, so they are drawn underneath.
    void Apply(std::vector<UIQuad>& mesh, size_t first) const;

private:
    Color m_effectColor{0.0f, 0.0f, 0.0f, 0.5f};
    Vector2 m_effectDistance{1.0f, 1.0f};
};

}  // namespace engine::ui
