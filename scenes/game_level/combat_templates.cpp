/*
 * Assembles the objects that fight: weapons, the player's projectile and explosion, and a training
 * dummy. One function template builds both weapon kinds, so they share the same child tree and
 * differ only in the weapon and shooting behaviour components. What deals or takes a hit sits on a
 * child object with its own trigger and layer, apart from the component on the root that drives
 * the object. The builders run when a copy is made; registration only links them to their paths.
 */
#include "scenes/game_level/combat_templates.h"

#include <memory>

#include "combat/enemies/movement_behavior.h"
#include "combat/hit/hit_box.h"
#include "combat/hit/hurt_box.h"
#include "combat/projectiles/player_explosion.h"
#include "combat/projectiles/player_projectile.h"
#include "combat/weapons/melee_weapon.h"
#include "combat/weapons/melee_weapon_shooting_behavior.h"
#include "combat/weapons/range_weapon.h"
#include "combat/weapons/ranged_weapon_shooting_behavior.h"
#include "core/framework/game_layers.h"
#include "core/framework/on_trigger_event.h"
#include "core/units/unit.h"
#include "engine/core/scene_object.h"
#include "engine/core/templates.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/animator.h"
#include "engine/render/animator_controller.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "scenes/game_level/template_parts.h"

namespace {

// Radius of the area that hits. The look of the blast is set by its particle speeds and sizes, so
// changing one does not change the other.
constexpr float EXPLOSION_RADIUS = 64.0f;
constexpr float BULLET_RADIUS = 8.0f;
constexpr float DUMMY_RADIUS = 26.0f;

// A steady trail at the muzzle while the weapon is held: index 0 ghostly wisps, index 1 flames.
engine::ParticleSystem& AddMuzzleParticles(engine::SceneObject& muzzle, const char* name, const char* sprite,
                                           engine::Color color) {
    auto& particles = muzzle.CreateChild(name).AddComponent<engine::ParticleSystem>();
    engine::ParticleSettings& settings = particles.Settings();
    settings.looping = true;
    // A fresh weapon shows no trail: the looping system waits until something plays it.
    settings.playOnAwake = false;
    settings.duration = 1.0f;
    // With lives of 0.25 to 0.45 s, 18 particles a second keep about six alive at a time, 18 ×
    // 0.35 = 6.3.
    settings.rateOverTime = 18.0f;
    settings.lifetimeMin = 0.25f;
    settings.lifetimeMax = 0.45f;
    settings.speedMin = 15.0f;
    settings.speedMax = 40.0f;
    settings.sizeMin = 6.0f;
    settings.sizeMax = 11.0f;
    settings.endSizeFactor = 0.3f;
    settings.startColor = color;
    // White with zero alpha fades the particle out without shifting its hue.
    settings.colorOverLifetimeEnd = engine::Color{1.0f, 1.0f, 1.0f, 0.0f};
    settings.sprite = engine::SpriteLibrary::Load(sprite);
    return particles;
}

// Sprite (moved by the strokes) with the muzzle and the hit box riding on it, the range trigger, the attach point.
template <class Weapon, class Behaviour>
void BuildWeapon(engine::SceneObject& root) {
    // `Weapon` must offer the fields assigned below, and its `ShootingBehavior` must accept a
    // `Behaviour`; a pair that does not fit fails to compile.
    auto& weapon = root.AddComponent<Weapon>();
    weapon.ShootingBehavior = root.AddComponent<Behaviour>();
    weapon.Attach = root.CreateChild("Attach").GetTransform();
    engine::SceneObject& sprite = root.CreateChild("Sprite");
    // No sprite path is given: the template fixes only the layer and the outline material, and the
    // weapon keeps the renderer in `weaponSprite`.
    auto& renderer = TemplateParts::Sprite(sprite, {}, "Weapon");
    renderer.SetMaterial(engine::SpriteMaterial::OUTLINE);
    weapon.weaponSprite = renderer;
    engine::SceneObject& muzzle = sprite.CreateChild("Muzzle");
    weapon.Muzzle = muzzle.GetTransform();
    // The order is part of the contract, since the two systems are told apart by index alone.
    weapon.WeaponMuzzleParticles = {
        AddMuzzleParticles(muzzle, "GhostWisps", "shapes/fx_spark", engine::Color{0.6f, 1.0f, 0.85f, 0.9f}),
        AddMuzzleParticles(muzzle, "Flames", "shapes/fx_flame", engine::Color{1.0f, 0.7f, 0.3f, 1.0f}),
    };
    // A child of the sprite, not of the root, so the box follows each stroke. The range trigger
    // below hangs on the root instead and stays put while the sprite moves.
    engine::SceneObject& hitBoxObject = sprite.CreateChild("HitBox");
    hitBoxObject.SetLayer(GameLayers::Layer(GameLayers::PLAYER_PROJECTILES));
    // The weapon holds on to this collider through `HitBoxCollider`, so the 10 × 10 size is
    // reachable from there after the build.
    auto& box = hitBoxObject.AddComponent<engine::BoxCollider2D>(engine::Vector2{10.0f, 10.0f});
    box.SetTrigger(true);
    weapon.HitBoxCollider = box;
    weapon.Hitbox = hitBoxObject.AddComponent<HitBox>();
    engine::SceneObject& range = root.CreateChild("Range");
    weapon.RangeCollider = TemplateParts::Trigger(range, 1.0f, GameLayers::PLAYER_WEAPON);
    weapon.OnRangeTrigger = range.AddComponent<OnTriggerEvent>();
}

// The sprite and the flight component share the root, and the hit box is a child that travels with
// them, on the same layer as a weapon's hit box.
void BuildProjectile(engine::SceneObject& root) {
    TemplateParts::Sprite(root, "Sprites/Weapons/Bullet_InGame", "Projectile");
    root.AddComponent<PlayerProjectile>();
    engine::SceneObject& hitBox = root.CreateChild("HitBox");
    TemplateParts::Trigger(hitBox, BULLET_RADIUS, GameLayers::PLAYER_PROJECTILES);
    hitBox.AddComponent<HitBox>();
}

void BuildExplosion(engine::SceneObject& root) {
    auto& particles = root.AddComponent<engine::ParticleSystem>();
    engine::ParticleSettings& settings = particles.Settings();
    // The whole burst starts at time 0 and lives at most 0.5 s, so the last particle goes out as
    // the cycle ends. A longer lifetime would outlast it.
    settings.duration = 0.5f;
    settings.lifetimeMin = 0.25f;
    settings.lifetimeMax = 0.5f;
    settings.speedMin = 40.0f;
    settings.speedMax = 160.0f;
    settings.sizeMin = 14.0f;
    settings.sizeMax = 30.0f;
    settings.endSizeFactor = 0.2f;
    settings.colorOverLifetimeEnd = engine::Color{1.0f, 1.0f, 1.0f, 0.0f};
    // Minimum and maximum are equal, so every explosion has exactly 40 particles.
    settings.bursts = {engine::ParticleBurst{0.0f, 40, 40}};
    settings.sprite = engine::SpriteLibrary::Load("Sprites/Weapons/Explosion");
    root.AddComponent<PlayerExplosion>().ExplosionSounds = {"Sounds/Weapons/Explosion1", "Sounds/Weapons/Explosion2"};
    engine::SceneObject& hitBox = root.CreateChild("HitBox");
    TemplateParts::Trigger(hitBox, EXPLOSION_RADIUS, GameLayers::PLAYER_PROJECTILES);
    hitBox.AddComponent<HitBox>();
}

std::shared_ptr<const engine::AnimatorController> DummyAnimations() {
    // Built on the first call and shared by all dummies afterwards. It is const because a change
    // would reach every one of them.
    static const auto controller = [] {
        auto built = std::make_shared<engine::AnimatorController>();
        built->AddState("idle", 1.0f, true);
        built->AddState("Death", 0.3f);
        // The event's time matches the 0.3 length of the state, so it comes at the end of the
        // death animation. The two numbers have to be changed together. Nothing in this controller
        // leads from "idle" to "Death"; that state has to be entered from code.
        built->AddEvent("Death", 0.3f, std::string(Entity::DEATH_FINISHED_EVENT));
        return built;
    }();
    return controller;
}

// A unit that stands where it is placed: a body it cannot be pushed through and a hurt box.
void BuildTargetDummy(engine::SceneObject& root) {
    root.SetLayer(GameLayers::Layer(GameLayers::ENEMY));
    auto& body = root.AddComponent<engine::Rigidbody2D>();
    body.SetFixedRotation(true);
    // This circle is solid, while the hurt box below has a trigger of the same radius. Sharing the
    // constant keeps the area that blocks and the area that can be hit identical.
    root.AddComponent<engine::CircleCollider2D>(DUMMY_RADIUS);
    engine::SceneObject& pivot = root.CreateChild("Body");
    TemplateParts::Sprite(pivot.CreateChild("Sprite"), "shapes/target_dummy", "Unit");
    engine::SceneObject& hurtBox = root.CreateChild("HurtBox");
    TemplateParts::Trigger(hurtBox, DUMMY_RADIUS, GameLayers::ENEMY);
    hurtBox.AddComponent<HurtBox>();
    // The plain base behaviour is used, not a derived one.
    root.CreateChild("Movement").AddComponent<MovementBehavior>();
    auto& animator = root.AddComponent<engine::Animator>();
    animator.SetController(DummyAnimations());
    root.AddComponent<Unit>();
}

}  // namespace

// Each weapon path gets its own instantiation of the builder, which fixes the pairing of weapon
// and shooting behaviour.
void CombatTemplates::Register(engine::TemplateRegistry& templates) {
    templates.Register(RANGED_WEAPON, BuildWeapon<RangeWeapon, RangedWeaponShootingBehavior>);
    templates.Register(MELEE_WEAPON, BuildWeapon<MeleeWeapon, MeleeWeaponShootingBehavior>);
    templates.Register(PLAYER_PROJECTILE, BuildProjectile);
    templates.Register(EXPLOSION, BuildExplosion);
    templates.Register(TARGET_DUMMY, BuildTargetDummy);
}
