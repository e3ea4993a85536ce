#include "combat/enemies/target_rand_pos_around_player_movement_behavior.h"

#include <algorithm>

#include "core/units/unit.h"
#include "engine/core/random.h"

namespace {

// A box narrower than its sprite keeps the lower bound rather than failing.
float ClampInto(float value, float low, float high) {
    return std::max(low, std::min(value, high));
}

}  // namespace

void TargetRandPosAroundPlayerMovementBehavior::Init(Unit& unit) {
    MovementBehavior::Init(unit);
    m_radius = RangeAroundPlayer + engine::Random::Range(-RangeRandomization, RangeRandomization);
}

engine::Vector2 TargetRandPosAroundPlayerMovementBehavior::GetMovement() {
    const Unit* unit = GetUnit();
    const std::optional<engine::Vector2> target = TargetPosition();
    if (!unit || !target) return engine::Vector2::Zero();
    const engine::Vector2 position = unit->GetTransform().Position();
    const bool reached = engine::Vector2::Distance(position, m_point) <= ARRIVAL_DISTANCE;
    if (m_point == engine::Vector2::Zero() || reached) {
        const float x = target->x + static_cast<float>(engine::Random::Range(-m_radius, m_radius));
        const float y = target->y + static_cast<float>(engine::Random::Range(-m_radius, m_radius));
        // Kept inside the box the unit may occupy, so it never walks at a point it cannot reach.
        m_point = {ClampInto(x, unit->MinPos.x, unit->MaxPos.x), ClampInto(y, unit->MinPos.y, unit->MaxPos.y)};
    }
    return m_point - position;
}
