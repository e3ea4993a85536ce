/*
 * Builds the placeable structures and registers a builder for each. The two turrets, the garden
 * and the wandering bot share `BuildTurret`, which assembles sprite, muzzle, range trigger,
 * animator and shot report around the component type it is given; the land mine has a shorter
 * build of its own. Both kinds take their animation states from a controller that is made once and
 * shared. The `SHOOT` trigger starts the recoil, the clip raises an event partway through, and the
 * state then falls back to "idle".
 */
#include "scenes/game_level/structure_templates.h"

#include <memory>
#include <string>

#include "combat/hit/hit_box.h"
#include "combat/structures/flame_turret.h"
#include "combat/structures/garden.h"
#include "combat/structures/land_mine.h"
#include "combat/structures/turret.h"
#include "combat/structures/wandering_bot.h"
#include "core/framework/game_layers.h"
#include "core/framework/on_trigger_event.h"
#include "core/units/animation_event.h"
#include "engine/core/scene_object.h"
#include "engine/core/templates.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/animator.h"
#include "engine/render/animator_controller.h"
#include "engine/render/sprite_library.h"
#include "scenes/game_level/template_parts.h"

namespace {

// One string serves as state, clip event, trigger and reported state name, so these stay in step
// when it changes.
constexpr const char* SHOOT = "Shoot";
constexpr float SHOOT_LENGTH = 0.3f;
// The volley leaves a third into the recoil.
constexpr float SHOOT_EVENT_TIME = 0.1f;
constexpr float DEATH_LENGTH = 0.3f;
// Until the effect's range replaces it.
constexpr float DEFAULT_RANGE = 300.0f;
// The barrel's tip, along +x of the turret sprites.
constexpr float MUZZLE_OFFSET = 28.0f;
constexpr float MINE_TRIGGER_RADIUS = 24.0f;
constexpr float SLOW_BOX_RADIUS = 30.0f;

// Built on the first call and then shared by every turret. The controller is handed out as const,
// so no single turret can alter the animation of the others.
std::shared_ptr<const engine::AnimatorController> TurretAnimations() {
    static const auto controller = [] {
        auto built = std::make_shared<engine::AnimatorController>();
        built->AddState("idle", 1.0f, true);
        built->AddState(SHOOT, SHOOT_LENGTH);
        built->AddEvent(SHOOT, SHOOT_EVENT_TIME, SHOOT);
        // No transition leads into this state, so the "Death" name has to be entered directly. Its
        // event sits at the very end of the clip, which lets the whole animation play before the
        // entity hears that it is over.
        built->AddState("Death", DEATH_LENGTH);
        built->AddEvent("Death", DEATH_LENGTH, std::string(Entity::DEATH_FINISHED_EVENT));
        built->AddTrigger(SHOOT);
        built->AddTransition("idle", SHOOT, {engine::AnimatorCondition(SHOOT)});
        // The way back has no condition, so a turret returns to "idle" without a second trigger.
        // "Shoot" can only be entered from "idle".
        built->AddTransition(SHOOT, "idle", {}, 1.0f);
        return built;
    }();
    return controller;
}

// The mine never shoots, so it has only the resting state and the death clip with its closing
// event.
std::shared_ptr<const engine::AnimatorController> MineAnimations() {
    static const auto controller = [] {
        auto built = std::make_shared<engine::AnimatorController>();
        built->AddState("idle", 1.0f, true);
        built->AddState("Death", DEATH_LENGTH);
        built->AddEvent("Death", DEATH_LENGTH, std::string(Entity::DEATH_FINISHED_EVENT));
        return built;
    }();
    return controller;
}

// Puts the trigger on a child, since `TemplateParts::Trigger` changes the layer of the object it
// gets and the root should keep its own.
OnTriggerEvent& AddTriggerRelay(engine::SceneObject& root, const char* name, float radius) {
    engine::SceneObject& object = root.CreateChild(name);
    TemplateParts::Trigger(object, radius, GameLayers::PLAYER_WEAPON);
    return object.AddComponent<OnTriggerEvent>();
}

// Sprite with the muzzle on it, the range trigger, the animator whose "Shoot" end is reported.
template <class T>
T& BuildTurret(engine::SceneObject& root, const char* sprite) {
    engine::SceneObject& body = root.CreateChild("Sprite");
    TemplateParts::Sprite(body, sprite, "Unit");
    // A child of the sprite, not of the root: when the sprite turns, the muzzle turns with it and
    // stays at the barrel's tip.
    engine::SceneObject& muzzle = body.CreateChild("Muzzle");
    muzzle.GetTransform().SetLocalPosition({MUZZLE_OFFSET, 0.0f});
    AddTriggerRelay(root, "Range", DEFAULT_RANGE);
    root.AddComponent<engine::Animator>().SetController(TurretAnimations());
    auto& report = root.AddComponent<AnimationEvent>();
    report.States = {SHOOT};
    report.ExitStateName = SHOOT;
    // Added last, when the range trigger, the animator and the report are already in place on the
    // object.
    T& turret = root.AddComponent<T>();
    turret.Muzzle = muzzle.GetTransform();
    return turret;
}

void BuildWanderingBot(engine::SceneObject& root) {
    // Moved by its transform every frame: a kinematic body keeps its triggers reporting as it goes.
    root.AddComponent<engine::Rigidbody2D>(engine::RigidbodyType2D::KINEMATIC);
    engine::SceneObject& slowBox = root.CreateChild("SlowBox");
    TemplateParts::Trigger(slowBox, SLOW_BOX_RADIUS, GameLayers::PLAYER_PROJECTILES);
    // This box touches without hurting. It sits on the projectiles' layer, apart from the range
    // trigger that `BuildTurret` adds on the weapons' layer.
    slowBox.AddComponent<HitBox>().Deals_damage = false;
    BuildTurret<WanderingBot>(root, "shapes/structure_wandering_bot").SlowSound = "Sounds/Structures/Slow";
}

void BuildLandMine(engine::SceneObject& root) {
    TemplateParts::Sprite(root.CreateChild("Sprite"), "shapes/structure_landmine", "Pickup");
    AddTriggerRelay(root, "Trigger", MINE_TRIGGER_RADIUS);
    root.AddComponent<engine::Animator>().SetController(MineAnimations());
    auto& mine = root.AddComponent<LandMine>();
    // The pressed look is loaded while the mine is built and kept beside the normal sprite, ready
    // for the switch.
    mine.PressedSprite = engine::SpriteLibrary::Load("shapes/structure_landmine_pressed");
    mine.PressedSounds = {"Sounds/Structures/MinePress"};
}

}  // namespace

void StructureTemplates::Register(engine::TemplateRegistry& templates) {
    // `BuildTurret` also needs a sprite and returns the component, so a lambda fits it to a
    // builder that takes only the root.
    templates.Register(TURRET, [](engine::SceneObject& root) { BuildTurret<Turret>(root, "shapes/structure_turret"); });
    templates.Register(FLAME_TURRET, [](engine::SceneObject& root) {
        BuildTurret<FlameTurret>(root, "shapes/structure_flame_turret");
    });
    templates.Register(GARDEN, [](engine::SceneObject& root) { BuildTurret<Garden>(root, "shapes/structure_garden"); });
    templates.Register(LANDMINE, BuildLandMine);
    templates.Register(WANDERING_BOT, BuildWanderingBot);
}
