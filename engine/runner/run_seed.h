#pragma once

#include <cstdint>
#include <optional>

namespace engine {

/// The seed of a run's random service.
class RunSeed final {
public:
    /// `given` when there is one; otherwise a freshly drawn seed, logged so that the run can be repeated.
    static uint32_t Choose(std::optional<uint32_t> given);
};

}  // namespace engine
