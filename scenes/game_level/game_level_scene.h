#pragma once

namespace engine {
class Engine;
class Scene;
}  // namespace engine

/// The run scene "GameLevel": the arena map, its camera and dispatcher, laid out from `data/scenes/GameLevel.json`.
class GameLevelScene final {
public:
    static constexpr const char* NAME = "GameLevel";
    static constexpr const char* ORNAMENT_TEMPLATE = "Prefabs/Map/Ornament";

    /// Registers the scene and the templates it uses.
    static void Register(engine::Engine& engine);
    static void Build(engine::Scene& scene);
};
