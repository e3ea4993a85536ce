#pragma once

#include "engine/core/vector2.h"

namespace engine {
class SceneObject;
}

namespace engine::ui {

class RectTransform;

/// The UI's layout pass over a subtree: content size fitters first, innermost first, then layout groups from the
/// top down, each placing its children before they place theirs. Inactive objects and disabled components are
/// skipped. `UISystem` runs it on every root canvas each frame after the routines and tweens and before drawing.
class LayoutRebuilder final {
public:
    static void Rebuild(SceneObject& root);
    /// What `rect` would like to be: its layout group's preferred size, else its text's, else its current size.
    static Vector2 PreferredSize(RectTransform& rect);
};

}  // namespace engine::ui
