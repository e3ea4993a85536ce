#pragma once

#include <cstdint>
#include <optional>

namespace engine {

/// How a runner steps the engine.
struct RunOptions {
    /// Stop after this many frames; none runs until the engine is asked to quit (or the window closes).
    std::optional<int64_t> frames;
    /// Step every frame by this many seconds instead of the measured real time (reproducible runs).
    std::optional<float> fixedDelta;
};

}  // namespace engine
