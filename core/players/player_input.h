#pragma once

#include "combat/enemies/movement_behavior.h"
#include "engine/core/vector2.h"

/// The local player's movement behaviour: the direction of the run service's move joystick.
class PlayerInput final : public MovementBehavior {
public:
    /// The move joystick's direction, normalised so the player always walks at full speed; zero while the stick
    /// rests or when there is no stick.
    engine::Vector2 GetMovement() override;
};
