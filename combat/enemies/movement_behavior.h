#pragma once

#include "combat/enemies/behavior.h"
#include "engine/core/vector2.h"

/// Answers, every frame, in which direction its unit wants to go; only the direction matters.
class MovementBehavior : public Behavior {
public:
    /// A point counts as reached within this distance.
    static constexpr float ARRIVAL_DISTANCE = 10.0f;

    virtual engine::Vector2 GetMovement() { return {}; }
};
