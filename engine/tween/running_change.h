#pragma once

#include <cstdint>

#include "engine/core/log.h"
#include "engine/tween/tween_system.h"

namespace engine {

/// Applies `change` to the running tween or sequence `id` of the current engine, or warns that it no longer runs
/// (a setting on an ended handle has no effect). Shared by the tween and sequence handles.
template <class Change>
void ChangeRunning(uint64_t id, const char* what, Change change) {
    TweenSystem* system = TweenSystem::Find();
    if (!system || !change(*system))
        Log::Warning("Tween: {} was set on tween {}, which no longer runs; it has no effect", what, id);
}

}  // namespace engine
