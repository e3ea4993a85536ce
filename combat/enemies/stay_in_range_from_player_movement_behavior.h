#pragma once

#include "combat/enemies/movement_behavior.h"

/// Keeps a distance drawn once per object from the target, on the side where the unit stands.
class StayInRangeFromPlayerMovementBehavior : public MovementBehavior {
public:
    /// Draws the distance: `TargetRange` ± `TargetRangeRandomization`.
    void Init(Unit& unit) override;
    engine::Vector2 GetMovement() override;

    float Distance() const { return m_distance; }

    int TargetRange = 300;
    int TargetRangeRandomization = 100;

private:
    float m_distance = 0.0f;
};
