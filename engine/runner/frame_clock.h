#pragma once

#include <chrono>
#include <optional>

namespace engine {

/// Measures real frame deltas for the runners, or hands out a constant one.
class FrameClock final {
public:
    explicit FrameClock(std::optional<float> fixedDelta) : m_fixedDelta(fixedDelta) {}

    /// Seconds since the previous call (0 on the first), or the fixed delta.
    float NextDelta();
    /// Sleeps until `period` seconds have passed since the frame began.
    void WaitForFrameEnd(float period);

private:
    using Clock = std::chrono::steady_clock;
    std::optional<float> m_fixedDelta;
    std::optional<Clock::time_point> m_last;
};

}  // namespace engine
