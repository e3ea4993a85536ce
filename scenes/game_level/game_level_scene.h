#pragma once

namespace engine {
class Engine;
class Scene;
class TemplateRegistry;
}  // namespace engine

/// The run scene "GameLevel": the arena map laid out from `data/scenes/GameLevel.json`, its camera and dispatcher,
/// the run's managers, the local player and the run's screen.
class GameLevelScene final {
public:
    static constexpr const char* NAME = "GameLevel";
    static constexpr const char* ORNAMENT_TEMPLATE = "Prefabs/Map/Ornament";

    /// Registers the scene and the templates it uses.
    static void Register(engine::Engine& engine);
    /// Registers the templates of the run: its map, effects, combat objects and players.
    static void RegisterTemplates(engine::TemplateRegistry& templates);
    static void Build(engine::Scene& scene);
};
