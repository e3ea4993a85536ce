#pragma once

#include "combat/enemies/movement_behavior.h"

/// Meant to patrol along the map's edges; its point chooser yields the map's origin, so for now it walks there.
/// The edge distance is drawn at `Init`; the detection and target ranges steer nothing yet.
class PatrolEdgesOfMapMovementBehavior : public MovementBehavior {
public:
    /// Draws the edge distance: `EdgeDistance` ± `EdgeRandomization`.
    void Init(Unit& unit) override;
    /// The patrol point less the unit's position; a new point once the unit is within reach of it.
    engine::Vector2 GetMovement() override;

    int Actual() const { return m_Actual; }
    engine::Vector2 CurrentTarget() const { return m_CurretnTarget; }

    int EdgeDistance = 300;
    int EdgeRandomization = 100;
    int DetectionRange = 300;
    int MaxTargetDistance = 300;

private:
    engine::Vector2 ChoosePatrolPoint() const { return engine::Vector2::Zero(); }

    int m_Actual = 0;
    engine::Vector2 m_CurretnTarget;
};
