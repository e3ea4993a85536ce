#pragma once

#include <functional>

#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

namespace engine {

class Component;

/// Tweens a float that `owner` holds (a volume, a fill) from what `get` reads when the tween starts moving to
/// `to`, written through `set`. The tween lives as long as `owner`. A non-finite `to` is logged and holds the value.
Tween DoFloat(Component& owner, std::function<float()> get, std::function<void(float)> set, float to, float duration,
              Ease ease);

}  // namespace engine
