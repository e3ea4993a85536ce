#pragma once

#include <cstdint>

/// White noise in [-1, 1] from a fixed seed, so every run writes the same clips.
class Noise final {
public:
    explicit Noise(uint32_t seed) : m_state(seed == 0 ? 1u : seed) {}

    float Next();

private:
    uint32_t m_state;
};
