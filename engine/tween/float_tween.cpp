/*
 * Starts a float tween through the generic value tween, first replacing a NaN or infinite target.
 */
#include "engine/tween/float_tween.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/tween/value_tween.h"

namespace engine {

Tween DoFloat(Component& owner, std::function<float()> get, std::function<void(float)> set, float to, float duration,
              Ease ease) {
    if (!std::isfinite(to)) {
        Log::Error("{}: Tween: no float tween to {}; the value holds", owner.Name(), to);
        // Reads `get` before it is moved away below; a current value of 0.4 becomes the target.
        to = get();
    }
    return TweenValue<float>(owner, std::move(get), std::move(set), to, duration, ease);
}

}  // namespace engine
