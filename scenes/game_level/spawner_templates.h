#pragma once

namespace engine {
class TemplateRegistry;
}

class EntitySpawnerManager;

/// The spawner's authored object: the birth marker that flickers where an entity is about to appear.
class SpawnerTemplates final {
public:
    static constexpr const char* BIRTH_MARKER = "Prefabs/Spawner/EntityBirth";
    static constexpr const char* BIRTH_MARKER_SPRITE = "shapes/birth_marker";
    static constexpr const char* BIRTH_BEGIN_SOUND = "Sounds/Spawner/BirthBegin";
    static constexpr const char* BIRTH_END_SOUND = "Sounds/Spawner/BirthEnd";
    /// Units whose colliders reach this far into a marker block it.
    static constexpr float BIRTH_MARKER_RADIUS = 24.0f;

    static void Register(engine::TemplateRegistry& templates);
    /// Points the spawner's template field at the marker registered here.
    static void Configure(EntitySpawnerManager& spawner);
};
