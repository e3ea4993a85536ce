/*
 * Draws a shake's offsets once, in the constructor, then reads between them by progress. The
 * constructor puts a zero point on each side of at least one kick, and `OffsetAt` relies on that
 * when it subtracts from the list's size. All the randomness is spent up front, so equal progress
 * gives equal offsets.
 */
#include "engine/tween/shake_path.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/random.h"

namespace engine {
namespace {

float Sound(float value, float lowest) {
    return std::isfinite(value) ? std::max(value, lowest) : lowest;
}

}  // namespace

ShakePath::ShakePath(const ShakeSettings& settings, RandomService& random) {
    const float duration = Sound(settings.duration, 0.0f);
    const float strength = Sound(std::fabs(settings.strength), 0.0f);
    const float spread = std::clamp(Sound(settings.randomness, 0.0f), 0.0f, 180.0f);
    // The default 10 kicks per second over 0.5 s give 5 kicks: 7 points, 6 slices, and fading
    // sizes 5, 4, 3, 2, 1.
    const int kicks = std::max(1, static_cast<int>(std::lround(Sound(settings.vibrato, 0.0f) * duration)));
    m_points.reserve(static_cast<size_t>(kicks) + 2);
    m_points.push_back(Vector2::Zero());
    float degrees = random.Range(0.0f, 360.0f);
    for (int kick = 0; kick < kicks; ++kick) {
        if (kick > 0) degrees += 180.0f + random.Range(-spread * 0.5f, spread * 0.5f);
        const float size =
            settings.fadeOut ? strength * static_cast<float>(kicks - kick) / static_cast<float>(kicks) : strength;
        const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
        m_points.push_back(Vector2{std::cos(radians), std::sin(radians)} * size);
    }
    m_points.push_back(Vector2::Zero());
}

Vector2 ShakePath::OffsetAt(float progress) const {
    const float slices = static_cast<float>(m_points.size() - 1);
    const float at = std::clamp(std::isfinite(progress) ? progress : 1.0f, 0.0f, 1.0f) * slices;
    // At progress 1 `at` is 6 of 6 slices; capping the index at 5 keeps `index + 1` inside the
    // list, with `within` 1.
    const size_t index = std::min(static_cast<size_t>(at), m_points.size() - 2);
    const float within = at - static_cast<float>(index);
    return m_points[index] * (1.0f - within) + m_points[index + 1] * within;
}

}  // namespace engine
