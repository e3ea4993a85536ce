#pragma once

namespace engine {
class SceneObject;
}

class UIGameFinish;
class UIMenuPause;

/// The looks of the pause page (with the HUD's pause button) and of the finish page: a dimmed screen, the title
/// across the top and a column of buttons beside the place the stats panel takes. Both start hidden.
class EndPagesView final {
public:
    static UIMenuPause& BuildPause(engine::SceneObject& canvas);
    static UIGameFinish& BuildFinish(engine::SceneObject& canvas);
};
