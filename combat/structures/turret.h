#pragma once

#include <string>
#include <vector>

#include "combat/structures/structure.h"
#include "combat/structures/units_in_range.h"
#include "engine/core/ref.h"

namespace engine {
class CircleCollider2D;
class Collider2D;
class Transform;
}  // namespace engine

class OnTriggerEvent;
class PlayerController;
class Unit;

/// A structure that shoots the nearest enemy in its range: idle while its cooldown runs, then the "Shoot"
/// animation, whose clip event fires the volley and whose end draws the next cooldown. The spawner ticks it.
class Turret : public Structure {
public:
    /// Finds the range trigger and its relay, and takes the "Shoot" clip event.
    void Awake() override;
    /// Going back to the pool: stops listening to the units it listed.
    void OnDisable() override;
    void OnDestroy() override;

    void SetData(const StructureEffect& effect) override;
    void OnFixUpdate() override;
    void OnAnimationFinished(const std::string& stateName) override;

    /// The "Shoot" clip event: one volley at the target, or at the last aim when the target is gone.
    virtual void Shoot();

    /// The units in range, each once, in the order they came in.
    std::vector<Unit*> ListedUnits() const { return m_unitsInRange.Units(); }
    Unit* Target() const;
    bool IsShooting() const { return m_shooting; }
    /// Degrees from +x of the next volley.
    float AimAngle() const { return m_aimAngle; }
    /// Ticks until it may shoot again, and the ticks its redraws centre on.
    float Cooldown() const { return m_cooldown; }
    float BaseCooldown() const { return m_baseCooldown; }
    /// A cooldown redraw: uniform in [max(1, 0.7 × base), 1.3 × base] ticks, both ends included.
    static float DrawCooldown(float baseCooldown);

    // Authored.
    engine::Ref<engine::Transform> Muzzle;
    float ShootingAnimationSpeed = 1.0f;

protected:
    /// The local player, whose shots the volleys count as; null (logged) without one.
    PlayerController* LocalPlayer() const;

private:
    void OnUnitEnteredRange(engine::Collider2D& other);
    void OnUnitLeftRange(engine::Collider2D& other);
    void OnListedUnitDied(Unit& dead, Unit* killer);
    void StopTracking(Unit& unit);
    void ForgetListedUnits();
    void StartShooting(const Unit& target);
    void RedrawCooldown();
    engine::Vector2 MuzzlePosition() const;

    UnitsInRange m_unitsInRange;
    engine::Ref<Unit> m_target;
    bool m_shooting = false;
    float m_aimAngle = 0.0f;
    float m_targetDistance = 0.0f;
    float m_cooldown = 0.0f;
    float m_baseCooldown = 0.0f;
    engine::Ref<engine::CircleCollider2D> m_rangeCollider;
    engine::Ref<OnTriggerEvent> m_rangeTrigger;
};
