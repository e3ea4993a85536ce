/*
 * Builds the short-lived combat effects: particle bursts, the fire on a burning unit and the star
 * flashed on a hit. The bursts share one builder and differ only in a table of constants, so a new
 * one needs a look, a path and a registration. None of the particle systems plays by itself; a
 * copy stays idle until it is started from outside. The hit star uses an animator instead, whose
 * events set and clear the sprite. `Configure` then gives the pool manager the same paths under
 * which the pooled effects were registered.
 */
#include "scenes/game_level/effect_templates.h"

#include <memory>
#include <string>

#include "combat/burning/burning_particles.h"
#include "combat/particles/effect_pool_manager.h"
#include "combat/particles/particle_event.h"
#include "engine/core/ref.h"
#include "engine/core/templates.h"
#include "engine/core/transform.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/render/animator.h"
#include "engine/render/animator_controller.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "scenes/game_level/template_parts.h"

namespace {

/// How one pooled effect looks: a single burst at the start of a short cycle.
struct BurstLook {
    // The looks below are filled in by position, and most fields are floats, so swapping or
    // inserting a field shifts the values without any error from the compiler.
    const char* sprite;
    engine::Color color;
    /// Multiplies `color` at the end of a particle's life.
    engine::Color fadeTo;
    // Exact number per burst, used as both minimum and maximum.
    int count;
    float speedMin;
    float speedMax;
    float lifetimeMin;
    float lifetimeMax;
    float sizeMin;
    float sizeMax;
    // Share of the starting size left at the end of life: a hit spark of 16 with 0.4 shrinks to
    // 6.4.
    float endSizeFactor;
    /// Degrees around the effect's facing.
    float arc;
    float radius;
    // Slows particles during their life, so they cover less ground than speed times lifetime
    // suggests.
    float damping;
};

// Bursts fire at once; the cycle only has to outlast the first step, and every particle is gone within 0.6 s.
constexpr float BURST_CYCLE = 0.05f;
// As a multiplier, white leaves the colour alone and the zero alpha takes only the opacity away.
constexpr engine::Color FADE_OUT{1.0f, 1.0f, 1.0f, 0.0f};

// The one look with a limited arc: the sparks spray 140 degrees around the facing, so the object's
// rotation matters here, unlike for the full circles below. The end colour is a product: green
// goes from 0.9 to 0.9 × 0.45 = 0.405, which turns yellow into orange-red while it fades.
constexpr BurstLook HIT_LOOK{"shapes/fx_spark",
                             {1.0f, 0.9f, 0.35f, 1.0f},
                             {1.0f, 0.45f, 0.1f, 0.0f},
                             12,
                             220.0f,
                             420.0f,
                             0.25f,
                             0.45f,
                             10.0f,
                             16.0f,
                             0.4f,
                             140.0f,
                             0.0f,
                             2.0f};
// Particles start around a radius of 16 and move slowly, at most 90, which keeps this effect close
// to the unit.
constexpr BurstLook SPEED_REMOVE_LOOK{"shapes/fx_spark",
                                      {0.6f, 0.85f, 1.0f, 1.0f},
                                      {0.4f, 0.6f, 1.0f, 0.0f},
                                      10,
                                      40.0f,
                                      90.0f,
                                      0.35f,
                                      0.5f,
                                      6.0f,
                                      9.0f,
                                      0.2f,
                                      360.0f,
                                      16.0f,
                                      1.5f};
// Its longest life, 0.55 s, is shared with the stats boost and is the longest of all bursts. Going
// beyond 0.6 s would break the limit stated at `BURST_CYCLE`.
constexpr BurstLook HEAL_LOOK{"shapes/fx_plus",
                              {0.55f, 1.0f, 0.65f, 1.0f},
                              FADE_OUT,
                              6,
                              30.0f,
                              70.0f,
                              0.4f,
                              0.55f,
                              10.0f,
                              14.0f,
                              0.6f,
                              360.0f,
                              14.0f,
                              1.0f};
constexpr BurstLook GOLD_PICK_UP_LOOK{"shapes/fx_spark",
                                      {1.0f, 0.85f, 0.25f, 1.0f},
                                      FADE_OUT,
                                      8,
                                      60.0f,
                                      140.0f,
                                      0.25f,
                                      0.4f,
                                      6.0f,
                                      9.0f,
                                      0.2f,
                                      360.0f,
                                      6.0f,
                                      2.0f};
// Few but large marks that keep 0.8 of their size, so the shape stays readable until it fades.
constexpr BurstLook STATS_BOOST_LOOK{"shapes/fx_chevron",
                                     {1.0f, 0.45f, 0.3f, 1.0f},
                                     FADE_OUT,
                                     5,
                                     60.0f,
                                     100.0f,
                                     0.4f,
                                     0.55f,
                                     12.0f,
                                     14.0f,
                                     0.8f,
                                     360.0f,
                                     12.0f,
                                     2.0f};

// The fire: a small burst each short cycle, rising (the object faces up), until the unit stops it.
constexpr float FIRE_CYCLE = 0.25f;
// Three every 0.25 s make 12 a second; with lives of 0.35 to 0.5 s about five flames are alive at
// a time.
constexpr int FIRE_BURST = 3;
// In degrees. Together with the arc of 50 set in the builder, flames leave between 65 and 115
// degrees.
constexpr float FIRE_FACING = 90.0f;
// Reach of the trigger around the burning unit, far wider than the radius of 10 from which the
// flames start.
constexpr float SPREAD_RADIUS = 60.0f;
constexpr engine::Color FIRE_RED{1.0f, 0.4f, 0.12f, 1.0f};
constexpr engine::Color FIRE_BLUE{0.25f, 0.6f, 1.0f, 1.0f};

// How long the star stays visible after a hit.
constexpr float HIT_ANIMATION_LENGTH = 0.25f;

// Copies a look into a new particle system and passes that system to `ParticleEvent`. The look is
// only read during the build, so the constants can be shared by all copies.
void BuildBurst(engine::SceneObject& root, const BurstLook& look) {
    auto& system = root.AddComponent<engine::ParticleSystem>();
    engine::ParticleSettings& settings = system.Settings();
    settings.duration = BURST_CYCLE;
    settings.looping = false;
    // Otherwise a copy would spend its only burst on creation, before it is placed and wanted, as
    // the system does not loop.
    settings.playOnAwake = false;
    settings.lifetimeMin = look.lifetimeMin;
    settings.lifetimeMax = look.lifetimeMax;
    settings.speedMin = look.speedMin;
    settings.speedMax = look.speedMax;
    settings.sizeMin = look.sizeMin;
    settings.sizeMax = look.sizeMax;
    settings.endSizeFactor = look.endSizeFactor;
    settings.startColor = look.color;
    settings.colorOverLifetimeEnd = look.fadeTo;
    settings.damping = look.damping;
    // The burst lies at time 0, so the 0.05 s cycle contains it whatever the lifetime of the look.
    settings.bursts = {{0.0f, look.count, look.count}};
    settings.arc = look.arc;
    settings.radius = look.radius;
    settings.sprite = engine::SpriteLibrary::Load(look.sprite);
    root.AddComponent<ParticleEvent>().ParticleSystem = system;
}

void BuildBurningParticles(engine::SceneObject& root) {
    // Turns the whole object, so anything parented to it later is rotated as well. The circular
    // trigger is unaffected.
    root.GetTransform().SetLocalRotation(FIRE_FACING);
    auto& system = root.AddComponent<engine::ParticleSystem>();
    engine::ParticleSettings& settings = system.Settings();
    settings.duration = FIRE_CYCLE;
    settings.looping = true;
    settings.playOnAwake = false;
    settings.lifetimeMin = 0.35f;
    settings.lifetimeMax = 0.5f;
    settings.speedMin = 25.0f;
    settings.speedMax = 55.0f;
    settings.sizeMin = 10.0f;
    settings.sizeMax = 16.0f;
    settings.endSizeFactor = 0.3f;
    // A copy starts out red; the same constant goes to `RedColor` below, so the starting colour
    // and the one the component holds cannot drift apart.
    settings.startColor = FIRE_RED;
    settings.colorOverLifetimeEnd = FADE_OUT;
    settings.bursts = {{0.0f, FIRE_BURST, FIRE_BURST}};
    settings.arc = 50.0f;
    settings.radius = 10.0f;
    settings.sprite = engine::SpriteLibrary::Load("shapes/fx_flame");
    auto& area = root.AddComponent<engine::CircleCollider2D>(SPREAD_RADIUS);
    area.SetTrigger(true);
    // Spreading starts switched off; only an application of burning turns it on.
    area.SetEnabled(false);
    // Added once the system and the trigger exist, then given both, together with the two colours
    // it can use.
    auto& fire = root.AddComponent<BurningParticles>();
    fire.Particle = system;
    fire.Collider = area;
    fire.RedColor = FIRE_RED;
    fire.BlueColor = FIRE_BLUE;
}

// Makes the state machine of the hit star: "Empty" hides it, "Hit" shows it. The states carry no
// images of their own, only events at time 0 that the handlers in `BuildHitEffect` answer, so the
// event names have to match there.
std::shared_ptr<const engine::AnimatorController> HitAnimationController() {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddState("Empty", 1.0f, true)
        .AddEvent("Empty", 0.0f, EffectTemplates::HIDE_HIT_SPARK)
        .AddState("Hit", HIT_ANIMATION_LENGTH)
        .AddEvent("Hit", 0.0f, EffectTemplates::SHOW_HIT_SPARK)
        .AddTrigger(std::string(EffectPoolManager::HIT_TRIGGER))
        .AddTransition("", "Hit", {{std::string(EffectPoolManager::HIT_TRIGGER)}})
        .AddTransition("Hit", "Empty", {}, 1.0f);
    return controller;
}

void BuildHitEffect(engine::SceneObject& root, const std::shared_ptr<const engine::AnimatorController>& controller) {
    // Created without a sprite, so nothing is visible before the first show event.
    engine::SpriteRenderer& renderer = TemplateParts::Sprite(root, {}, "Effect");
    auto& animator = root.AddComponent<engine::Animator>();
    animator.SetController(controller);
    // Loaded once per copy and held by the handler, so showing the star does not look it up again.
    std::shared_ptr<const engine::Sprite> star = engine::SpriteLibrary::Load("shapes/fx_star");
    // The handlers keep a reference they resolve on each event instead of a raw pointer, and do
    // nothing when the renderer is gone.
    engine::Ref<engine::SpriteRenderer> spark = renderer;
    animator.AddEventHandler(EffectTemplates::SHOW_HIT_SPARK, renderer, [spark, star] {
        if (engine::SpriteRenderer* shown = spark.Get()) shown->SetSprite(star);
    });
    animator.AddEventHandler(EffectTemplates::HIDE_HIT_SPARK, renderer, [spark] {
        if (engine::SpriteRenderer* shown = spark.Get()) shown->SetSprite(nullptr);
    });
}

}  // namespace

