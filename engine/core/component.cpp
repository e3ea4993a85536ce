/*
 * Passes a component's requests on to its owner, the engine's lifecycle and the routine scheduler.
 * Routines and delayed calls share that scheduler and are told apart by Kind, so stopping routines
 * by name leaves an invoke of the same name running, and the reverse.
 */
#include "engine/core/component.h"

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"

namespace engine {
namespace {

using Kind = RoutineScheduler::Kind;

// Takes its arguments by value: they move into the coroutine's frame and survive the wait, where
// references could dangle.
Routine InvokeAfter(float delay, std::function<void()> callback) {
    co_await WaitForSeconds{delay};
    callback();
}

}  // namespace

Transform& Component::GetTransform() const {
    return m_owner->GetTransform();
}

const std::string& Component::Name() const {
    return m_owner->Name();
}

void Component::SetEnabled(bool enabled) {
    if (m_enabled == enabled) return;
    m_enabled = enabled;
    // Before waking, only the flag changes; during destruction, the lifecycle is no longer told.
    if (m_awake && !m_destroying) Engine::Current().GetLifecycle().OnEnabledChanged(*this);
}

bool Component::IsActiveAndEnabled() const {
    // The flag alone is not enough: it can stay true while the object is inactive.
    return m_enabled && !m_destroying && m_owner->IsActiveInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return StartRoutine("", std::move(routine));
}

RoutineHandle Component::StartRoutine(std::string_view name, Routine routine) {
    return Engine::Current().Routines().Start(*this, name, Kind::ROUTINE, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) {
    Engine::Current().Routines().Stop(handle);
}

void Component::StopRoutine(std::string_view name) {
    Engine::Current().Routines().Stop(*this, name, Kind::ROUTINE);
}

void Component::StopAllRoutines() {
    Engine::Current().Routines().StopAll(*this, Kind::ROUTINE);
}

void Component::Invoke(std::string_view name, float delay, std::function<void()> callback) {
    // The handle is dropped, so a pending call is cancelled by name or with all the others.
    Engine::Current().Routines().Start(*this, name, Kind::INVOKE, InvokeAfter(delay, std::move(callback)));
}

void Component::CancelInvoke(std::string_view name) {
    Engine::Current().Routines().Stop(*this, name, Kind::INVOKE);
}

void Component::CancelInvoke() {
    Engine::Current().Routines().StopAll(*this, Kind::INVOKE);
}

bool Component::IsInvoking(std::string_view name) const {
    return Engine::Current().Routines().IsRunning(*this, name, Kind::INVOKE);
}

}  // namespace engine
