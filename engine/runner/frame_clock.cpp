/*
 * Paces frames from one remembered start time, which NextDelta records and WaitForFrameEnd sleeps
 * from.
 */
#include "engine/runner/frame_clock.h"

#include <thread>

namespace engine {

float FrameClock::NextDelta() {
    Clock::time_point now = Clock::now();
    float delta = m_last ? std::chrono::duration<float>(now - *m_last).count() : 0.0f;
    // Recorded even with a fixed delta, because WaitForFrameEnd measures from it.
    m_last = now;
    return m_fixedDelta ? *m_fixedDelta : delta;
}

void FrameClock::WaitForFrameEnd(float period) {
    if (!m_last) return;
    std::this_thread::sleep_until(*m_last +
                                  std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(period)));
}

}  // namespace engine
