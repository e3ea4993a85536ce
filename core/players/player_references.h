#pragma once

#include "core/framework/behaviour_base.h"
#include "engine/core/ref.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine

class FirstPlayerController;

/// The local player's updatable component: the dispatcher ticks it and it ticks the controller.
class PlayerReferences final : public BehaviourBase {
public:
    void OnUpdate() override;
    void OnFixedUpdate() override;
    /// Nothing of its own; the base hook, and that only while the match is playing.
    void OnSlowUpdate() override;

    engine::Ref<FirstPlayerController> FirstPlayer;
    engine::Ref<engine::Animator> Animator;
    /// What the match camera follows.
    engine::Ref<engine::Transform> CameraFollow;
};