// Builders take only the root, so small lambdas bind each burst to its look.
void EffectTemplates::Register(engine::TemplateRegistry& templates) {
    templates.Register(BURNING_PARTICLES, BuildBurningParticles);
    templates.Register(HIT_PARTICLES, [](engine::SceneObject& root) { BuildBurst(root, HIT_LOOK); });
    templates.Register(SPEED_REMOVE_PARTICLES, [](engine::SceneObject& root) { BuildBurst(root, SPEED_REMOVE_LOOK); });
    templates.Register(HEAL_PARTICLES, [](engine::SceneObject& root) { BuildBurst(root, HEAL_LOOK); });
    templates.Register(GOLD_PICK_UP_PARTICLES, [](engine::SceneObject& root) { BuildBurst(root, GOLD_PICK_UP_LOOK); });
    templates.Register(STATS_BOOST_PARTICLES, [](engine::SceneObject& root) { BuildBurst(root, STATS_BOOST_LOOK); });
    // The controller is made once, here at registration, and kept in the lambda; every copy of the
    // hit effect shares it, while each has its own animator and renderer.
    templates.Register(HIT_EFFECT, [controller = HitAnimationController()](engine::SceneObject& root) {
        BuildHitEffect(root, controller);
    });
}

// Only hands over paths and creates nothing. The manager can get copies from them once `Register`
// has run. The fire is not among them, so its path has to reach its user another way.
void EffectTemplates::Configure(EffectPoolManager& manager) {
    manager.HitPartycle = HIT_PARTICLES;
    manager.SpeedRemoveParticles = SPEED_REMOVE_PARTICLES;
    manager.HealParticles = HEAL_PARTICLES;
    manager.GoldPickUpParticles = GOLD_PICK_UP_PARTICLES;
    manager.StatsBoostParticles = STATS_BOOST_PARTICLES;
    manager.HitEffect = HIT_EFFECT;
}
