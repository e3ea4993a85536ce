#pragma once

#include <utility>
#include <vector>

#include "engine/render/rect.h"
#include "engine/ui/graphic.h"

namespace engine::ui {

/// The caret or the selection of an input field: plain rectangles in its colour, in canvas units, that the field
/// places each frame. It catches no pointer. Internal to `InputField`.
class InputFieldMark final : public Graphic {
public:
    void Awake() override;
    void PopulateMesh(std::vector<UIQuad>& mesh) override;

    const std::vector<Rect>& Rects() const { return m_rects; }
    void SetRects(std::vector<Rect> rects) { m_rects = std::move(rects); }

private:
    std::vector<Rect> m_rects;
};

}  // namespace engine::ui
