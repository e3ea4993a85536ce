#pragma once

#include <functional>

#include "engine/core/scene_object.h"

/// Adds one behaviour component to the object an enemy description hands over.
using BehaviourPart = std::function<void(engine::SceneObject&)>;

/// A movement behaviour with its authored defaults.
template <class Movement>
BehaviourPart Move() {
    return [](engine::SceneObject& behaviours) { behaviours.AddComponent<Movement>(); };
}
