/*
 * Describes six bosses and registers them as enemy templates. Small factories such as Charge and
 * Volley return functions that add a configured behaviour to the object they are given; BossBody
 * takes two of them for the opening fight and two more for each phase. The configure function it
 * stores runs the boss's own extra step, then adds the phase children, the sound and the life bar.
 * The functions for the single bosses hold mostly numbers.
 */
#include "scenes/game_level/boss_templates.h"

#include <functional>
#include <numbers>
#include <string>
#include <utility>

#include "combat/enemies/bosses/boss.h"
#include "combat/enemies/bosses/boss_state.h"
#include "combat/enemies/bosses/monk_boss.h"
#include "combat/enemies/bosses/predator.h"
#include "combat/enemies/bosses/rhino_boss.h"
#include "combat/enemies/charging_attack_behavior.h"
#include "combat/enemies/follow_player_movement_behavior.h"
#include "combat/enemies/follow_rand_pos_around_player_movement_behavior.h"
#include "combat/enemies/shooting_attack_behavior.h"
#include "combat/enemies/spawning_attack_behavior.h"
#include "combat/enemies/stay_in_range_from_player_movement_behavior.h"
#include "combat/projectiles/pivot.h"
#include "engine/core/scene_object.h"
#include "engine/core/templates.h"
#include "engine/render/sprite_library.h"
#include "scenes/game_level/behaviour_parts.h"
#include "scenes/game_level/enemy_templates.h"
#include "scenes/game_level/special_enemy_templates.h"
#include "scenes/game_level/template_parts.h"
#include "ui/hud/ui_progress_bar.h"

