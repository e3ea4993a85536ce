/*
 * Describes nine special enemies and registers each under its prefab path through
 * `EnemyTemplates::RegisterEnemy`. Most descriptions start from `Walker` with a sprite and a body
 * radius, then fill in only the hooks that differ: `movement` and `attack` add components to the
 * behaviours object, while `configure` gets the root and the enemy component to set its own
 * fields. The hooks capture nothing, so they stay valid after the function that made them has
 * returned. `BuildPivot` stands apart as a public helper: it instantiates another template while
 * it runs, so the rotating projectile must be registered by then.
 */
#include "scenes/game_level/special_enemy_templates.h"

#include <string>

#include "combat/enemies/buffer.h"
#include "combat/enemies/charging_attack_behavior.h"
#include "combat/enemies/corrupted_tree.h"
#include "combat/enemies/fly.h"
#include "combat/enemies/follow_rand_pos_around_player_movement_behavior.h"
#include "combat/enemies/healer_enemy.h"
#include "combat/enemies/lamprey_enemy.h"
#include "combat/enemies/pursuer.h"
#include "combat/enemies/shooting_attack_behavior.h"
#include "combat/enemies/slasher_egg.h"
#include "combat/enemies/spawner_enemy.h"
#include "combat/enemies/spawning_attack_behavior.h"
#include "combat/enemies/tentacle_enemy.h"
#include "combat/projectiles/enemy_projectile_rotating.h"
#include "combat/projectiles/pivot.h"
#include "core/framework/game_layers.h"
#include "core/framework/on_trigger_event.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/templates.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "scenes/game_level/behaviour_parts.h"
#include "scenes/game_level/enemy_templates.h"
#include "scenes/game_level/template_parts.h"

namespace {

constexpr float FULL_TURN_DEGREES = 360.0f;

// An area that looks at units only; the burning areas' layer is the one that meets nothing else.
OnTriggerEvent& BuildArea(engine::SceneObject& root, const char* name, float radius) {
    // The area gets a child of its own because `TemplateParts::Trigger` moves the object it is
    // given to another physics layer; on the root it would take the enemy itself off its layer.
    engine::SceneObject& area = root.CreateChild(name);
    TemplateParts::Trigger(area, radius, GameLayers::BURNING_AREA);
    return area.AddComponent<OnTriggerEvent>();
}

// Keeps everything `Walker` gives and only names what it spawns. The name is a bare one, unlike
// the "Prefabs/Enemies/..." paths used for registering.
EnemyDescription<SpawnerEnemy> Broodmother() {
    auto description = Walker<SpawnerEnemy>("monster_broodmother", 32.0f);
    description.configure = [](engine::SceneObject&, SpawnerEnemy& broodmother) {
        broodmother.EnemyToSpawnName = "Hatchling";
    };
    return description;
}

// Starts from an empty description instead of `Walker`, so the sprite, the body radius and the
// lack of contact damage are all set by hand. No movement is given; its only behaviour is the
// spawning attack, which names a "Slasher".
EnemyDescription<SlasherEgg> Egg() {
    EnemyDescription<SlasherEgg> description;
    description.sprite = "monster_egg";
    description.bodyRadius = 22.0f;
    description.contactDamage = false;
    description.attack = [](engine::SceneObject& behaviours) {
        auto& hatch = behaviours.AddComponent<SpawningAttackBehavior>();
        hatch.EnemyToSpawnName = "Slasher";
        hatch.coolDown = 300.0f;
        hatch.maxCDRandomization = 60;
    };
    return description;
}

// Carries two attack components with different owners: the charge sits on the behaviours object,
// and the spray sits on a child of the root and is handed to the enemy by reference.
EnemyDescription<LampreyEnemy> Lamprey() {
    auto description = Walker<LampreyEnemy>("monster_lamprey", 30.0f);
    description.longWindUp = true;
    description.attack = [](engine::SceneObject& behaviours) {
        auto& charge = behaviours.AddComponent<ChargingAttackBehavior>();
        charge.CoolDown = 180.0f;
        charge.MaxCdRandomization = 30;
        charge.MaxRange = 420;
        charge.ChargeDuration = 0.8f;
        charge.ChargeSpeed = 520.0f;
    };
    description.configure = [](engine::SceneObject& root, LampreyEnemy& lamprey) {
        // Beside the charge, not among the behaviours: the charge stays the enemy's attack.
        auto& spray = root.CreateChild("ChargeSpray").AddComponent<ShootingAttackBehavior>();
        spray.ProjectileScene = EnemyTemplates::ENEMY_SPIT;
        spray.ProjectileSpeed = 360;
        spray.CoolDown = 12.0f;
        spray.NumberProjectiles = 2;
        spray.ProjectileSpread = 1.2f;
        spray.DamageInCreaseEachWave = 0.5f;
        // Nothing else in this description links the enemy to the spray, so this assignment has to
        // stay with the child made above.
        lamprey.CharginShootProjectilesBehavior = spray;
    };
    return description;
}

EnemyDescription<Pursuer> Stalker() {
    auto description = Walker<Pursuer>("monster_stalker", 26.0f);
    description.configure = [](engine::SceneObject&, Pursuer& stalker) {
        stalker.SpeedBoostSound = "Sounds/Enemies/SpeedBoost";
    };
    return description;
}

// Replaces the movement and adds a healing area of radius 120, which is smaller than the 260 it
// may keep from the player. The area's relay is stored on the enemy, which gets its contacts
// through it.
EnemyDescription<HealerEnemy> Mender() {
    auto description = Walker<HealerEnemy>("monster_mender", 26.0f);
    description.movement = [](engine::SceneObject& behaviours) {
        behaviours.AddComponent<FollowRandPosAroundPlayerMovementBehavior>().RangeAroundPlayer = 260;
    };
    description.configure = [](engine::SceneObject& root, HealerEnemy& mender) {
        mender.OnTriggerEvent = BuildArea(root, "HealArea", 120.0f);
        mender.HealSound = "Sounds/Enemies/Heal";
        // The arena's enemies have a few points of health, not hundreds.
        mender.Heal = 4.0f;
        mender.HealIncreaseEachWave = 2.0f;
    };
    return description;
}

// Built in the same way as the mender, with a wider area (160) and a longer range around the
// player (300).
EnemyDescription<Buffer> Warcaller() {
    auto description = Walker<Buffer>("monster_warcaller", 28.0f);
    description.movement = [](engine::SceneObject& behaviours) {
        behaviours.AddComponent<FollowRandPosAroundPlayerMovementBehavior>().RangeAroundPlayer = 300;
    };
    description.configure = [](engine::SceneObject& root, Buffer& warcaller) {
        warcaller.OnTriggerEvent = BuildArea(root, "BoostArea", 160.0f);
        warcaller.BoostSound = "Sounds/Enemies/Boost";
    };
    return description;
}

// Fires the same spit template as the lamprey's spray, but here the shooting component sits on the
// behaviours object, as the enemy's attack.
EnemyDescription<Fly> Gnat() {
    auto description = Walker<Fly>("monster_gnat", 16.0f);
    description.attack = [](engine::SceneObject& behaviours) {
        auto& spit = behaviours.AddComponent<ShootingAttackBehavior>();
        spit.ProjectileScene = EnemyTemplates::ENEMY_SPIT;
        spit.ProjectileSpeed = 400;
        spit.CoolDown = 240.0f;
        spit.MaxCDRandomization = 60;
        spit.MaxRange = 420;
        spit.DamageInCreaseEachWave = 0.5f;
    };
    return description;
}

EnemyDescription<CorruptedTree> BlightedTree() {
    auto description = Walker<CorruptedTree>("monster_blighted_tree", 36.0f);
    description.configure = [](engine::SceneObject& root, CorruptedTree& tree) {
        // Three projectiles stand at 0, 120 and 240 degrees, each with a target distance of 80.
        // The tree keeps the returned pivot.
        tree.Pivot = SpecialEnemyTemplates::BuildPivot(root, 3, 1.6f, 80, "");
    };
    return description;
}

}  // namespace

