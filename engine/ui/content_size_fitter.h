#pragma once

#include "engine/core/component.h"

namespace engine::ui {

/// How a `ContentSizeFitter` treats one axis.
enum class FitMode {
    /// The size is left as it is.
    UNCONSTRAINED,
    /// The size becomes the preferred size: a layout group's children's, else a text's, on the same object.
    PREFERRED_SIZE,
};

/// Sizes its object's rectangle to its content, in the UI's layout pass before the layout groups place anything,
/// innermost objects first (so a fitted child counts at its fitted size in its parent's layout).
class ContentSizeFitter final : public Component {
public:
    FitMode HorizontalFit() const { return m_horizontal; }
    FitMode VerticalFit() const { return m_vertical; }
    void SetFit(FitMode horizontal, FitMode vertical) {
        m_horizontal = horizontal;
        m_vertical = vertical;
    }

    /// Applies the fit now.
    void Fit();

private:
    FitMode m_horizontal = FitMode::UNCONSTRAINED;
    FitMode m_vertical = FitMode::UNCONSTRAINED;
};

}  // namespace engine::ui
