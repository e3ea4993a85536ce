#pragma once

namespace engine {
class Scene;
class SceneObject;
class TemplateRegistry;
}  // namespace engine

class AudioManager;

/// The run's sound: the effect manager's clips and sources, the interface's click sounds and where the arena is
/// heard from.
class AudioSetup final {
public:
    /// The pooled effect source: positional, at full volume.
    static constexpr const char* SOUND_SOURCE_TEMPLATE = "Prefabs/Audio/SoundSource";

    static void RegisterTemplates(engine::TemplateRegistry& templates);
    /// Gives `manager` its clip lists, its source template and a source of its own.
    static void Dress(AudioManager& manager);
    /// The scene's `UISFX`, and the listener on `camera`, which follows the player.
    static void BuildHearing(engine::Scene& scene, engine::SceneObject& camera);
};
