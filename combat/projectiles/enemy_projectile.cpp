/*
 * Scales incoming damage before the base class stores it, and routes hits from the hit box to the
 * virtual `OnProjectileHit`, so a subclass can change what a hit does.
 */
#include "combat/projectiles/enemy_projectile.h"

#include "combat/hit/hit_box.h"
#include "core/framework/game_utils.h"
#include "core/run/player_run_data.h"
#include "core/units/unit.h"

void EnemyProjectile::Awake() {
    Projectile::Awake();
    if (HitBox* hitBox = GetHitBox()) hitBox->OnHitSomeThins.Add(*this, &EnemyProjectile::OnHitBoxHit);
}

void EnemyProjectile::SetDamage(int damage, float accuracy, float critChance, float critDamage,
                                std::optional<BurningData> burning, bool isHealing) {
    float scale = 1.0f;
    if (const PlayerRunData* local = PlayerRunData::GetLocal()) {
        // With "enemy_health" at 50 and an endless factor of 0.25 the scale is 1 + 0.5 + 0.25 =
        // 1.75, so 8 damage becomes 14. Without a local player it stays 1.
        scale += local->GetTotalStat("enemy_health") * 0.01f + PlayerRunData::GetEndlessFactor(-1);
    }
    Projectile::SetDamage(GameUtils::ToInt(scale * static_cast<float>(damage)), accuracy, critChance, critDamage,
                          burning, isHealing);
}

void EnemyProjectile::OnProjectileHit(Unit& /*unit*/) {
    SetTobeDisabled();
}
