#include "engine/tween/ease.h"

#include <algorithm>
#include <cmath>

namespace engine {

float EaseValue(Ease ease, float t) {
    const float progress = std::isnan(t) ? 0.0f : std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
        case Ease::LINEAR:
            return progress;
        case Ease::OUT_EXPO:
            // The curve only nears 1, so its end is set exactly: a finished tween lands on its target.
            return progress >= 1.0f ? 1.0f : 1.0f - std::exp2(-10.0f * progress);
    }
    return progress;
}

}  // namespace engine
