/*
 * Draws an offset once in `Init`, then steers towards the target plus that offset, so the goal
 * moves with the target.
 */
#include "combat/enemies/follow_rand_pos_around_player_movement_behavior.h"

#include "engine/core/random.h"

void FollowRandPosAroundPlayerMovementBehavior::Init(Unit& unit) {
    MovementBehavior::Init(unit);
    // The radius spreads by the range itself; `RangeRandomization` was never read.
    const int radius = RangeAroundPlayer + engine::Random::Range(-RangeAroundPlayer, RangeAroundPlayer);
    // Both axes are drawn separately, so the point falls in a square of half-side `radius`. With a
    // range of 200 that radius lies between 0 and about 400.
    m_offset = {static_cast<float>(engine::Random::Range(-radius, radius)),
                static_cast<float>(engine::Random::Range(-radius, radius))};
    if (!AllowWithin) m_offset = m_offset.Normalized() * static_cast<float>(radius);
}

engine::Vector2 FollowRandPosAroundPlayerMovementBehavior::GetMovement() {
    const std::optional<engine::Vector2> target = TargetPosition();
    if (!target) return engine::Vector2::Zero();
    const engine::Vector2 toPoint = *target + m_offset - UnitPosition();
    return toPoint.Magnitude() <= ARRIVAL_DISTANCE ? engine::Vector2::Zero() : toPoint;
}
