#pragma once

#include <cstdint>

#include "engine/runner/run_options.h"

namespace engine {

class Engine;

/// Steps the engine with no window and no audio device. With a fixed delta it runs as fast as it can;
/// otherwise it keeps real time at 60 frames a second.
class HeadlessRunner final {
public:
    /// Returns the number of frames run.
    static int64_t Run(Engine& engine, const RunOptions& options);
};

}  // namespace engine
