/*
 * Passes the spawn request on first, then dies with no killer and no push.
 */
#include "combat/enemies/slasher_egg.h"

void SlasherEgg::OnAttackBehaviorWantedToSpawnAnEnemy(const std::shared_ptr<UnitStats>& stats, engine::Vector2 position) {
    MonsterController::OnAttackBehaviorWantedToSpawnAnEnemy(stats, position);
    Die(nullptr, engine::Vector2::Zero(), false);
}
