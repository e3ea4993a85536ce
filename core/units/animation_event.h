#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Animator;
}

class Entity;

/// Sits beside an animator and reports the end of some of its states to the entity that owns it: whenever the
/// animator leaves one of `States`, the first `Entity` on the animator's object or above it gets
/// `OnAnimationFinished(ExitStateName)`. The attack behaviours draw their next cooldown from it.
class AnimationEvent final : public engine::Component {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    /// The report names of the states this event is attached to.
    std::vector<std::string> States;
    /// The name handed to the entity.
    std::string ExitStateName = "Death";

private:
    void OnStateExited(const std::string& state);
    Entity* FindEntity();

    engine::Ref<engine::Animator> m_animator;
    engine::Ref<Entity> m_Entity;
};
