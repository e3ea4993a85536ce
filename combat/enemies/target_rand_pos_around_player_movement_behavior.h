#pragma once

#include "combat/enemies/movement_behavior.h"

/// Walks to random points around the target, one after the other, each kept inside the unit's allowed box.
class TargetRandPosAroundPlayerMovementBehavior : public MovementBehavior {
public:
    /// Draws the radius: `RangeAroundPlayer` ± `RangeRandomization`.
    void Init(Unit& unit) override;
    engine::Vector2 GetMovement() override;

    int Radius() const { return m_radius; }
    /// Zero while none is set.
    engine::Vector2 CurrentPoint() const { return m_point; }

    int RangeAroundPlayer = 300;
    int RangeRandomization = 100;

private:
    int m_radius = 0;
    engine::Vector2 m_point;
};
