#pragma once

namespace engine {
class Engine;
class TemplateRegistry;
}  // namespace engine

/// The scenes and object templates of the game, by name and resources path.
class SceneCatalog final {
public:
    static constexpr const char* FIRST_SCENE = "Privacy";

    /// Registers every scene builder and template with the engine.
    static void RegisterAll(engine::Engine& engine);
    /// Registers every template of the game: the registry the content's template paths must resolve in.
    static void RegisterTemplates(engine::TemplateRegistry& templates);
};
