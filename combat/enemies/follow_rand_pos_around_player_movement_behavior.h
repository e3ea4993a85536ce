#pragma once

#include "combat/enemies/movement_behavior.h"

/// Follows a point held at a fixed offset from the target, the offset drawn once per object.
class FollowRandPosAroundPlayerMovementBehavior : public MovementBehavior {
public:
    /// Draws the offset: within a radius of up to twice `RangeAroundPlayer`, on its rim unless `AllowWithin`.
    void Init(Unit& unit) override;
    engine::Vector2 GetMovement() override;

    engine::Vector2 Offset() const { return m_offset; }

    int RangeAroundPlayer = 200;
    int RangeRandomization = 0;
    bool AllowWithin = true;

private:
    engine::Vector2 m_offset;
};
