#pragma once

namespace engine {
class Scene;
}

/// The main menu scene "Menu": the title, the play-mode buttons and the matching text, the row of other buttons,
/// today's ad progress, and the settings, feedback and ranking panels, closed.
class MenuScene final {
public:
    static constexpr const char* NAME = "Menu";

    static void Build(engine::Scene& scene);
};
