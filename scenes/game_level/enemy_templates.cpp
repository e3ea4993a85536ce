/*
 * Registers the builders of the plain enemies, the tree and the enemy projectiles, and holds the
 * body that enemy templates share. A description says what differs; BuildBody turns it into
 * colliders, hit boxes, behaviours and an animator, after which Build in the header adds the
 * controller. Attacks run through the animator: the Shoot trigger leaves idle for a wind-up state,
 * whose clip events mark the end of the wind-up and the strike, and an exit report follows when
 * the state is left. The animator controllers are shared, while the event handlers belong to a
 * single enemy.
 */
#include "scenes/game_level/enemy_templates.h"

#include <string_view>

#include "combat/enemies/charging_attack_behavior.h"
#include "combat/enemies/monster_controller.h"
#include "combat/enemies/neutral.h"
#include "combat/enemies/shooting_attack_behavior.h"
#include "combat/enemies/stay_in_range_from_player_movement_behavior.h"
#include "combat/hit/hit_box.h"
#include "combat/hit/hurt_box.h"
#include "combat/projectiles/enemy_projectile.h"
#include "combat/projectiles/enemy_projectile_rotating.h"
#include "core/framework/game_layers.h"
#include "core/units/animation_event.h"
#include "core/units/entity.h"
#include "engine/core/transform.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/animator.h"
#include "engine/render/animator_controller.h"
#include "scenes/game_level/behaviour_parts.h"
#include "scenes/game_level/template_parts.h"

