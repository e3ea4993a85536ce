#pragma once

namespace engine {
class Engine;
}

/// The scenes and object templates of the game, by name and resources path.
class SceneCatalog final {
public:
    static constexpr const char* FIRST_SCENE = "Privacy";

    /// Registers every scene builder and template with the engine.
    static void RegisterAll(engine::Engine& engine);
};
