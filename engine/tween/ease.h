#pragma once

namespace engine {

/// How a tween's progress is shaped over its duration.
enum class Ease {
    /// Even speed from start to end.
    LINEAR,
    /// Fast at first, slowing toward the end: 1 − 2^(−10 t), exactly 1 at the end.
    OUT_EXPO,
};

/// The eased progress at `t` (0 at the start, 1 at the end; values outside are clamped).
float EaseValue(Ease ease, float t);

}  // namespace engine
