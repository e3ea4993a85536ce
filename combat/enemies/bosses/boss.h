#pragma once

#include <memory>
#include <string>
#include <vector>

#include "combat/enemies/monster_controller.h"
#include "combat/enemies/movement_behavior.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"

namespace engine {
class Sprite;
}

class BossState;

/// An enemy with phases: its `BossState` children name the behaviours of each phase, and once a second the boss
/// checks whether the next one is due by lost health or by time. It takes extra damage from "damage_against_bosses"
/// and a tenth of the usual "giant_crit_damage" share. Its life bar lives in the interface: the boss only says when
/// to show or hide it and what it reads.
class Boss : public MonsterController {
public:
    /// Seconds between two phase checks.
    static constexpr float CHECK_INTERVAL = 1.0f;

    /// Keeps the behaviours and the look of its own object, which it returns to at every spawn.
    void Awake() override;
    /// Starts following its own health for the life bar.
    void Start() override;
    /// Back to its own behaviours and look, no phase, the seconds counter at 0; boss health; the phases bound.
    void Init() override;
    void OnUpdate() override;
    void Die(Unit* killer, engine::Vector2 push, bool cleanUp) override;
    DamageResult TakeDamage(int damage, HitBox* hitBox, bool dodgeable, bool armorApplies, std::string_view clip,
                            float effectScale, bool ignoreInvulnerability) override;
    float GiantCritDamageFactor() const override;
    bool IsBoss() const override { return true; }

    /// Shows the life bar when it is hidden, then hands it the values.
    void OnHealthUpdated(float health, float max);
    /// A phase begins; the base lets the boss move again, which interrupts a charge wind-up.
    virtual void OnStateChange(int index);

    /// The current phase, −1 before the first.
    int CurrentStateIndex() const { return m_stateIndex; }
    /// The phases gathered at the last `Init`, in child order.
    const std::vector<engine::Ref<BossState>>& States() const { return m_states; }
    bool LifeBarShown() const { return m_lifeBarShown; }
    MovementBehavior* CurrentMovementBehavior() const { return m_movement.Get(); }

    std::string ChangeStateSound;
    /// The life bar is to be shown (true) or hidden (false).
    engine::Event<bool> OnLifeBarShowState;
    /// The life bar's value and maximum.
    engine::Event<float, float> OnLifeBarUpdate;

private:
    /// At most once a second: the first later phase that is due begins.
    void CheckState();
    void EnterState(int index, BossState& state);
    void SetLifeBarShown(bool shown);
    /// Less health in early waves and, with "double_boss", in the last one.
    void ScaleBossHealth();

    std::vector<engine::Ref<BossState>> m_states;
    float m_seconds = 0.0f;
    int m_stateIndex = -1;
    float m_lastCheck = 0.0f;
    bool m_lifeBarShown = false;
    engine::Ref<MovementBehavior> m_ownMovement;
    engine::Ref<AttackBehavior> m_ownAttack;
    std::shared_ptr<const engine::Sprite> m_ownLook;
};
