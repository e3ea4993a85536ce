#pragma once

#include <string>

#include "combat/enemies/monster_controller.h"
#include "engine/core/routine.h"

/// An enemy that speeds up every second until it touches something, which takes all its speed-ups away.
class Pursuer final : public MonsterController {
public:
    static constexpr float BOOST_INTERVAL = 1.0f;

    /// No speed-ups; starts speeding up.
    void Init() override;
    void OnHitSomething(Unit& unit) override;
    void Die(Unit* killer, engine::Vector2 push, bool cleanUp) override;

    float BoostsTaken() const { return m_boostsTaken; }

    std::string SpeedBoostSound;
    int MaxSpeedBoosts = 10;
    int SpeedOnBoost = 45;

private:
    engine::Routine BoostRoutine();
    void ResetBoosts();

    float m_boostsTaken = 0.0f;
};
