#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/runner/run_options.h"

namespace engine {

class Engine;

/// Pictures of a run with no display.
class Screenshot final {
public:
    /// Runs the engine headless like `HeadlessRunner` and draws its last frame (the N-th of `frames`; the first
    /// when no count is given) with the software backend at the window's size, saved as a PNG at `file`.
    /// Returns the frames run, or none when the picture could not be drawn or saved (logged).
    static std::optional<int64_t> RunHeadless(Engine& engine, const RunOptions& options, const std::string& file);
    /// Steps one frame of `delta` seconds drawn with the software backend at the window's size and saves it as a
    /// PNG at `file`; whether it was saved (failures are logged).
    static bool StepAndSave(Engine& engine, float delta, const std::string& file);
};

}  // namespace engine