namespace {

constexpr const char* CHANGE_STATE_SOUND = "Sounds/Bosses/ChangeState";
constexpr engine::Vector2 ELITE_LIFE_BAR_SIZE{90.0f, 8.0f};
constexpr engine::Vector2 BOSS_LIFE_BAR_SIZE{140.0f, 10.0f};
// Above the head: the bar of a big body would leave the screen below it first.
constexpr float LIFE_BAR_GAP = 16.0f;
constexpr float HALF_TURN = std::numbers::pi_v<float>;

/// One phase: when it is due, what it does and how it looks.
struct PhaseDescription {
    float hpStart;
    float timerStart;
    BehaviourPart movement;
    BehaviourPart attack;
    const char* look;
};

// The range is captured by value because the returned function outlives this call; a reference
// would dangle. The same holds for the other factories here.
BehaviourPart KeepAway(int range) {
    return [range](engine::SceneObject& behaviours) {
        auto& keepAway = behaviours.AddComponent<StayInRangeFromPlayerMovementBehavior>();
        keepAway.TargetRange = range;
        keepAway.TargetRangeRandomization = 60;
    };
}

BehaviourPart Circle(int range) {
    return [range](engine::SceneObject& behaviours) {
        behaviours.AddComponent<FollowRandPosAroundPlayerMovementBehavior>().RangeAroundPlayer = range;
    };
}

// The range of 600 and the cooldown randomization are shared by every charge built here, so
// changing them affects each boss that charges.
BehaviourPart Charge(float coolDown, float speed, float duration) {
    return [=](engine::SceneObject& behaviours) {
        auto& charge = behaviours.AddComponent<ChargingAttackBehavior>();
        charge.CoolDown = coolDown;
        charge.MaxCdRandomization = 20;
        charge.MaxRange = 600;
        charge.ChargeSpeed = speed;
        charge.ChargeDuration = duration;
    };
}

// Returns the behaviour it adds so that a caller can keep it, as Rhino does for its two extra
// volleys. Volley wraps the same setup and drops the result.
ShootingAttackBehavior& AddVolley(engine::SceneObject& object, int count, float spread, float coolDown, int speed) {
    auto& volley = object.AddComponent<ShootingAttackBehavior>();
    volley.ProjectileScene = EnemyTemplates::ENEMY_PROJECTILE;
    volley.NumberProjectiles = count;
    volley.ProjectileSpread = spread;
    volley.ConstantSpread = true;
    volley.CoolDown = coolDown;
    volley.MaxCDRandomization = 20;
    volley.ProjectileSpeed = speed;
    volley.MaxRange = 900;
    volley.DamageInCreaseEachWave = 0.8f;
    return volley;
}

BehaviourPart Volley(int count, float spread, float coolDown, int speed) {
    return [=](engine::SceneObject& behaviours) { AddVolley(behaviours, count, spread, coolDown, speed); };
}

BehaviourPart Hatch(int count, float coolDown) {
    return [=](engine::SceneObject& behaviours) {
        auto& hatch = behaviours.AddComponent<SpawningAttackBehavior>();
        hatch.EnemyToSpawnName = "Hatchling";
        hatch.nbToSpawn = count;
        hatch.coolDown = coolDown;
        hatch.spawnInRadiusAroundUnit = 180;
    };
}

/// The phases as `BossState` children after everything else, then the boss's sound and its life bar.
void AddPhasesAndLifeBar(engine::SceneObject& root, Boss& boss, const std::vector<PhaseDescription>& phases,
                         engine::Vector2 lifeBarSize, float radius) {
    for (size_t i = 0; i < phases.size(); ++i) {
        const PhaseDescription& phase = phases[i];
        // Each phase gets an object of its own, so its behaviours stay apart from those of the
        // other phases and the lookups below find just its own.
        engine::SceneObject& object = root.CreateChild("Phase" + std::to_string(i));
        auto& state = object.AddComponent<BossState>();
        state.HpStart = phase.hpStart;
        state.TimerStart = phase.timerStart;
        // Both parts are called without a check, so a phase must supply both. They have to run
        // before the lookups, which find the added behaviours through their base types.
        phase.movement(object);
        phase.attack(object);
        state.MovementBehavior = object.GetComponent<MovementBehavior>();
        state.AttackBehavior = object.GetComponent<AttackBehavior>();
        state.Look = engine::SpriteLibrary::Load(std::string("shapes/") + phase.look);
    }
    boss.ChangeStateSound = CHANGE_STATE_SOUND;
    // The height is the body's radius plus the gap: a radius of 76 puts the bar at 92.
    UIProgressBar& bar = TemplateParts::LifeBar(root, {0.0f, radius + LIFE_BAR_GAP}, lifeBarSize);
    // The bar starts hidden; from then on the boss's two events drive it.
    bar.SetShowState(false);
    boss.OnLifeBarShowState.Add(bar, &UIProgressBar::SetShowState);
    boss.OnLifeBarUpdate.Add(bar, &UIProgressBar::UpdateValue);
}

// Builds what all the bosses share. The radius sets both the body and the height of the life bar,
// so the two cannot drift apart. The extra step receives the boss as its concrete type and can
// therefore set fields that Boss itself may lack.
template <class B>
EnemyDescription<B> BossBody(const char* sprite, float radius, BehaviourPart movement, BehaviourPart attack,
                             std::vector<PhaseDescription> phases, engine::Vector2 lifeBarSize,
                             std::function<void(engine::SceneObject&, B&)> extra = {}) {
    EnemyDescription<B> description;
    description.sprite = sprite;
    description.bodyRadius = radius;
    description.movement = std::move(movement);
    description.attack = std::move(attack);
    // The captures own their data: phases and extra are moved in, since the function stays in the
    // description after the arguments are gone.
    description.configure = [phases = std::move(phases), lifeBarSize, radius, extra = std::move(extra)](
                                engine::SceneObject& root, B& boss) {
        // Calling an empty std::function would throw, and four of the six bosses pass none.
        // Running it first puts its children ahead of the phase children.
        if (extra) extra(root, boss);
        AddPhasesAndLifeBar(root, boss, phases, lifeBarSize, radius);
    };
    return description;
}

// The movement stays the same throughout; the single phase cuts the charge cooldown from 200 to
// 120 and raises the speed from 520 to 680.
EnemyDescription<Boss> Juggernaut() {
    auto description = BossBody<Boss>(
        "elite_juggernaut", 52.0f, Move<FollowPlayerMovementBehavior>(), Charge(200.0f, 520.0f, 0.7f),
        {{0.5f, 50.0f, Move<FollowPlayerMovementBehavior>(), Charge(120.0f, 680.0f, 0.8f), "elite_juggernaut_p0"}},
        ELITE_LIFE_BAR_SIZE);
    description.longWindUp = true;
    return description;
}

EnemyDescription<Boss> Hive() {
    return BossBody<Boss>("elite_hive", 54.0f, Circle(260), Hatch(2, 200.0f),
                          {{0.5f, 50.0f, Circle(200), Hatch(3, 130.0f), "elite_hive_p0"}}, ELITE_LIFE_BAR_SIZE);
}

EnemyDescription<Boss> Sniper() {
    return BossBody<Boss>("elite_sniper", 48.0f, KeepAway(520), Volley(3, 0.12f, 150.0f, 700),
                          {{0.5f, 50.0f, KeepAway(460), Volley(5, 0.2f, 100.0f, 800), "elite_sniper_p0"}},
                          ELITE_LIFE_BAR_SIZE);
}

EnemyDescription<RhinoBoss> Rhino() {
    auto description = BossBody<RhinoBoss>(
        "boss_rhino", 76.0f, Move<FollowPlayerMovementBehavior>(), Charge(180.0f, 560.0f, 1.0f),
        {{0.6f, 60.0f, Move<FollowPlayerMovementBehavior>(), Charge(140.0f, 640.0f, 1.1f), "boss_rhino_p0"},
         {0.3f, 120.0f, Move<FollowPlayerMovementBehavior>(), Charge(100.0f, 720.0f, 1.2f), "boss_rhino_p1"}},
        BOSS_LIFE_BAR_SIZE, [](engine::SceneObject& root, RhinoBoss& rhino) {
            // Beside the charges, never taken for the boss's own attack.
            engine::SceneObject& volleys = root.CreateChild("ChargeVolleys");
            // Both volleys share one object and have a field each, because a lookup by type could
            // not tell them apart.
            rhino.CharginShootProjectilesBehavior = AddVolley(volleys, 4, HALF_TURN, 15.0f, 420);
            rhino.CharginShootProjectilesBehavior_2 = AddVolley(volleys, 8, HALF_TURN, 15.0f, 480);
        });
    description.longWindUp = true;
    return description;
}

// The only boss here whose kind of attack changes: it shoots at first and in the first phase,
// charges in the second and shoots again in the third. Its movement switches along with it between
// closing in and keeping away.
EnemyDescription<MonkBoss> Monk() {
    return BossBody<MonkBoss>(
        "boss_monk", 72.0f, Move<FollowPlayerMovementBehavior>(), Volley(5, 0.4f, 120.0f, 500),
        {{0.75f, 40.0f, KeepAway(380), Volley(12, HALF_TURN, 90.0f, 420), "boss_monk_p0"},
         {0.5f, 80.0f, Move<FollowPlayerMovementBehavior>(), Charge(90.0f, 700.0f, 0.9f), "boss_monk_p1"},
         {0.25f, 120.0f, KeepAway(320), Volley(16, HALF_TURN, 70.0f, 460), "boss_monk_p2"}},
        BOSS_LIFE_BAR_SIZE);
}

EnemyDescription<Predator> PredatorBoss() {
    return BossBody<Predator>(
        "boss_predator", 74.0f, Move<FollowPlayerMovementBehavior>(), Volley(3, 0.3f, 140.0f, 560),
        {{0.6f, 60.0f, Move<FollowPlayerMovementBehavior>(), Volley(5, 0.4f, 110.0f, 600), "boss_predator_p0"},
         {0.3f, 120.0f, Circle(160), Volley(7, 0.6f, 90.0f, 640), "boss_predator_p1"}},
        BOSS_LIFE_BAR_SIZE, [](engine::SceneObject& root, Predator& predator) {
            // The pivot belongs to the body and not to a phase, since the extra step runs once for
            // a boss and not for each phase.
            predator.Pivot = SpecialEnemyTemplates::BuildPivot(root, 4, 2.2f, 130, "shapes/projectile_blade");
        });
}

}  // namespace

// Each description is made on the spot as a temporary, so no two templates share one.
void BossTemplates::Register(engine::TemplateRegistry& templates) {
    EnemyTemplates::RegisterEnemy(templates, JUGGERNAUT, Juggernaut());
    EnemyTemplates::RegisterEnemy(templates, HIVE, Hive());
    EnemyTemplates::RegisterEnemy(templates, SNIPER, Sniper());
    EnemyTemplates::RegisterEnemy(templates, RHINO, Rhino());
    EnemyTemplates::RegisterEnemy(templates, MONK, Monk());
    EnemyTemplates::RegisterEnemy(templates, PREDATOR, PredatorBoss());
}