namespace {

constexpr const char* UNIT_SORTING_LAYER = "Unit";
constexpr const char* PROJECTILE_SORTING_LAYER = "Projectile";
constexpr const char* BOB_UP_EVENT = "BobUp";
constexpr const char* BOB_DOWN_EVENT = "BobDown";
// One step of the walk: the sprite lifts for the first half of the idle clip.
constexpr float STEP_LENGTH = 0.5f;
constexpr float BOB_HEIGHT = 3.0f;
constexpr float DEATH_LENGTH = 0.4f;
// Share of the clip at which the wind-up ends (`StartShoot`) and the strike lands (`Shoot`).
constexpr float START_SHOOT_AT = 0.7f;
constexpr float SHOOT_AT = 0.85f;
// The contact box sits inside the body, so only a real touch hurts.
constexpr float CONTACT_SHARE = 0.9f;
constexpr float ENEMY_BULLET_RADIUS = 8.0f;
constexpr float SPIT_RADIUS = 9.0f;
constexpr float THORN_RADIUS = 8.0f;

// Adds one attack state with its two events placed by share of the length, so both wind-ups keep
// the same rhythm. The short one of 0.6 s raises StartShoot at 0.42 s and Shoot at 0.51 s; the
// long one of 1 s raises them at 0.7 s and 0.85 s. StartShoot has to come before Shoot, so
// START_SHOOT_AT must stay below SHOOT_AT. The return to idle lists no trigger.
void AddWindUp(engine::AnimatorController& controller, const char* state, float length) {
    controller.AddState(state, length);
    controller.AddEvent(state, length * START_SHOOT_AT, std::string(MonsterController::START_SHOOT_EVENT));
    controller.AddEvent(state, length * SHOOT_AT, std::string(MonsterController::SHOOT_EVENT));
    controller.AddTransition(state, "idle", {}, 1.0f);
}

// Both wind-up states are added whatever the flag says; it decides just which of them the trigger
// reaches from idle. Code that refers to either state by name thus finds it in both controllers.
std::shared_ptr<const engine::AnimatorController> MakeAnimations(bool longWindUp) {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddState("idle", STEP_LENGTH, true);
    controller->AddEvent("idle", 0.0f, BOB_UP_EVENT);
    // Half of the 0.5 s step: the sprite is up from 0 to 0.25 s and down for the rest of the loop.
    controller->AddEvent("idle", STEP_LENGTH * 0.5f, BOB_DOWN_EVENT);
    AddWindUp(*controller, AttackBehavior::SHOOT_STATE, EnemyTemplates::SHOOT_LENGTH);
    AddWindUp(*controller, AttackBehavior::SHOOT_LONG_STATE, EnemyTemplates::SHOOT_LONG_LENGTH);
    controller->AddState("Death", DEATH_LENGTH);
    // Raised at the very end of the clip, so whoever waits for the death to finish lets all 0.4 s
    // play. No transition here leads into or out of Death, so the Shoot trigger cannot reach it.
    controller->AddEvent("Death", DEATH_LENGTH, std::string(Entity::DEATH_FINISHED_EVENT));
    controller->AddTrigger(AttackBehavior::SHOOT_TRIGGER);
    controller->AddTransition("idle", longWindUp ? AttackBehavior::SHOOT_LONG_STATE : AttackBehavior::SHOOT_STATE,
                              {{AttackBehavior::SHOOT_TRIGGER}});
    return controller;
}

// The sprite lifts at each step while the body moves and rests while it stands.
void AddWalkingBob(engine::Animator& animator, engine::Transform& sprite, engine::Rigidbody2D& body) {
    // The handlers keep references instead of raw pointers and look both objects up at each event;
    // if either is gone, the event does nothing.
    engine::Ref<engine::Transform> spriteRef(sprite);
    engine::Ref<engine::Rigidbody2D> bodyRef(body);
    auto bob = [spriteRef, bodyRef](float lift) {
        engine::Transform* target = spriteRef.Get();
        const engine::Rigidbody2D* moving = bodyRef.Get();
        if (!target || !moving) return;
        const bool walks = moving->Velocity() != engine::Vector2::Zero();
        // Writes the whole local position, so any offset given to the sprite itself would be lost
        // at the next event; offsets belong on its parent. A body at rest gets 0 even on BobUp,
        // and one that stops in mid-step is set down by the BobDown that follows.
        target->SetLocalPosition({0.0f, walks ? lift : 0.0f});
    };
    animator.AddEventHandler(BOB_UP_EVENT, [bob] { bob(BOB_HEIGHT); });
    animator.AddEventHandler(BOB_DOWN_EVENT, [bob] { bob(0.0f); });
}

// Each attack state tells the enemy when it is left, so the attack can draw its next cooldown.
void AddExitReport(engine::SceneObject& root, const char* state) {
    // Called once per attack state, so a root carries two of these components, each watching a
    // single state.
    auto& report = root.AddComponent<AnimationEvent>();
    report.States = {state};
    report.ExitStateName = state;
}

// Kind is the projectile component and sits on the root with the sprite, while the hit box is a
// child with its own trigger. Root and trigger are both given the enemy projectile layer.
template <class Kind>
void BuildProjectile(engine::SceneObject& root, std::string_view sprite, float radius) {
    root.SetLayer(GameLayers::Layer(GameLayers::ENEMY_PROJECTILES));
    TemplateParts::Sprite(root, sprite, PROJECTILE_SORTING_LAYER);
    root.AddComponent<Kind>();
    engine::SceneObject& hitBox = root.CreateChild("HitBox");
    TemplateParts::Trigger(hitBox, radius, GameLayers::ENEMY_PROJECTILES);
    hitBox.AddComponent<HitBox>();
}

EnemyDescription<MonsterController> Spitter() {
    EnemyDescription<MonsterController> description = Walker<MonsterController>("monster_spitter", 24.0f);
    description.movement = [](engine::SceneObject& behaviours) {
        auto& keepAway = behaviours.AddComponent<StayInRangeFromPlayerMovementBehavior>();
        // Even with the whole randomization of 80 added, the distance kept is 400, well within the
        // attack's MaxRange of 520. Raising the distance past that range would leave the spitter
        // standing where it cannot shoot.
        keepAway.TargetRange = 320;
        keepAway.TargetRangeRandomization = 80;
    };
    description.attack = [](engine::SceneObject& behaviours) {
        auto& spit = behaviours.AddComponent<ShootingAttackBehavior>();
        // A template path, which Register below has to keep registered for the shot to be found.
        spit.ProjectileScene = EnemyTemplates::ENEMY_SPIT;
        spit.ProjectileSpeed = 420;
        spit.CoolDown = 120.0f;
        spit.MaxCDRandomization = 30;
        spit.DamageInCreaseEachWave = 0.6f;
        spit.MaxRange = 520;
    };
    return description;
}

EnemyDescription<MonsterController> Charger() {
    EnemyDescription<MonsterController> description = Walker<MonsterController>("monster_charger", 26.0f);
    // Must go with the charge: it makes the trigger lead to the 1 s wind-up instead of the 0.6 s
    // one. The movement stays as Walker set it, since only the attack is replaced.
    description.longWindUp = true;
    description.attack = [](engine::SceneObject& behaviours) {
        auto& charge = behaviours.AddComponent<ChargingAttackBehavior>();
        charge.CoolDown = 150.0f;
        charge.MaxCdRandomization = 30;
        charge.MaxRange = 380;
        // Duration times speed is 0.6 * 550 = 330, a little under the MaxRange of 380. Change the
        // three together.
        charge.ChargeDuration = 0.6f;
        charge.ChargeSpeed = 550.0f;
    };
    return description;
}

// Starts from an empty description instead of Walker, so movement and attack stay unset and
// BuildBody skips them. The tree still gets the solid body, the hurt box and the animator.
EnemyDescription<Neutral> Tree() {
    EnemyDescription<Neutral> description;
    description.sprite = "neutral_tree";
    description.bodyRadius = 30.0f;
    description.contactDamage = false;
    return description;
}

}  // namespace

