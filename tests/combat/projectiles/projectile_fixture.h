#pragma once

#include <memory>
#include <string>

#include "combat/hit/hit_box.h"
#include "combat/projectiles/player_explosion.h"
#include "combat/projectiles/player_projectile.h"
#include "combat/projectiles/projectiles_pool.h"
#include "combat/weapons/ranged_weapon_stats.h"
#include "combat/weapons/weapon_stat_calculator.h"
#include "core/framework/update_manager.h"
#include "core/run/entity_spawner_manager.h"
#include "core/run/game_manager.h"
#include "engine/core/templates.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/render/particle_system.h"
#include "tests/core/units/unit_fixture.h"

namespace test {

/// Units (see `UnitTest`) plus the match controller, a spawner and a projectile pool with its cache scene. The
/// pool's default projectile is a bare player projectile with a small trigger hit box; a second template exists
/// to tell the pools apart; the explosion has a trigger of radius 50 and a particle burst of 10.
class ProjectileTest : public UnitTest {
protected:
    static constexpr const char* BULLET = "Test/Bullet";
    static constexpr const char* OTHER = "Test/Other";
    static constexpr const char* EXPLOSION = "Test/Explosion";

    ProjectileTest() {
        engine::TemplateRegistry& templates = engine.Templates();
        templates.Register(BULLET, BuildBullet);
        templates.Register(OTHER, BuildBullet);
        templates.Register(EXPLOSION, [](engine::SceneObject& root) {
            root.AddComponent<engine::ParticleSystem>().Settings().bursts = {engine::ParticleBurst{0.0f, 10, 10}};
            root.AddComponent<PlayerExplosion>();
            engine::SceneObject& box = root.CreateChild("HitBox");
            box.AddComponent<engine::CircleCollider2D>(50.0f).SetTrigger(true);
            box.AddComponent<HitBox>();
        });
        Create("UpdateManager").AddComponent<UpdateManager>();
        engine::SceneObject& managers = Create("GameManager");
        match = &managers.AddComponent<GameManager>();
        spawner = &managers.AddComponent<EntitySpawnerManager>();
        pool = &managers.AddComponent<ProjectilesPool>();
        pool->DefaulPlayerProjectile = BULLET;
        pool->DefaultExplosion = EXPLOSION;
        match->EntitySpawnerManager = *spawner;
        match->ProjectilesPool = *pool;
        pool->CreateCache();
    }

    static void BuildBullet(engine::SceneObject& root) {
        root.AddComponent<PlayerProjectile>();
        engine::SceneObject& box = root.CreateChild("HitBox");
        box.AddComponent<engine::CircleCollider2D>(4.0f).SetTrigger(true);
        box.AddComponent<HitBox>();
    }

    /// Ranged stats with no spread, flying right at 600 a second.
    static RangedWeaponStats Stats(int damage = 10) {
        RangedWeaponStats stats;
        stats.damage = damage;
        stats.maxRange = 400;
        stats.ProjectileSpeed = 600;
        stats.critChance = 0.0f;
        return stats;
    }

    PlayerProjectile& Fire(const RangedWeaponStats& stats, engine::Vector2 at = {}, float degrees = 0.0f,
                           const EffectList* effects = nullptr) {
        Projectile* fired = WeaponStatCalculator::SpawnProjectile(degrees, stats, at, {}, false, effects, nullptr);
        EXPECT_NE(fired, nullptr);
        return *dynamic_cast<PlayerProjectile*>(fired);
    }

    GameManager* match = nullptr;
    EntitySpawnerManager* spawner = nullptr;
    ProjectilesPool* pool = nullptr;
};

}  // namespace test
