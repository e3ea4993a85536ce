#pragma once

#include <memory>

namespace engine {
class AnimatorController;
class SceneObject;
class TemplateRegistry;
}  // namespace engine

/// The local player's template: body, hurt box, joystick input, weapon container, pickup areas, life bar, walk
/// smoke and animator around a `FirstPlayerController`, and the template of one look slot.
class PlayerTemplate final {
public:
    static constexpr const char* PATH = "Prefabs/Players/LocalPlayer";
    static constexpr const char* APPEARANCE_PATH = "Prefabs/PlayerAppearance";
    static constexpr float BODY_RADIUS = 20.0f;
    static constexpr float ATTRACT_RADIUS = 150.0f;
    static constexpr float PICKUP_RADIUS = 30.0f;

    /// Registers both templates with the engine.
    static void Register(engine::TemplateRegistry& templates);
    /// The states "idle", "Walk" and "Death" with the bool "Walk"; the walk clip plays the steps and the death
    /// clip's end hands the player to its death report.
    static std::shared_ptr<const engine::AnimatorController> MakeAnimatorController();
    static void Build(engine::SceneObject& root, std::shared_ptr<const engine::AnimatorController> controller);
};
