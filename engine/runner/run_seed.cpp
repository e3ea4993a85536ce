/*
 * Returns a given seed as it is, even 0, and otherwise draws one from std::random_device and logs
 * it.
 */
#include "engine/runner/run_seed.h"

#include <random>

#include "engine/core/log.h"

namespace engine {

uint32_t RunSeed::Choose(std::optional<uint32_t> given) {
    if (given) return *given;
    const uint32_t drawn = std::random_device{}();
    Log::Info("random: seed {} (run again with --seed {} to repeat it)", drawn, drawn);
    return drawn;
}

}  // namespace engine
