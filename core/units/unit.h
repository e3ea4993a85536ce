#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "combat/effects/burning_data.h"
#include "core/units/damage_kind.h"
#include "core/units/entity.h"
#include "core/units/live_stats.h"

namespace engine {
class Collider2D;
class Rigidbody2D;
}  // namespace engine

class BurningParticles;
class EntitySpawnerManager;
class HitBox;
class HurtBox;
class MovementBehavior;
class PlayerController;
struct ProjectilesOnHitData;

/// Result of `Unit::TakeDamage`: damage dealt, health actually removed, 1 when dodged.
using DamageResult = std::array<int, 3>;

/// An actor with health that can be hit: the common body of players, bots, enemies and neutrals. Holds the live
/// numbers, moves with knock-back and a decaying speed change, runs the damage pipeline every hit, burn tick and
/// environmental damage goes through, burns, and dies with its two events.
class Unit : public Entity {
public:
    /// The smallest push a killing hit gives.
    static constexpr float MIN_DEATH_KNOCKBACK_AMOUNT = 15.0f;

    /// Subscribers of `OnTookDamage`: unit, damage dealt, knock-back direction, amount, crit, dodged, dodged
    /// again (the same value), absorbed by hit protection, effect scale, kind.
    using TookDamageEvent =
        engine::Event<Unit&, int, engine::Vector2, float, bool, bool, bool, bool, float, DamageKind>;

    /// Finds its parts among the children, binds the movement behaviour, creates burning particles when none are
    /// set and subscribes the hit sparks and the floating numbers to `OnTookDamage`.
    void Awake() override;

    /// Per-spawn reset; also puts out a fire left from the unit's last life.
    void Init() override;
    /// Enemies and neutrals, each frame: spreading, movement with knock-back, facing, the decaying speed.
    void OnUpdate() override;
    /// Nothing on a dead unit.
    void Die(Unit* killer, engine::Vector2 push, bool cleanUp) override;
    void OnHurt() override { Entity::OnHurt(); }
    void DeactivateBurningSpread() override;

    /// The damage pipeline; see the type. `clip` empty means no sound of its own.
    virtual DamageResult TakeDamage(int damage, HitBox* hitBox, bool dodgeable, bool armorApplies,
                                    std::string_view clip, float effectScale, bool ignoreInvulnerability);
    virtual void UpdateStats(float healthFactor, float damageFactor, float speedFactor);
    /// With armour max(1, damage − armour), else unchanged.
    virtual int ApplyArmor(int damage, bool armorApplies, bool isCrit);
    /// Mirrors the body's parent toward a horizontal movement.
    virtual void FaceMovementDirection(engine::Vector2 movement);
    virtual void OnHitBoxBodyEntered(Unit& /*unit*/) {}
    /// A hit box entered the hurt box (called by the unit's `HurtBox`).
    virtual void OnHurtBoxAreaEntered(HitBox& hitBox);
    /// Whether this is the local player's unit; its controller says yes.
    virtual bool IsLocalPlayer() const { return false; }
    /// A bot player's controller answers true.
    virtual bool IsBotPlayer() const { return false; }
    /// A boss answers true: it drops the legendary box and ends the last regular wave.
    virtual bool IsBoss() const { return false; }

    void ScaleCombatStats(float damageFactor, float speedFactor, float armorFactor);
    /// Maximum and current stats from `Stats`, scaled by the wave, the endless factor and the local player's
    /// enemy keys (enemies and neutrals).
    void InitCurrentStats();
    /// `CurrentMovement` while `MoveLocked`, else what the movement behaviour wants (zero without one).
    engine::Vector2 GetMovement() const;
    /// The direction of `CurrentMovement` (zero stays zero) at the unit's speed with its changes, never negative.
    engine::Vector2 GetMoveInput() const;
    /// `Knockback` less the authored knock-back resistance.
    engine::Vector2 GetKnockBackValue() const;
    /// Slowing contacts pass negative values: a slow while slowed is much weaker, a deep slow resets.
    void AddDecayingSpeed(float value);
    void ApplyBurning(const BurningData& record) override;
    /// One burning tick.
    void OnBurningTimerTimeout();

    template <class T>
    void AddUnitDead(T& owner, void (T::*handler)(Unit&, Unit*)) {
        UnitDead.Add(owner, handler);
    }
    template <class T>
    void RemoveUnitDead(T& owner, void (T::*handler)(Unit&, Unit*)) {
        UnitDead.Remove(owner, handler);
    }

    HurtBox* GetHurtBox() const;
    BurningParticles* GetBurningParticles() const;
    engine::Rigidbody2D* GetRigidbody() const;
    engine::Collider2D* MainCollider() const;
    bool IsBurning() const override { return BurningData.has_value(); }

    // Authored.
    bool mirro_sprite_with_movement = true;
    bool always_play_hurt_sound = false;

    int SpeedOffset = 0;
    engine::Vector2 Knockback;
    float DecayingSpeed = 0.0f;
    float BurningTickInterval = 0.5f;
    engine::Event<float, float> OnHealthUpdate;
    TookDamageEvent OnTookDamage;
    /// The unit's own burning record; a unit burns exactly while it is set.
    std::optional<::BurningData> BurningData;
    engine::Ref<::EntitySpawnerManager> EntitySpawnerRef;
    LiveStats CurrentStats;
    LiveStats MaxStats;
    bool CanMove = true;
    bool MoveLocked = false;
    bool CanDropLoot = true;
    int BonusSpeed = 0;
    float IdlePlaybackSpeed = 1.0f;
    engine::Vector2 CurrentMovement;
    int HitProtection = 0;

protected:
    /// The body's hit flash, 0 (off) to 1.
    void SetHintRange(float value);
    engine::Routine HitFlashRoutine();
    engine::Routine BurningTickRoutine();
    /// Raises the unit-dead event, or hands it to the rebirth offer for the local player with rebirths left.
    void ReportDeath(Unit* killer);
    /// Materials and a heal for a critical kill; the kind the took-damage report shows.
    DamageKind PayCritKillRewards(const HitBox* hitBox) const;
    /// The further projectiles a hit spawns from this unit; `from` dealt the hit.
    void SpawnProjectilesOnHit(const ProjectilesOnHitData& onHit, Unit* from);

    engine::Event<Unit&, Unit*> UnitDead;
    engine::Ref<MovementBehavior> m_movement;
    engine::Ref<::BurningParticles> m_burningParticles;
    engine::Ref<HurtBox> m_hurtBox;
    engine::Ref<engine::Collider2D> m_mainCollider;
    engine::Ref<engine::Rigidbody2D> m_rigidbody;
};
