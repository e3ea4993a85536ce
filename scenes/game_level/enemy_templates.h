#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/core/scene_object.h"
#include "engine/core/templates.h"
#include "scenes/game_level/enemy_description.h"

namespace engine {
class AnimatorController;
}

/// The plain enemies, the neutral tree and the enemy projectiles, and the one builder every enemy template is
/// made with: a solid body on the enemy layer, a mirrored "Body" pivot holding the "Sprite" (which shows the hit
/// flash and a boost's outline), the hurt box, the contact hit box, the behaviours under "Behaviours", and an
/// animator with "idle" (a walking bob), "Shoot", "Shoot_Long" and "Death".
class EnemyTemplates final {
public:
    static constexpr const char* CHASER = "Prefabs/Enemies/Chaser";
    static constexpr const char* RUNNER = "Prefabs/Enemies/Runner";
    static constexpr const char* BRUTE = "Prefabs/Enemies/Brute";
    static constexpr const char* SPITTER = "Prefabs/Enemies/Spitter";
    static constexpr const char* CHARGER = "Prefabs/Enemies/Charger";
    static constexpr const char* HATCHLING = "Prefabs/Enemies/Hatchling";
    static constexpr const char* SLASHER = "Prefabs/Enemies/Slasher";
    static constexpr const char* TREE = "Prefabs/Neutrals/Tree";
    static constexpr const char* ENEMY_PROJECTILE = "Prefabs/Projectiles/EnemyProjectile";
    static constexpr const char* ENEMY_SPIT = "Prefabs/Projectiles/EnemySpit";
    /// For rotating arms (`Pivot`); not pooled.
    static constexpr const char* ENEMY_PROJECTILE_ROTATING = "Prefabs/Projectiles/EnemyProjectileRotating";

    /// The wind-up lengths, in seconds at animator speed 1; the clip's `StartShoot` and `Shoot` fall near the end.
    static constexpr float SHOOT_LENGTH = 0.6f;
    static constexpr float SHOOT_LONG_LENGTH = 1.0f;

    static void Register(engine::TemplateRegistry& templates);

    /// Registers at `path` an enemy built by `Build`.
    template <class Controller>
    static void RegisterEnemy(engine::TemplateRegistry& templates, std::string path,
                              EnemyDescription<Controller> description) {
        templates.Register(std::move(path), [description = std::move(description)](engine::SceneObject& root) {
            Build(root, description);
        });
    }

    /// Builds the common enemy object on `root` with a controller of class `Controller`, then the description's
    /// last touch.
    template <class Controller>
    static Controller& Build(engine::SceneObject& root, const EnemyDescription<Controller>& description) {
        BuildBody(root, description);
        auto& controller = root.AddComponent<Controller>();
        if (description.configure) description.configure(root, controller);
        return controller;
    }

    /// The enemies' animator controller, with "Shoot" or "Shoot_Long" as what the trigger "Shoot" leads to.
    static std::shared_ptr<const engine::AnimatorController> Animations(bool longWindUp);

private:
    static void BuildBody(engine::SceneObject& root, const EnemyBody& body);
};
