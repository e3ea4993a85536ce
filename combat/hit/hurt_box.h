#pragma once

#include "combat/hit/cached_collider.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Collider2D;
}

class Unit;

/// The trigger on every unit that hands each entering hit box to its unit.
class HurtBox final : public engine::Component {
public:
    /// Keeps the first unit among its parents.
    void Awake() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    void EnableCollider();
    void DisableCollider();
    bool ColliderIsDisable() const;
    engine::Collider2D* GetCollider();
    Unit* Owner() const { return m_unit.Get(); }

private:
    engine::Ref<Unit> m_unit;
    mutable CachedCollider m_collider;
};
