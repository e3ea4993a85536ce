/*
 * Builds the position and rotation tweens of a transform as two nested closures handed to the
 * tween system. The outer one runs when the tween starts moving and reads the start value; the one
 * it returns writes the transform for each eased progress. A bad target is reported at the call,
 * yet the tween still runs and writes its start value, so its delay, duration and callbacks keep
 * their timing.
 */
#include "engine/tween/transform_tweens.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/tween/tween_system.h"

namespace engine {

Tween DoLocalMove(Transform& transform, Vector2 target, float duration, Ease ease) {
    const bool valid = target.IsFinite();
    if (!valid) Log::Error("{}: Tween: no move to ({}, {}); the position holds", transform.Name(), target.x, target.y);
    return TweenSystem::Get().Start(transform, duration, ease, [&transform, target, valid]() -> TweenSystem::Apply {
        const Vector2 from = transform.LocalPosition();
        const Vector2 to = valid ? target : from;
        // Weighted this way the end lands exactly on the target.
        return [&transform, from, to](float eased) { transform.SetLocalPosition(from * (1.0f - eased) + to * eased); };
    });
}

Tween DoLocalRotate(Transform& transform, float targetDegrees, float duration, Ease ease) {
    const bool valid = std::isfinite(targetDegrees);
    if (!valid) Log::Error("{}: Tween: no rotation to {} degrees; the rotation holds", transform.Name(), targetDegrees);
    return TweenSystem::Get().Start(transform, duration, ease,
                                    [&transform, targetDegrees, valid]() -> TweenSystem::Apply {
                                        const float from = transform.LocalRotation();
                                        const float to = valid ? targetDegrees : from;
                                        // From 350 to 10 degrees the difference of -340 wraps to a
                                        // turn of 20, so the rotation climbs towards 370.
                                        const float turn = WrapDegrees(to - from);
                                        return [&transform, from, turn, to](float eased) {
                                            // The last write uses `to` itself, 10 and not 370 in
                                            // that case.
                                            transform.SetLocalRotation(eased >= 1.0f ? to : from + turn * eased);
                                        };
                                    });
}

}  // namespace engine
