#pragma once

#include "engine/core/vector2.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

namespace engine {

class Transform;

/// Tweens the local position from where it is when the tween starts moving to `target` (pixels) over `duration` seconds
/// of game time. A non-finite target is logged and holds the position (the tween still ends, with its callback).
Tween DoLocalMove(Transform& transform, Vector2 target, float duration, Ease ease);
/// Tweens the local rotation from where it is when the tween starts moving to `targetDegrees` the shortest way round
/// (at most 180 degrees; exactly half a turn goes counter-clockwise) and ends on `targetDegrees` as given. A non-finite
/// target is logged and holds the rotation.
Tween DoLocalRotate(Transform& transform, float targetDegrees, float duration, Ease ease);

}  // namespace engine
