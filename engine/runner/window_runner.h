#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/runner/run_options.h"

union SDL_Event;

namespace engine {

class Engine;

/// Opens the game window (1136 × 640, resizable; F11 or Alt+Enter toggles full screen, the picture keeping its
/// shape) and steps the engine once per presented frame until the window is closed, the engine asks to quit or
/// the frame limit is reached. The render system draws into the window.
class WindowRunner final {
public:
    static constexpr int WIDTH = 1136;
    static constexpr int HEIGHT = 640;

    /// Whether the event is a press of F11 or Alt+Enter (held keys repeating do not count).
    static bool IsFullscreenToggle(const SDL_Event& event);

    /// The frames run, or none when no window could be opened (the reason is in `error`). With a
    /// `screenshotFile`, the last frame shown is also saved there as a PNG (a failure is logged).
    static std::optional<int64_t> Run(Engine& engine, const RunOptions& options, std::string& error,
                                      const std::string& screenshotFile = {});
};

}  // namespace engine
