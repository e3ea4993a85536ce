#pragma once

namespace engine {
class SceneObject;
}

class UIEliteContainer;

/// The shop's strip of coming special waves: the announcement in outlined text over four items (an icon and a
/// wave number each). The page that holds it places it.
class EliteContainerView final {
public:
    static constexpr int ITEM_COUNT = 4;

    /// Builds the container under `parent`, centred on it, with the elite and horde icons of the content.
    static UIEliteContainer& Build(engine::SceneObject& parent);
};
