/*
 * Forwards the calls on a tween handle to the tween system, naming the tween by the id that is all
 * a handle holds. The setters go through `ChangeRunning` with a label for the change and a lambda
 * that reports whether it was applied, then return the handle for chaining.
 */
#include "engine/tween/tween.h"

#include "engine/tween/running_change.h"
#include "engine/tween/tween_system.h"

namespace engine {
Tween& Tween::OnComplete(std::function<void()> callback) {
    ChangeRunning(m_id, "a completion callback",
                  [&](TweenSystem& system) { return system.SetOnComplete(m_id, std::move(callback)); });
    return *this;
}

Tween& Tween::OnKill(std::function<void()> callback) {
    ChangeRunning(m_id, "a kill callback",
                  [&](TweenSystem& system) { return system.SetOnKill(m_id, std::move(callback)); });
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    ChangeRunning(m_id, "a delay", [&](TweenSystem& system) { return system.SetDelay(m_id, seconds); });
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    ChangeRunning(m_id, "loops", [&](TweenSystem& system) { return system.SetLoops(m_id, loops, type); });
    return *this;
}

Tween& Tween::SetUnscaledTime(bool unscaled) {
    ChangeRunning(m_id, "unscaled time", [&](TweenSystem& system) { return system.SetUnscaledTime(m_id, unscaled); });
    return *this;
}

void Tween::Kill() {
    // `Find` is used here, in `IsActive` and in `KillTweensOf` because, unlike `Get`, it makes no
    // system; without one there is nothing to kill and no tween is active.
    if (TweenSystem* system = TweenSystem::Find()) system->Kill(m_id);
}

bool Tween::IsActive() const {
    const TweenSystem* system = TweenSystem::Find();
    return system && system->IsActive(m_id);
}

void KillTweensOf(const SceneObject& object) {
    if (TweenSystem* system = TweenSystem::Find()) system->KillTweensOf(object);
}

}  // namespace engine
