#pragma once

#include "combat/enemies/movement_behavior.h"

/// Wanders from one random point of the arena to the next; in Live mode the points lie inside the safe circle.
class TargetRandPosMovementBehavior : public MovementBehavior {
public:
    engine::Vector2 GetMovement() override;

    /// Zero while none is set.
    engine::Vector2 CurrentTarget() const { return m_CurrentTarget; }
    void SetCurrentTarget(engine::Vector2 point) { m_CurrentTarget = point; }

private:
    bool NeedsNewPoint(engine::Vector2 position) const;
    engine::Vector2 PickPoint(const Unit& unit) const;

    engine::Vector2 m_CurrentTarget;
};