void SpecialEnemyTemplates::Register(engine::TemplateRegistry& templates) {
    EnemyTemplates::RegisterEnemy(templates, BROODMOTHER, Broodmother());
    EnemyTemplates::RegisterEnemy(templates, EGG, Egg());
    EnemyTemplates::RegisterEnemy(templates, LAMPREY, Lamprey());
    EnemyTemplates::RegisterEnemy(templates, STALKER, Stalker());
    EnemyTemplates::RegisterEnemy(templates, MENDER, Mender());
    EnemyTemplates::RegisterEnemy(templates, WARCALLER, Warcaller());
    EnemyTemplates::RegisterEnemy(templates, GNAT, Gnat());
    EnemyTemplates::RegisterEnemy(templates, BLIGHTED_TREE, BlightedTree());
    // The tentacle needs no hook of its own, so the plain `Walker` description is passed directly.
    EnemyTemplates::RegisterEnemy(templates, TENTACLE, Walker<TentacleEnemy>("monster_tentacle", 34.0f));
}

// The arm holds one spoke per projectile, and each projectile is made as a child of its spoke. A
// projectile that can't be made is logged and skipped, which leaves its place in the ring empty,
// so `pivot.Projectiles` can hold fewer than `count` entries and its indices need not match the
// spoke numbers. A `count` of zero gives an arm without projectiles.
Pivot& SpecialEnemyTemplates::BuildPivot(engine::SceneObject& root, int count, float rotationSpeed, int distance,
                                         std::string_view sprite) {
    engine::SceneObject& arm = root.CreateChild("Pivot");
    auto& pivot = arm.AddComponent<Pivot>();
    pivot.RotationSpeed = rotationSpeed;
    for (int i = 0; i < count; ++i) {
        // Each projectile slides out along its own spoke.
        engine::SceneObject& spoke = arm.CreateChild("Spoke" + std::to_string(i));
        // The turn is divided by `count`, not by `count - 1`, so the last spoke does not land on
        // the first: four spokes stand at 0, 90, 180 and 270 degrees.
        spoke.GetTransform().SetLocalRotation(FULL_TURN_DEGREES * static_cast<float>(i) / static_cast<float>(count));
        engine::SceneObject* made =
            engine::Instantiate(EnemyTemplates::ENEMY_PROJECTILE_ROTATING, &spoke.GetTransform());
        auto* projectile = made ? made->GetComponent<EnemyProjectileRotating>() : nullptr;
        if (!projectile) {
            engine::Log::Error("{}: no rotating projectile at \"{}\"", root.Name(),
                               EnemyTemplates::ENEMY_PROJECTILE_ROTATING);
            continue;
        }
        // Both ends of the range get the same value, so every projectile in the ring has the same
        // target distance.
        projectile->MinTargetDistance = projectile->MaxTargetDistance = distance;
        if (!sprite.empty()) {
            // A projectile without a sprite renderer on its own object still joins the ring; only
            // the change of look is left out.
            if (auto* look = made->GetComponent<engine::SpriteRenderer>())
                look->SetSprite(engine::SpriteLibrary::Load(sprite));
        }
        pivot.Projectiles.push_back(*projectile);
    }
    return pivot;
}
