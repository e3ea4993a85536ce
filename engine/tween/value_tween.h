#pragma once

#include <functional>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/vector2.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_system.h"

namespace engine {

/// The point `eased` of the way from `from` to `to`, landing exactly on `to` at 1.
inline float LerpValue(float from, float to, float eased) {
    return eased >= 1.0f ? to : from + (to - from) * eased;
}
inline Vector2 LerpValue(Vector2 from, Vector2 to, float eased) {
    return {LerpValue(from.x, to.x, eased), LerpValue(from.y, to.y, eased)};
}
inline Color LerpValue(Color from, Color to, float eased) {
    return {LerpValue(from.r, to.r, eased), LerpValue(from.g, to.g, eased), LerpValue(from.b, to.b, eased),
            LerpValue(from.a, to.a, eased)};
}

/// Tweens a value of `target` read by `get` (when the tween starts moving) and written by `set`, to `to`. The
/// accessors run only while `target` lives; every typed tween of this folder is one of these.
template <class T>
Tween TweenValue(Component& target, std::function<T()> get, std::function<void(T)> set, T to, float duration,
                 Ease ease) {
    return TweenSystem::Get().Start(target, duration, ease,
                                    [get = std::move(get), set = std::move(set), to]() -> TweenSystem::Apply {
                                        const T from = get();
                                        return [set, from, to](float eased) { set(LerpValue(from, to, eased)); };
                                    });
}

}  // namespace engine