// The descriptions are temporaries: RegisterEnemy moves each one into its builder, so the builders
// hold nothing that ends with this call.
void EnemyTemplates::Register(engine::TemplateRegistry& templates) {
    RegisterEnemy(templates, CHASER, Walker<MonsterController>("monster_chaser", 22.0f));
    RegisterEnemy(templates, RUNNER, Walker<MonsterController>("monster_runner", 20.0f));
    RegisterEnemy(templates, BRUTE, Walker<MonsterController>("monster_brute", 38.0f));
    RegisterEnemy(templates, SPITTER, Spitter());
    RegisterEnemy(templates, CHARGER, Charger());
    RegisterEnemy(templates, HATCHLING, Walker<MonsterController>("monster_hatchling", 15.0f));
    RegisterEnemy(templates, SLASHER, Walker<MonsterController>("monster_slasher", 24.0f));
    RegisterEnemy(templates, TREE, Tree());
    templates.Register(ENEMY_PROJECTILE, [](engine::SceneObject& root) {
        BuildProjectile<EnemyProjectile>(root, "shapes/enemy_bullet", ENEMY_BULLET_RADIUS);
    });
    templates.Register(ENEMY_SPIT, [](engine::SceneObject& root) {
        BuildProjectile<EnemyProjectile>(root, "shapes/projectile_spit", SPIT_RADIUS);
    });
    templates.Register(ENEMY_PROJECTILE_ROTATING, [](engine::SceneObject& root) {
        BuildProjectile<EnemyProjectileRotating>(root, "shapes/projectile_thorn", THORN_RADIUS);
    });
}

// Both controllers are made on the first call and then shared by all enemies. They are const for
// that reason: a change meant for one enemy would show on the others.
std::shared_ptr<const engine::AnimatorController> EnemyTemplates::Animations(bool longWindUp) {
    static const std::shared_ptr<const engine::AnimatorController> shortWindUp = MakeAnimations(false);
    static const std::shared_ptr<const engine::AnimatorController> longOne = MakeAnimations(true);
    return longWindUp ? longOne : shortWindUp;
}

// Runs before Build adds the controller, so the controller and the description's last touch find
// the children and the animator in place.
void EnemyTemplates::BuildBody(engine::SceneObject& root, const EnemyBody& body) {
    root.SetLayer(GameLayers::Layer(GameLayers::ENEMY));
    auto& rigidbody = root.AddComponent<engine::Rigidbody2D>(engine::RigidbodyType2D::DYNAMIC);
    // Collisions push the body but never turn it, which keeps the sprite upright.
    rigidbody.SetFixedRotation(true);
    // The first collider: the one death switches off.
    root.AddComponent<engine::CircleCollider2D>(body.bodyRadius);
    // Two levels on purpose: the bob overwrites the sprite's local position, while the pivot above
    // it is free to be mirrored.
    engine::SceneObject& sprite = root.CreateChild("Body").CreateChild("Sprite");
    TemplateParts::Sprite(sprite, "shapes/" + body.sprite, UNIT_SORTING_LAYER);
    engine::SceneObject& hurtBox = root.CreateChild("HurtBox");
    TemplateParts::Trigger(hurtBox, body.bodyRadius, GameLayers::ENEMY);
    hurtBox.AddComponent<HurtBox>();
    if (body.contactDamage) {
        // For a body radius of 20 the contact radius is 18.
        engine::SceneObject& contact = root.CreateChild("ContactHitBox");
        // Enemy shots reach players and bots: so does the enemy's touch.
        TemplateParts::Trigger(contact, body.bodyRadius * CONTACT_SHARE, GameLayers::ENEMY_PROJECTILES);
        contact.AddComponent<HitBox>();
    }
    engine::SceneObject& behaviours = root.CreateChild("Behaviours");
    // An unset part is an empty std::function, and calling one throws, hence the tests.
    if (body.movement) body.movement(behaviours);
    if (body.attack) body.attack(behaviours);
    auto& animator = root.AddComponent<engine::Animator>();
    animator.SetController(Animations(body.longWindUp));
    AddWalkingBob(animator, sprite.GetTransform(), rigidbody);
    AddExitReport(root, AttackBehavior::SHOOT_STATE);
    AddExitReport(root, AttackBehavior::SHOOT_LONG_STATE);
}
