/*
 * Holds what a contact delivers; the setters overwrite their fields and the collider calls pass
 * this box to the cached lookup.
 */
#include "combat/hit/hit_box.h"

#include <algorithm>

#include "core/units/unit.h"

void HitBox::SetDamage(int damage, float accuracyValue, float critChance, float critDamage,
                       std::optional<BurningData> burning, bool isHealing) {
    // Passing no burning data clears what an earlier call set, while Burn_chance and the knockback
    // keep their values.
    Damage = damage;
    accuracy = accuracyValue;
    Crit_chance = critChance;
    Crit_damage = critDamage;
    Burning_data = std::move(burning);
    is_healing = isHealing;
}

void HitBox::SetKnockBack(engine::Vector2 direction, float amount) {
    Knockback_direction = direction;
    Knockback_amount = amount;
}

void HitBox::EnableCollider() {
    m_collider.SetEnabled(*this, true);
}

void HitBox::DisableCollider() {
    m_collider.SetEnabled(*this, false);
}

bool HitBox::ColliderIsDisabled() const {
    return m_collider.IsDisabled(*this);
}

engine::Collider2D* HitBox::GetCollider() {
    return m_collider.Get(*this);
}

// Compares addresses, so it matches this very unit. The hurt box passes contacts on without asking
// here.
bool HitBox::Ignores(const Unit& unit) const {
    return std::any_of(m_ignored.begin(), m_ignored.end(),
                       [&](const engine::Ref<Unit>& ignored) { return ignored.Get() == &unit; });
}
