/*
 * Returns the vector from the unit to a stored random point, and draws a new point first when the
 * old one is unset, reached or, in Live mode, outside the circle.
 */
#include "combat/enemies/target_rand_pos_movement_behavior.h"

#include "core/framework/app_state.h"
#include "core/run/map_mananger.h"
#include "core/units/unit.h"
#include "engine/core/random.h"

engine::Vector2 TargetRandPosMovementBehavior::GetMovement() {
    const Unit* unit = GetUnit();
    if (!unit) return engine::Vector2::Zero();
    const engine::Vector2 position = unit->GetTransform().Position();
    if (NeedsNewPoint(position)) m_CurrentTarget = PickPoint(*unit);
    return m_CurrentTarget - position;
}

bool TargetRandPosMovementBehavior::NeedsNewPoint(engine::Vector2 position) const {
    // The zero vector doubles as "no target", so a point at the exact origin is redrawn on the
    // next call.
    if (m_CurrentTarget == engine::Vector2::Zero()) return true;
    if (engine::Vector2::Distance(position, m_CurrentTarget) <= ARRIVAL_DISTANCE) return true;
    const MapMananger* map = AppState::Instance().IsLive() ? MapMananger::Instance() : nullptr;
    // Drops a point outside the circle before the unit walks all the way there.
    return map && !map->IsInLiveModeCircleArea(m_CurrentTarget);
}

engine::Vector2 TargetRandPosMovementBehavior::PickPoint(const Unit& unit) const {
    if (AppState::Instance().IsLive()) {
        if (const MapMananger* map = MapMananger::Instance()) return map->GetRandPosInLiveModeCircleArea();
    }
    // Also the fallback in Live mode when there is no map.
    return {engine::Random::Range(unit.MinPos.x, unit.MaxPos.x), engine::Random::Range(unit.MinPos.y, unit.MaxPos.y)};
}
