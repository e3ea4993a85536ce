#pragma once

#include "combat/enemies/monster_controller.h"

/// An egg that hatches: when its spawning attack brings out the enemy inside, the egg dies.
class SlasherEgg final : public MonsterController {
public:
    void OnAttackBehaviorWantedToSpawnAnEnemy(const std::shared_ptr<UnitStats>& stats, engine::Vector2 position) override;
};
