#pragma once

#include <vector>

#include "engine/core/vector2.h"

namespace engine {

class RandomService;

/// How a shake moves: `duration` seconds, kicks of `strength` units, `vibrato` kicks per second, each kick's
/// direction turned from the opposite of the previous one by up to ±`randomness`/2 degrees, and with `fadeOut`
/// the kicks shrink evenly to nothing.
struct ShakeSettings {
    float duration = 0.5f;
    float strength = 5.0f;
    float vibrato = 10.0f;
    float randomness = 90.0f;
    bool fadeOut = true;
};

/// The offsets of one shake, drawn once: from 0 through each kick and back to exactly 0, in equal time slices.
class ShakePath final {
public:
    /// Settings out of range are taken at their nearest sound value (at least one kick, no negative strength).
    ShakePath(const ShakeSettings& settings, RandomService& random);

    /// The offset at `progress` (0 to 1 over the shake).
    Vector2 OffsetAt(float progress) const;
    const std::vector<Vector2>& Points() const { return m_points; }

private:
    std::vector<Vector2> m_points;  // 0, the kicks, 0
};

}  // namespace engine
