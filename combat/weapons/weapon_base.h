#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/vector2.h"

namespace engine {
class BoxCollider2D;
class Collider2D;
class CircleCollider2D;
class ParticleSystem;
class Sprite;
class SpriteRenderer;
class Transform;
}  // namespace engine

class HitBox;
class OnTriggerEvent;
class PlayerController;
class RangedWeaponStats;
class Unit;
class WeaponCard;
class WeaponShootingBehavior;
class WeaponStats;

/// A weapon hung under its owner's weapon container. It tracks the units inside its range, turns toward the
/// nearest, counts its cooldown down in ticks and fires through its shooting behaviour. Its owner ticks it.
class WeaponBase : public engine::Component {
public:
    /// The range trigger reaches this far beyond the weapon's maximum range.
    static constexpr int RANGE_COLLIDER_MARGIN = 200;

    /// Finds its owner, binds the shooting behaviour and listens to the range trigger and the hit box.
    void Awake() override;
    void OnDestroy() override;

    virtual void InitWeaponStats(PlayerController& owner, bool resetCooldown);
    virtual int GetMaxRange() const;
    virtual void WeaponEnable(PlayerController& owner, std::shared_ptr<WeaponCard> card);
    virtual bool ShouldRotateManual() const { return true; }
    /// The firing cycle: spread, knock-back, the behaviour's shot, the next cooldown.
    virtual void Shoot();
    virtual void WeaponAttack(float /*value*/) {}
    virtual void DisableWeapon();

    /// Places the weapon so that its `Attach` point sits at `slot`.
    void AttachWeapon(engine::Vector2 slot, float angle);
    void OnUpdate();
    void OnFixedUpdate();
    bool ShouldShoot() const;

    void EnableHitbox();
    /// Forgets the units this stroke touched, then switches the hit box off.
    void DisableHitbox();
    void SetShooting(bool shooting) { m_shooting = shooting; }
    bool IsShooting() const { return m_shooting; }
    void UpdateIdleAngle();

    const std::shared_ptr<WeaponCard>& Card() const { return m_card; }
    const std::shared_ptr<::WeaponStats>& CurrentStats() const { return m_currentStats; }
    PlayerController* Owner() const;
    Unit* Target() const;
    float TargetDistance() const { return m_targetDistance; }

    // Authored references.
    engine::Ref<engine::SpriteRenderer> weaponSprite;
    engine::Ref<engine::Transform> Muzzle;
    engine::Ref<engine::CircleCollider2D> RangeCollider;
    engine::Ref<OnTriggerEvent> OnRangeTrigger;
    engine::Ref<HitBox> Hitbox;
    engine::Ref<WeaponShootingBehavior> ShootingBehavior;
    engine::Ref<engine::BoxCollider2D> HitBoxCollider;
    engine::Ref<engine::Transform> Attach;
    std::vector<engine::Ref<engine::ParticleSystem>> WeaponMuzzleParticles;

    int NumberEnmiesKilledThisWave = 0;
    int WeaponSlotIndex = 0;
    /// Ticks left, 60 a second.
    float CurrentCooldown = 0.0f;

protected:
    float GetDirection();
    float GetDirectionAndCalculateTarget();
    Unit* FindNearestTarget();
    void FlipSpriteByAngle();
    void UpdateCurrentSpread();
    void PlaceMuzzle(const engine::Sprite& sprite);

    std::shared_ptr<WeaponCard> m_card;
    std::shared_ptr<::WeaponStats> m_currentStats;
    engine::Ref<PlayerController> m_Player;

    /// Counts the kill for this weapon; a ranged weapon's projectiles report here too.
    void OnKilledSomething(Unit& unit);
    /// Fits the hit box collider to the sprite: centred `centreShift` widths off the sprite's centre.
    void FitHitBoxCollider(float centreShift, engine::Vector2 sizeFactors);

private:
    void OnUnitEnteredRange(engine::Collider2D& other);
    void OnUnitLeftRange(engine::Collider2D& other);
    void OnTrackedUnitDied(Unit& dead, Unit* killer);
    /// Drops one entry of `unit` from the units in range, and the target when it was that unit.
    void ForgetUnit(const Unit& unit);
    void OnHitboxHitSomething(Unit& unit);
    float LocalAngle() const;
    /// Stops listening to every unit still tracked.
    void ForgetTrackedUnits();

    std::shared_ptr<const engine::Sprite> m_normalSprite;
    std::shared_ptr<const engine::Sprite> m_cooldownSprite;
    std::vector<engine::Ref<Unit>> m_unitsInRange;
    engine::Ref<Unit> m_target;
    float m_targetDistance = 0.0f;
    float m_baseAngle = 0.0f;
    float m_idleAngle = 0.0f;
    float m_currentSpread = 0.0f;
    bool m_shooting = false;
    int m_shotCount = 0;
};
