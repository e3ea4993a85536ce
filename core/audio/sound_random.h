#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/random.h"
#include "engine/core/system.h"

/// The sound players' own draws (pitch), apart from the game's random service: whether a run has sound, and how
/// many effects it plays, never changes how it plays.
class SoundRandom final : public engine::System {
public:
    static constexpr uint32_t SEED = 0x50u;

    /// The running engine's draws for sound, added on first use.
    static engine::RandomService& Service();
    /// Replaces them (tests script them).
    static void SetService(std::unique_ptr<engine::RandomService> service);

private:
    static SoundRandom& Get();

    std::unique_ptr<engine::RandomService> m_random = std::make_unique<engine::RandomService>(SEED);
};
