/*
 * Keeps a melee-typed view of the current stats and the type of the next stroke, which starts from
 * the card and may alternate after each shot.
 */
#include "combat/weapons/melee_weapon.h"

#include "combat/cards/weapon_card.h"
#include "combat/weapons/melee_weapon_stats.h"

void MeleeWeapon::InitWeaponStats(PlayerController& owner, bool resetCooldown) {
    WeaponBase::InitWeaponStats(owner, resetCooldown);
    // Shares the object with `m_currentStats`; stats of another kind give null, and then neither
    // the alternation nor the stroke runs.
    m_meleeStats = std::dynamic_pointer_cast<MeleeWeaponStats>(m_currentStats);
}

int MeleeWeapon::GetMaxRange() const {
    if (NextAttackType == AttackType::SWEEP) return m_currentStats ? m_currentStats->maxRange : 0;
    return WeaponBase::GetMaxRange();
}

void MeleeWeapon::WeaponEnable(PlayerController& owner, std::shared_ptr<WeaponCard> card) {
    WeaponBase::WeaponEnable(owner, std::move(card));
    if (m_card) NextAttackType = m_card->AttackType;
    FitHitBoxCollider(0.2f, {1.2f, 0.8f});
}

void MeleeWeapon::Shoot() {
    WeaponBase::Shoot();
    if (m_meleeStats && m_meleeStats->AlternateAttackType) {
        // The behaviour has already read the type inside the base call, so the change reaches the
        // next stroke only.
        NextAttackType = NextAttackType == AttackType::SWEEP ? AttackType::THRUST : AttackType::SWEEP;
    }
}
