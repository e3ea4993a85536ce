#pragma once

namespace engine {
class Scene;
}

class MainService;

/// The run's screen: the damage vignette, the health bar with its text, and the floating movement stick, which
/// the keyboard drives too. The sticks go to the run service.
class RunHud final {
public:
    static void Build(engine::Scene& scene, MainService& service);
};
