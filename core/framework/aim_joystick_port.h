#pragma once

#include "engine/core/vector2.h"

/// The run scene's aim joystick as the app state reads it. The run scene attaches its aim stick; without one
/// the stick reads as resting.
class AimJoystickPort {
public:
    virtual ~AimJoystickPort() = default;

    /// Where the stick is pushed; zero while it rests.
    virtual engine::Vector2 AimInput() const { return engine::Vector2::Zero(); }
};
