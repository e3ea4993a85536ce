#include "combat/weapons/weapon_stat_calculator.h"

#include "engine/core/log.h"

// The projectile pool is being built; until it lands nothing is fired.

Projectile* WeaponStatCalculator::SpawnProjectile(float, const RangedWeaponStats&, engine::Vector2, engine::Vector2,
                                                  bool, const EffectList*, PlayerController*) {
    engine::Log::Error("projectiles are not built yet");
    return nullptr;
}

Projectile* WeaponStatCalculator::SpawnProjectileFromUnit(PlayerController*, Unit&, const RangedWeaponStats&, bool,
                                                          EntitySpawnerManager*, float) {
    engine::Log::Error("projectiles are not built yet");
    return nullptr;
}

PlayerExplosion* WeaponStatCalculator::SpawnExplosion(Unit*, const ExplodingEffect&, engine::Vector2, int, float, float,
                                                      float, std::optional<BurningData>, bool,
                                                      std::vector<engine::Ref<Unit>>) {
    engine::Log::Error("explosions are not built yet");
    return nullptr;
}
