#pragma once

namespace engine {
class Scene;
}

class MainService;

/// The run's screen: the damage vignette, the tint over the arena, the health bar with its text, the level and its
/// experience bar, the materials and banked-materials counters, the wave texts, the Live level slider, the
/// floating movement stick, which the keyboard drives too, and the aim stick of the runs that aim by hand. The
/// sticks go to the run service; the aim stick is the app state's too.
class RunHud final {
public:
    static void Build(engine::Scene& scene, MainService& service);
};
