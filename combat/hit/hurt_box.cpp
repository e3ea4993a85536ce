/*
 * Passes trigger contacts that carry a hit box to the unit found above this object in Awake.
 */
#include "combat/hit/hurt_box.h"

#include "combat/hit/hit_box.h"
#include "core/units/find_in_parents.h"
#include "core/units/unit.h"
#include "engine/core/log.h"
#include "engine/physics/collider_2d.h"

void HurtBox::Awake() {
    // Looked up once, so moving the object under another unit later does not change the receiver.
    m_unit = FindInParents<Unit>(GetSceneObject());
    if (!m_unit) engine::Log::Error("{}: a hurt box with no unit above it receives nothing", Name());
}

void HurtBox::OnTriggerEnter2D(engine::Collider2D& other) {
    HitBox* hitBox = other.GetComponent<HitBox>();
    // Colliders without a hit box can enter this trigger too and are dropped silently.
    if (!hitBox) return;
    if (Unit* unit = m_unit.Get()) unit->OnHurtBoxAreaEntered(*hitBox);
}

void HurtBox::EnableCollider() {
    m_collider.SetEnabled(*this, true);
}

void HurtBox::DisableCollider() {
    m_collider.SetEnabled(*this, false);
}

bool HurtBox::ColliderIsDisable() const {
    return m_collider.IsDisabled(*this);
}

engine::Collider2D* HurtBox::GetCollider() {
    return m_collider.Get(*this);
}
