#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/vector2.h"
#include "engine/tween/ease.h"

namespace engine {
class Transform;
}

class WeaponBase;

/// Performs a weapon's shot as a short motion of its sprite, a chain of tweens each starting the next. While it
/// plays the weapon's shooting flag is set (no cooldown, frozen aim); the last step clears it.
class WeaponShootingBehavior : public engine::Component {
public:
    virtual void Init(WeaponBase& /*weapon*/) {}
    /// `distance` is the target's distance, or the weapon's range while aiming by hand.
    virtual void Shoot(float /*distance*/) {}

    void DoRotationAnimation(float degrees, float duration, engine::Ease ease);
    void DoMoveAnimation(engine::Vector2 position, float duration, std::function<void()> callback, engine::Ease ease);

protected:
    /// Plays a random clip of the weapon's current shot sounds, without position.
    static void PlayShootingSound(const WeaponBase& weapon);

    /// The transform of the weapon's sprite.
    engine::Ref<engine::Transform> m_animated;
};
