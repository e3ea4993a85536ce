#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <span>
#include <string_view>

/// Uniform draws that come out the same for a seed on every compiler: the standard fixes the Mersenne Twister's
/// output but not what its distributions make of it, so the bounding is done here.
class SeededDraw final {
public:
    explicit SeededDraw(uint32_t seed) : m_engine(seed) {}

    /// A uniform integer in [0, bound); `bound` must be at least 1.
    size_t Below(size_t bound);
    /// A uniform entry of a pool that is not empty.
    std::string_view Pick(std::span<const std::string_view> pool) { return pool[Below(pool.size())]; }
    /// True with a chance of `percent` in 100.
    bool Percent(size_t percent) { return Below(100) < percent; }

private:
    std::mt19937 m_engine;
};
