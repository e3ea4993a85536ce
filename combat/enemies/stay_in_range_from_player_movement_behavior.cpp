/*
 * Steers the unit to the point at the drawn distance on the line from target to unit, so it
 * approaches when too far and backs off when too close.
 */
#include "combat/enemies/stay_in_range_from_player_movement_behavior.h"

#include "engine/core/random.h"

void StayInRangeFromPlayerMovementBehavior::Init(Unit& unit) {
    MovementBehavior::Init(unit);
    m_distance =
        static_cast<float>(TargetRange + engine::Random::Range(-TargetRangeRandomization, TargetRangeRandomization));
}

engine::Vector2 StayInRangeFromPlayerMovementBehavior::GetMovement() {
    const std::optional<engine::Vector2> target = TargetPosition();
    if (!target) return engine::Vector2::Zero();
    const engine::Vector2 unit = UnitPosition();
    // Target (0, 0), unit (500, 0) and distance 300 give the point (300, 0) and the movement
    // (-200, 0).
    const engine::Vector2 point = *target + (unit - *target).Normalized() * m_distance;
    const engine::Vector2 toPoint = point - unit;
    return toPoint.Magnitude() <= ARRIVAL_DISTANCE ? engine::Vector2::Zero() : toPoint;
}
