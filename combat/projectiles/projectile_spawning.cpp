/*
 * Takes projectiles and explosions from the pool and loads them with the values of one shot or
 * blast. SpawnProjectileFromUnit picks a heading and a knockback, then leaves the launch to
 * SpawnProjectile; SpawnExplosion does the same job for area hits. All three return null when the
 * pool is absent or hands out nothing, so callers must check the result.
 */
#include <cmath>

#include "combat/effects/exploding_effect.h"
#include "combat/projectiles/player_explosion.h"
#include "combat/projectiles/player_projectile.h"
#include "combat/projectiles/projectiles_pool.h"
#include "combat/weapons/ranged_weapon_stats.h"
#include "combat/weapons/weapon_stat_calculator.h"
#include "core/framework/game_utils.h"
#include "core/players/player_controller.h"
#include "core/run/entity_spawner_manager.h"
#include "core/units/unit.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "ui/audio/audio_manager.h"

Projectile* WeaponStatCalculator::SpawnProjectile(float rotation, const RangedWeaponStats& stats,
                                                  engine::Vector2 position, engine::Vector2 knockbackDirection,
                                                  bool /*unused*/, const EffectList* effects, PlayerController* owner) {
    // Each shot gets clones, because crits count down the effects' values; sharing them would use
    // up the weapon's own.
    auto ownEffects = std::make_shared<EffectList>();
    if (effects != nullptr) {
        for (const auto& effect : *effects)
            ownEffects->push_back(effect->Clone());
    }
    ProjectilesPool* pool = ProjectilesPool::Instance();
    // An empty ProjectileScene selects the pool's default projectile.
    Projectile* dequeued = pool ? pool->DequeueProjectile(stats.ProjectileScene) : nullptr;
    if (dequeued == nullptr) return nullptr;
    auto* projectile = dynamic_cast<PlayerProjectile*>(dequeued);
    if (projectile == nullptr) {
        engine::Log::Error("'{}' is not a player projectile; it cannot be fired", dequeued->TemplateKey());
        dequeued->SetTobeDisabled();
        return nullptr;
    }
    projectile->GetTransform().SetLocalRotation(rotation);
    // A copy per shot: hits lower Bounce and Piercing and a bounce overwrites maxRange, none of
    // which may reach the weapon or its other shots.
    projectile->WeaponStats = std::make_shared<RangedWeaponStats>(stats);
    // The heading in degrees becomes a velocity: 90 degrees at speed 500 gives about (0, 500).
    // InitData also clears the hit box's kill handlers, so a caller adds its own to the returned
    // projectile, not earlier.
    projectile->InitData(engine::Vector2::FromAngle(rotation) * static_cast<float>(stats.ProjectileSpeed), position,
                         stats.ProjectileScene, nullptr);
    // Without an owner there is no run data, and the hit box gets no projectiles-on-hit effect.
    projectile->SetEffect(owner ? owner->RunData() : nullptr, std::move(ownEffects));
    projectile->SetKnockbackVector(knockbackDirection, static_cast<float>(stats.knockback));
    projectile->SetEffectScale(stats.effectScale);
    projectile->SetDamage(stats.damage, stats.accuracy, stats.critChance, stats.critDamage, stats.BurningData,
                          stats.IsHealing);
    // A null owner is allowed: the hit box then has no source, so hits steal no life and the layer
    // stays the projectile's own.
    projectile->SetFrom(owner);
    return projectile;
}

Projectile* WeaponStatCalculator::SpawnProjectileFromUnit(PlayerController* owner, Unit& unit,
                                                          const RangedWeaponStats& stats, bool autoTarget,
                                                          EntitySpawnerManager* spawner, float angle) {
    engine::Vector2 position = unit.GetTransform().Position();
    if (AudioManager* audio = AudioManager::Instance(); audio != nullptr && !stats.ShootingSounds.empty()) {
        // Played before the pool is asked, so it sounds even if no projectile can be had.
        audio->Play(GameUtils::RandomElement(stats.ShootingSounds), position, 0.0f, 0.2f, false);
    }
    // The angle comes in radians, and 0 stands for none given: 1.5708 becomes about 90 degrees,
    // while 0 gives a random heading.
    float degrees =
        angle != 0.0f ? angle * engine::DEGREES_PER_RADIAN : static_cast<float>(engine::Random::Range(-180, 180));
    // A found enemy overrides both the given and the random heading; without one the heading above
    // stands.
    if (autoTarget && spawner != nullptr) {
        if (engine::Transform* enemy = spawner->GetRandEnemy(&unit.GetTransform())) {
            degrees = engine::Vector2::SignedAngle({1.0f, 0.0f}, enemy->Position() - position);
        }
    }
    // Turned 45 degrees counter-clockwise from the flight, length √2.
    engine::Vector2 knockback = engine::Vector2::FromAngle(degrees + 45.0f) * std::sqrt(2.0f);
    // A heading of 0 degrees gives a knockback of about (1, 1), and 90 degrees gives (-1, 1). The
    // null effect list makes the shot start with no effects.
    return SpawnProjectile(degrees, stats, position, knockback, false, nullptr, owner);
}

PlayerExplosion* WeaponStatCalculator::SpawnExplosion(Unit* source, const ExplodingEffect& effect,
                                                      engine::Vector2 position, int damage, float accuracy,
                                                      float critChance, float critDamage,
                                                      std::optional<BurningData> burning, bool isHealing,
                                                      std::vector<engine::Ref<Unit>> ignored) {
    ProjectilesPool* pool = ProjectilesPool::Instance();
    PlayerExplosion* explosion = pool ? pool->DequeueExplosion() : nullptr;
    if (explosion == nullptr) return nullptr;
    explosion->GetTransform().SetLocalPosition(position);
    explosion->SoundDBMod = effect.SoundDBMod;
    explosion->SetDamage(source, damage, accuracy, critChance, critDamage, burning, isHealing, std::move(ignored));
    // The smoke follows the effect's own scale: scale 1.5 with a base amount of 40 asks for 60
    // particles.
    explosion->SetSmokeAmount(GameUtils::ToInt(effect.Scale * static_cast<float>(effect.BaseSmokeAmount)));
    // The size bonus is read from a player's run data, so SetArea is called just for a player
    // source that has some.
    if (auto* player = dynamic_cast<PlayerController*>(source)) {
        if (const PlayerRunData* runData = player->RunData()) explosion->SetArea(*runData, effect.Scale);
    }
    return explosion;
}
