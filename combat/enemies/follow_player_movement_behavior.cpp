/*
 * Steers by the plain difference between target and unit, and gives zero when there is no target.
 */
#include "combat/enemies/follow_player_movement_behavior.h"

namespace {

// Closer than 5 it stands.
constexpr float STOP_SQUARED_DISTANCE = 25.0f;

}  // namespace

engine::Vector2 FollowPlayerMovementBehavior::GetMovement() {
    const std::optional<engine::Vector2> target = TargetPosition();
    if (!target) return engine::Vector2::Zero();
    const engine::Vector2 toTarget = *target - UnitPosition();
    // The limit is compared squared: at an offset of (3, 4) the square is 25, not below it, so the
    // unit still walks.
    return toTarget.SqrMagnitude() < STOP_SQUARED_DISTANCE ? engine::Vector2::Zero() : toTarget;
}
