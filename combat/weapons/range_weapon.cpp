/*
 * Keeps a ranged view of the current stats and credits kills by projectiles to the weapon that
 * fired them.
 */
#include "combat/weapons/range_weapon.h"

#include "combat/cards/weapon_card.h"
#include "combat/hit/hit_box.h"
#include "combat/projectiles/projectile.h"
#include "combat/weapons/ranged_weapon_stats.h"
#include "core/players/player_controller.h"

void RangeWeapon::InitWeaponStats(PlayerController& owner, bool resetCooldown) {
    WeaponBase::InitWeaponStats(owner, resetCooldown);
    // Null when the stats are of another kind; the shooting behaviour checks for that before each
    // projectile.
    m_rangedStats = std::dynamic_pointer_cast<RangedWeaponStats>(m_currentStats);
}

void RangeWeapon::WeaponEnable(PlayerController& owner, std::shared_ptr<WeaponCard> card) {
    WeaponBase::WeaponEnable(owner, std::move(card));
    FitHitBoxCollider(0.0f, {0.8f, 0.3f});
}

void RangeWeapon::OnProjectileShot(Projectile* projectile) {
    // A refused spawn arrives here as null. Without effects on the card no kill handler is added,
    // so such projectile kills are not counted.
    if (projectile == nullptr || !m_card || m_card->Effects.empty()) return;
    HitBox* hitBox = projectile->GetHitBox();
    if (hitBox == nullptr) return;
    // The launch already forgot the previous weapon's handler.
    hitBox->OnKilledThins.Add(*this, [this](Unit& unit) { OnKilledSomething(unit); });
}
