/*
 * Builds the player templates: one driven by input, one by AI, and a bare sprite for appearances.
 * Register makes a single animator controller, and the captured pointer keeps it alive and shared
 * by the players built from either template. Build and BuildAIPlayer add their own controller
 * component first and pass it to BuildBody, which adds the physics, hurt box, weapon holder,
 * pickup areas, life bar and smoke and links the parts the controller needs. What they look up
 * afterwards, the animator or the life bar, exists only once BuildBody has returned.
 */
#include "scenes/game_level/player_template.h"

#include <string>
#include <utility>

#include "combat/enemies/movement_behavior.h"
#include "combat/hit/hurt_box.h"
#include "core/framework/game_layers.h"
#include "core/framework/on_trigger_event.h"
#include "core/players/ai_player_controller.h"
#include "core/players/first_player_controller.h"
#include "core/players/player_input.h"
#include "core/players/player_references.h"
#include "engine/core/templates.h"
#include "engine/core/transform.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/animator.h"
#include "engine/render/animator_controller.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "scenes/game_level/combat_templates.h"
#include "scenes/game_level/template_parts.h"
#include "ui/hud/ui_progress_bar.h"

namespace {

constexpr const char* BODY_SPRITE = "shapes/player";
constexpr const char* UNIT_LAYER = "Unit";
constexpr float HURT_BOX_RADIUS = 22.0f;
constexpr float WALK_CLIP = 0.5f;
constexpr float DEATH_CLIP = 0.6f;
// The life bar hangs this far below the body's centre, this big on the reference screen.
constexpr engine::Vector2 LIFE_BAR_OFFSET{0.0f, -36.0f};
constexpr engine::Vector2 LIFE_BAR_SIZE{48.0f, 6.0f};
constexpr engine::Color SMOKE_COLOR{0.85f, 0.8f, 0.72f, 0.7f};

// The sprite hangs from a pivot of its own, so turning or scaling the pivot leaves the root's
// collider and its other children alone.
engine::SpriteRenderer& BuildBodySprite(engine::SceneObject& root) {
    engine::SceneObject& pivot = root.CreateChild("BodyPivot");
    return TemplateParts::Sprite(pivot.CreateChild("Body"), BODY_SPRITE, UNIT_LAYER);
}

// The attract and pickup areas both come from here and differ in name and radius alone. The
// returned event component sits on the same object as the trigger.
OnTriggerEvent& BuildArea(engine::SceneObject& root, std::string name, float radius) {
    engine::SceneObject& area = root.CreateChild(std::move(name));
    TemplateParts::Trigger(area, radius, GameLayers::PICKUP_AREA);
    return area.AddComponent<OnTriggerEvent>();
}

engine::ParticleSystem& BuildRunSmoke(engine::SceneObject& root) {
    engine::SceneObject& object = root.CreateChild("RunSmoke");
    object.GetTransform().SetLocalPosition({0.0f, -18.0f});
    auto& smoke = object.AddComponent<engine::ParticleSystem>();
    engine::ParticleSettings& settings = smoke.Settings();
    settings.looping = true;
    // Nothing is emitted until the system is played from code. At 12 a second and at most 0.5
    // seconds of life, about 6 puffs are alive at once.
    settings.playOnAwake = false;
    settings.rateOverTime = 12.0f;
    settings.lifetimeMin = 0.3f;
    settings.lifetimeMax = 0.5f;
    settings.speedMin = 10.0f;
    settings.speedMax = 30.0f;
    settings.sizeMin = 6.0f;
    settings.sizeMax = 10.0f;
    settings.endSizeFactor = 0.3f;
    settings.startColor = SMOKE_COLOR;
    // The same colour with alpha 0, so a puff fades from 0.7 to nothing without changing hue.
    settings.colorOverLifetimeEnd = SMOKE_COLOR.WithAlpha(0.0f);
    settings.radius = 6.0f;
    return smoke;
}

}  // namespace

void PlayerTemplate::Register(engine::TemplateRegistry& templates) {
    std::shared_ptr<const engine::AnimatorController> controller = MakeAnimatorController();
    templates.Register(PATH, [controller](engine::SceneObject& root) { Build(root, controller); });
    templates.Register(AI_PATH, [controller](engine::SceneObject& root) { BuildAIPlayer(root, controller); });
    templates.Register(APPEARANCE_PATH, [](engine::SceneObject& root) { TemplateParts::Sprite(root, {}, UNIT_LAYER); });
}

