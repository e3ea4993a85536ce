#pragma once

namespace engine {
class Scene;
}

/// The pages between and after the waves, on a canvas over the HUD; the run model reaches them through its
/// ports, which this installs.
class RunPages final {
public:
    /// Drawn over the HUD.
    static constexpr int SORTING_ORDER = 10;

    static void Build(engine::Scene& scene);
};
