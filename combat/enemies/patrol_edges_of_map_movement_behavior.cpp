#include "combat/enemies/patrol_edges_of_map_movement_behavior.h"

#include "engine/core/random.h"

void PatrolEdgesOfMapMovementBehavior::Init(Unit& unit) {
    MovementBehavior::Init(unit);
    m_Actual = EdgeDistance + engine::Random::Range(-EdgeRandomization, EdgeRandomization);
}

engine::Vector2 PatrolEdgesOfMapMovementBehavior::GetMovement() {
    // Steered and arrived by the unit's own position: measured from the player, the enemy would walk along the
    // player's vector and never arrive.
    const engine::Vector2 position = UnitPosition();
    const bool reached = engine::Vector2::Distance(position, m_CurretnTarget) <= ARRIVAL_DISTANCE;
    if (m_CurretnTarget == engine::Vector2::Zero() || reached) m_CurretnTarget = ChoosePatrolPoint();
    return m_CurretnTarget - position;
}
