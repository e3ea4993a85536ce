/*
 * Subscribes to the animator found on waking for as long as the component is enabled, and passes
 * one configured name to an entity that is looked up late and kept.
 */
#include "core/units/animation_event.h"

#include <algorithm>

#include "core/units/entity.h"
#include "core/units/find_in_parents.h"
#include "engine/core/log.h"
#include "engine/render/animator.h"

void AnimationEvent::Awake() {
    m_animator = GetComponent<engine::Animator>();
    if (!m_animator) engine::Log::Error("{}: AnimationEvent has no animator on its object to listen to", Name());
}

void AnimationEvent::OnEnable() {
    if (engine::Animator* animator = m_animator.Get()) {
        animator->StateExited().Add(*this, &AnimationEvent::OnStateExited);
    }
}

void AnimationEvent::OnDisable() {
    if (engine::Animator* animator = m_animator.Get()) {
        animator->StateExited().Remove(*this, &AnimationEvent::OnStateExited);
    }
}

void AnimationEvent::OnStateExited(const std::string& state) {
    // The entity receives `ExitStateName`, not the state that ended; with `States` empty nothing
    // is reported.
    if (std::find(States.begin(), States.end(), state) == States.end()) return;
    if (Entity* entity = FindEntity()) entity->OnAnimationFinished(ExitStateName);
}

Entity* AnimationEvent::FindEntity() {
    // The search runs again while no entity is known or once the kept one is gone.
    if (Entity* cached = m_Entity.Get()) return cached;
    m_Entity = FindInParents<Entity>(GetSceneObject());
    if (!m_Entity) engine::Log::Error("{}: no entity above the animator to report \"{}\" to", Name(), ExitStateName);
    return m_Entity.Get();
}
