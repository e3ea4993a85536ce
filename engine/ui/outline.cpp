/*
 * Replaces the tail of a mesh with four shifted, recoloured copies followed by the original quads;
 * quads before `first` stay untouched. With 10 quads and `first` at 4, the 6 tail quads become 30
 * and the mesh ends at 34.
 */
#include "engine/ui/outline.h"

#include <array>
#include <cmath>

namespace engine::ui {

void Outline::SetEffectDistance(Vector2 distance) {
    m_effectDistance = Vector2{std::fabs(distance.x), std::fabs(distance.y)};
}

void Outline::Apply(std::vector<UIQuad>& mesh, size_t first) const {
    if (first >= mesh.size()) return;
    const float dx = m_effectDistance.x;
    const float dy = m_effectDistance.y;
    const std::array<Vector2, 4> shifts{Vector2{dx, dy}, Vector2{dx, -dy}, Vector2{-dx, dy}, Vector2{-dx, -dy}};
    const size_t count = mesh.size() - first;
    std::vector<UIQuad> outlined;
    outlined.reserve(count * (shifts.size() + 1));
    for (const Vector2& shift : shifts) {
        for (size_t i = first; i < mesh.size(); ++i) {
            UIQuad quad = mesh[i];
            for (Vector2& corner : quad.corners)
                corner += shift;
            // Fading text fades its outline too: effect alpha 0.5 on a glyph at 0.5 gives 0.25.
            quad.color = m_effectColor.WithAlpha(m_effectColor.a * mesh[i].color.a);
            outlined.push_back(std::move(quad));
        }
    }
    // The originals may be moved from only now, after all four passes have copied them.
    outlined.insert(outlined.end(), std::make_move_iterator(mesh.begin() + static_cast<std::ptrdiff_t>(first)),
                    std::make_move_iterator(mesh.end()));
    mesh.resize(first);
    mesh.insert(mesh.end(), std::make_move_iterator(outlined.begin()), std::make_move_iterator(outlined.end()));
}

}  // namespace engine::ui
