#include "engine/tween/transform_tweens.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/tween/tween_system.h"

namespace engine {
Tween DoLocalMove(Transform& transform, Vector2 target, float duration, Ease ease) {
    const Vector2 from = transform.LocalPosition();
    if (!target.IsFinite()) {
        Log::Error("{}: Tween: no move to ({}, {}); the position holds", transform.Name(), target.x, target.y);
        target = from;
    }
    // Weighted this way the end lands exactly on the target.
    return TweenSystem::Get().Start(transform, duration, ease, [from, target](Transform& moved, float eased) {
        moved.SetLocalPosition(from * (1.0f - eased) + target * eased);
    });
}

Tween DoLocalRotate(Transform& transform, float targetDegrees, float duration, Ease ease) {
    const float from = transform.LocalRotation();
    if (!std::isfinite(targetDegrees)) {
        Log::Error("{}: Tween: no rotation to {} degrees; the rotation holds", transform.Name(), targetDegrees);
        targetDegrees = from;
    }
    const float turn = WrapDegrees(targetDegrees - from);
    return TweenSystem::Get().Start(transform, duration, ease,
                                    [from, turn, targetDegrees](Transform& turned, float eased) {
                                        turned.SetLocalRotation(eased >= 1.0f ? targetDegrees : from + turn * eased);
                                    });
}

}  // namespace engine
