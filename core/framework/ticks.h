#pragma once

/// Short timings of the run (cooldowns, delays, markers) count ticks of 1/60 s: a `coolDown` of 60 is one second,
/// and each step takes 60 × its duration off a tick counter.
inline constexpr float TICKS_PER_SECOND = 60.0f;
