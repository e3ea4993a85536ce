#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/units/unit.h"
#include "engine/core/ref.h"
#include "engine/core/vector2.h"

class AttackBehavior;
class HitBox;
struct UnitStats;

/// Every enemy: a unit with one movement behaviour, one attack behaviour and a contact hit box that hurts players
/// on touch. Spawned from a pool and ticked by the spawner; support enemies may boost it once per life.
class MonsterController : public Unit {
public:
    /// The clip events of the attack states, in this order: the wind-up's end, then the strike.
    static constexpr std::string_view START_SHOOT_EVENT = "StartShoot";
    static constexpr std::string_view SHOOT_EVENT = "Shoot";

    /// Also draws the idle playback speed, takes the contact hit box and handles the attack clip events.
    void Awake() override;
    /// Listens to its contact hit box.
    void Start() override;
    void Init() override;
    void OnUpdate() override;
    void OnFixUpdate() override;
    void OnAnimationFinished(const std::string& stateName) override;
    void Die(Unit* killer, engine::Vector2 push, bool cleanUp) override;
    void OnHurt() override;
    void UpdateStats(float healthFactor, float damageFactor, float speedFactor) override;
    int ApplyArmor(int damage, bool armorApplies, bool isCrit) override;

    virtual float GiantCritDamageFactor() const;
    /// Asks the spawner for an enemy of `stats` at `position`.
    virtual void OnAttackBehaviorWantedToSpawnAnEnemy(const std::shared_ptr<UnitStats>& stats,
                                                      engine::Vector2 position);
    /// The contact hit box touched `unit`: the enemy slows itself.
    virtual void OnHitSomething(Unit& unit);

    /// Called by animation events on the enemy's clips; forwarded to the attack behaviour.
    void StartShoot();
    void Shoot();

    bool TheEnemyCanBeBoosted() const;
    void SetBoosted();
    bool MonsterEnable() const { return m_monsterEnable; }

    /// The current attack; bosses replace it per phase. Looked up among the children on first use.
    AttackBehavior* GetAttackBehavior();
    void SetAttackBehavior(AttackBehavior* behavior);
    HitBox* ContactHitBox() const;

    bool CanBeBoosted = true;
    bool CanSwitchToOutLineShader = true;

protected:
    engine::Ref<AttackBehavior> m_attackBehavior;
    engine::Ref<HitBox> m_hitBox;
    bool m_warnedNoHitBox = false;
    bool m_boosted = false;
    bool m_monsterEnable = false;
};
