#pragma once

#include <string>

#include "engine/core/vector2.h"

/// One queued sound: a clip (resources path) with its volume change and pitch randomness, where it plays.
struct SoundRequest {
    std::string clip;
    float volumeChange = 0.0f;
    float pitchRandomness = 0.0f;
    engine::Vector2 position;
    bool nonPositional = false;
};
