#include "engine/tween/ease.h"

#include <tweeny/easing.h>

#include <algorithm>
#include <cmath>

namespace engine {

float EaseValue(Ease ease, float t) {
    const float progress = std::isnan(t) ? 0.0f : std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
        case Ease::LINEAR:
            return tweeny::easing::linear.run(progress, 0.0f, 1.0f);
        case Ease::OUT_EXPO:
            // The curve only nears 1, so its end is set exactly: a finished tween lands on its target.
            return progress >= 1.0f ? 1.0f : tweeny::easing::exponentialOut.run(progress, 0.0f, 1.0f);
    }
    return progress;
}

}  // namespace engine
