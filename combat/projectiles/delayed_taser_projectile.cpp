/*
 * Runs the delayed projectile's own set-up first, then has `TaserProjectile`'s static helper arm
 * the slowing box.
 */
#include "combat/projectiles/delayed_taser_projectile.h"

#include "combat/hit/hit_box.h"
#include "combat/projectiles/taser_projectile.h"
#include "core/units/unit.h"

void DelayedTaserProjectile::Awake() {
    DelayedPlayerProjectile::Awake();
    TaserProjectile::ArmSlowHitBox(SlowHitBox.Get(), *this);
}
