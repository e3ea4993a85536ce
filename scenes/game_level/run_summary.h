#pragma once

#include <optional>
#include <string>

namespace engine {
class Engine;
}

/// One line telling how the run in the arena went so far, printed when a headless run ends there.
class RunSummary final {
public:
    /// None when no run scene is loaded.
    static std::optional<std::string> Line(engine::Engine& engine);
};
