#pragma once

#include <memory>

namespace engine {
class AnimatorController;
class SceneObject;
class TemplateRegistry;
}  // namespace engine

class PlayerController;

/// The players' templates, built alike around their controller (body, hurt box, weapon container, pickup areas,
/// life bar, walk smoke and animator): the local player with its joystick input, the bot with its movement
/// behaviour; and the template of one look slot.
class PlayerTemplate final {
public:
    static constexpr const char* PATH = "Prefabs/Players/LocalPlayer";
    static constexpr const char* AI_PATH = "Prefabs/Players/AIPlayer";
    static constexpr const char* APPEARANCE_PATH = "Prefabs/PlayerAppearance";
    static constexpr float BODY_RADIUS = 20.0f;
    static constexpr float ATTRACT_RADIUS = 150.0f;
    static constexpr float PICKUP_RADIUS = 30.0f;

    /// Registers the three templates with the engine.
    static void Register(engine::TemplateRegistry& templates);
    /// The states "idle", "Walk" and "Death" with the bool "Walk"; the walk clip plays the steps and the death
    /// clip's end hands the player to its death report.
    static std::shared_ptr<const engine::AnimatorController> MakeAnimatorController();
    /// The local player: a `FirstPlayerController` with its references and joystick input.
    static void Build(engine::SceneObject& root, std::shared_ptr<const engine::AnimatorController> controller);
    /// A bot: an `AIPlayerController` walked by the base movement behaviour, which stands.
    static void BuildAIPlayer(engine::SceneObject& root, std::shared_ptr<const engine::AnimatorController> controller);

private:
    /// What both players are made of, on `layer` (the body and its hurt box), wired into `player`.
    static void BuildBody(engine::SceneObject& root, PlayerController& player,
                          std::shared_ptr<const engine::AnimatorController> controller, const char* layer);
};
