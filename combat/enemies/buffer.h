#pragma once

#include <string>
#include <vector>

#include "combat/enemies/monster_controller.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace engine {
class Collider2D;
}

class OnTriggerEvent;

/// A support enemy that boosts one enemy in its area every few seconds: more health, damage and speed, once per
/// life of that enemy.
class Buffer final : public MonsterController {
public:
    static constexpr float FIRST_BOOST_DELAY = 0.25f;
    static constexpr float BOOST_INTERVAL = 4.0f;

    /// Its area's trigger-enter and exit listeners.
    void Start() override;
    /// Area on; the first boost comes a moment after the spawn.
    void Init() override;
    void Die(Unit* killer, engine::Vector2 push, bool cleanUp) override;

    /// An enemy among the parents of `other` joins the list while alive; anything else is ignored.
    void OnBoostAreaEntered(engine::Collider2D& other);
    void OnBoostAreaExited(engine::Collider2D& other);
    /// The enemies in the area, in the order they came in.
    const std::vector<engine::Ref<MonsterController>>& EnemiesInArea() const { return m_enemiesInArea; }

    std::string BoostSound;
    engine::Ref<::OnTriggerEvent> OnTriggerEvent;
    float HpBoost = 1.5f;
    float DamageBoost = 0.25f;
    float SpeedBoost = 0.5f;

private:
    engine::Routine BoostRoutine();
    /// One turn: a member drawn at random is boosted, unless it cannot be, which wastes the turn.
    void BoostOneEnemy();

    std::vector<engine::Ref<MonsterController>> m_enemiesInArea;
};
