#pragma once

namespace engine {
class SceneObject;
}

class UIPlayerAttributes;

/// The stats panel of the run's pages: sixteen rows of 28 px, each an icon and a name on the left and the value on
/// the right, over a dark card about 260 px wide. The pages that hold it place it.
class AttributesPanelView final {
public:
    static constexpr float WIDTH = 260.0f;
    static constexpr float ROW_HEIGHT = 28.0f;

    /// Builds the panel under `parent`, centred on it; it starts hidden, as the panel does.
    static UIPlayerAttributes& Build(engine::SceneObject& parent);
};
