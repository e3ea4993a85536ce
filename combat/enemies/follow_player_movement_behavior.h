#pragma once

#include "combat/enemies/movement_behavior.h"

/// Walks straight at the target; stops once closer than 5.
class FollowPlayerMovementBehavior : public MovementBehavior {
public:
    engine::Vector2 GetMovement() override;
};
