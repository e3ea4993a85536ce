#pragma once

#include "engine/core/vector2.h"

/// What the framework's map helpers ask of the arena map, which lives in the run scene above the framework. The
/// map attaches itself while it lives; without one the map has no extent.
class MapSizePort {
public:
    virtual ~MapSizePort() = default;

    /// The current half-extents of the map, in pixels.
    virtual engine::Vector2 CurrentMapSize() const { return engine::Vector2::Zero(); }
};