std::shared_ptr<const engine::AnimatorController> PlayerTemplate::MakeAnimatorController() {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddState("idle", 1.0f, true);
    controller->AddState("Walk", WALK_CLIP, true);
    // Falls 0.25 seconds into the 0.5 second loop, so a walking player raises it twice a second.
    controller->AddEvent("Walk", WALK_CLIP * 0.5f, "PlayStepSound");
    controller->AddState("Death", DEATH_CLIP, false);
    // Set at 0.6, the clip's very end, so the death is reported as finished after the animation
    // has played. No transition leads to Death, so that state has to be started directly.
    controller->AddEvent("Death", DEATH_CLIP, std::string(Entity::DEATH_FINISHED_EVENT));
    // The parameter shares its name with the state; the two transitions below make the state
    // follow it in both directions.
    controller->AddBool("Walk");
    controller->AddTransition("idle", "Walk", {{"Walk", true}});
    controller->AddTransition("Walk", "idle", {{"Walk", false}});
    return controller;
}

void PlayerTemplate::Build(engine::SceneObject& root, std::shared_ptr<const engine::AnimatorController> controller) {
    root.SetName("Player");
    auto& references = root.AddComponent<PlayerReferences>();
    auto& player = root.AddComponent<FirstPlayerController>();
    BuildBody(root, player, std::move(controller), GameLayers::PLAYER);
    root.CreateChild("PlayerInput").AddComponent<PlayerInput>();
    references.FirstPlayer = player;
    // BuildBody adds the animator, so this lookup would find none before that call.
    references.Animator = player.GetSceneObject().GetComponent<engine::Animator>();
    references.CameraFollow = root.GetTransform();
    player.PlayerReferences = references;
}

void PlayerTemplate::BuildAIPlayer(engine::SceneObject& root,
                                   std::shared_ptr<const engine::AnimatorController> controller) {
    root.SetName("AIPlayer");
    auto& bot = root.AddComponent<AIPlayerController>();
    BuildBody(root, bot, std::move(controller), GameLayers::AI_PLAYER);
    root.CreateChild("Movement").AddComponent<MovementBehavior>();
    // Has to follow BuildBody, whose LifeBar call makes the bar; the search goes by the canvas
    // name from TemplateParts.
    bot.LifeBarObject = root.FindChild(TemplateParts::LIFE_BAR_CANVAS);
}

void PlayerTemplate::BuildBody(engine::SceneObject& root, PlayerController& player,
                               std::shared_ptr<const engine::AnimatorController> controller, const char* layer) {
    root.SetLayer(GameLayers::Layer(layer));
    auto& body = root.AddComponent<engine::Rigidbody2D>(engine::RigidbodyType2D::DYNAMIC);
    body.SetFixedRotation(true);
    // The first collider of the player: the one its death switches off.
    root.AddComponent<engine::CircleCollider2D>(BODY_RADIUS);
    root.AddComponent<engine::Animator>().SetController(std::move(controller));

    engine::SpriteRenderer& bodySprite = BuildBodySprite(root);
    engine::SceneObject& hurtBox = root.CreateChild("HurtBox");
    // The hurt box takes the same layer as the body, so hits can tell PLAYER from AI_PLAYER by it.
    TemplateParts::Trigger(hurtBox, HURT_BOX_RADIUS, layer);
    hurtBox.AddComponent<HurtBox>();
    engine::SceneObject& weapons = root.CreateChild("WeaponContainer");

    player.MeleeWeapon = CombatTemplates::MELEE_WEAPON;
    player.RangedWeapon = CombatTemplates::RANGED_WEAPON;
    player.WeaponContainer = weapons.GetTransform();
    player.ItemAttractArea = BuildArea(root, "ItemAttractArea", ATTRACT_RADIUS);
    player.ItemPickupArea = BuildArea(root, "ItemPickupArea", PICKUP_RADIUS);
    player.AppearanceTemplate = APPEARANCE_PATH;
    // A character's "Body" look is the whole body: it takes the body's own renderer.
    player.AppearanceRenderers["Body"] = bodySprite;
    UIProgressBar& lifeBar = TemplateParts::LifeBar(root, LIFE_BAR_OFFSET, LIFE_BAR_SIZE);
    // The bar is driven through the player's events, with the initial setup and later changes
    // arriving separately.
    player.OnLifeBarUpdate.Add(lifeBar, &UIProgressBar::UpdateValue);
    player.OnLifeBarInit.Add(lifeBar, &UIProgressBar::Init);
    player.RunSmoke = BuildRunSmoke(root);
    player.HpRegenSounds = {"Sounds/Player/HpRegen"};
    player.StepSounds = {"Sounds/Player/Step"};
    player.AlienSounds = {"Sounds/Player/AlienEyes"};
}
