#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "combat/effects/burning_data.h"
#include "combat/hit/cached_collider.h"
#include "combat/hit/projectiles_on_hit_data.h"
#include "core/run/stat_table.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/vector2.h"

namespace engine {
class Collider2D;
}

class Unit;

/// The payload of a contact that can hurt or heal, on whatever deals it (a melee weapon, a projectile, an
/// explosion, an enemy's body, a slowing field). The receiving unit applies it and reports back through the three
/// events.
class HitBox final : public engine::Component {
public:
    void SetDamage(int damage, float accuracy, float critChance, float critDamage, std::optional<BurningData> burning,
                   bool isHealing);
    void SetKnockBack(engine::Vector2 direction, float amount);

    void EnableCollider();
    void DisableCollider();
    bool ColliderIsDisabled() const;
    /// The object's trigger collider, looked up on first use.
    engine::Collider2D* GetCollider();

    // Raised only by the receiving unit.
    void HitSomething(Unit& unit) { OnHitSomeThins.Raise(unit); }
    void CriticallyHitSomething(Unit& unit) { OnCriticallyHitThins.Raise(unit); }
    void KilledSomething(Unit& unit) { OnKilledThins.Raise(unit); }

    /// Units this box must not touch.
    std::vector<engine::Ref<Unit>>& IgnoredObjects() { return m_ignored; }
    void SetIgnoredObjects(std::vector<engine::Ref<Unit>> units) { m_ignored = std::move(units); }
    bool Ignores(const Unit& unit) const;

    int Damage = 1;
    engine::Vector2 Knockback_direction;
    float Knockback_amount = 0.0f;
    float Crit_chance = 0.0f;
    float Crit_damage = 0.0f;
    float Effect_scale = 0.0f;
    float Burn_chance = 0.0f;
    std::optional<BurningData> Burning_data;
    bool Active = true;
    bool Deals_damage = true;
    float accuracy = 0.0f;
    bool is_healing = false;
    std::shared_ptr<ProjectilesOnHitData> ProjectilesOnHit;
    /// The dealer's on-hit effects; shared, never copied here.
    std::shared_ptr<EffectList> Effects = std::make_shared<EffectList>();
    engine::Ref<Unit> From;
    engine::Event<Unit&> OnHitSomeThins;
    engine::Event<Unit&> OnCriticallyHitThins;
    engine::Event<Unit&> OnKilledThins;

private:
    mutable CachedCollider m_collider;
    std::vector<engine::Ref<Unit>> m_ignored;
};
