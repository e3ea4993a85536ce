/*
 * Hooks the slowing hit box when the projectile wakes: from then on a contact runs OnSlowHit,
 * which changes the unit's speed first and then raises the slowed event.
 */
#include "combat/projectiles/taser_projectile.h"

#include "combat/hit/hit_box.h"
#include "core/framework/game_events.h"
#include "core/units/unit.h"

void TaserProjectile::Awake() {
    PlayerProjectile::Awake();
    ArmSlowHitBox(SlowHitBox.Get(), *this);
}

void TaserProjectile::ArmSlowHitBox(HitBox* slowBox, engine::Object& owner) {
    if (slowBox == nullptr) return;
    slowBox->Deals_damage = false;
    slowBox->OnHitSomeThins.Add(owner, [](Unit& unit) { OnSlowHit(unit); });
}

void TaserProjectile::OnSlowHit(Unit& unit) {
    unit.AddDecayingSpeed(SLOW_AMOUNT);
    GameEvents::RaiseUnitSlowed(unit);
}
