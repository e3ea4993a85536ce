/*
 * Implements a sequence as a handle: it works through an id, and the tween system does the work.
 * The building calls go through ChangeRunning, which warns when the system is gone or refuses the
 * id, and they return the same handle so that calls can be chained. Killing and querying look the
 * system up themselves and stay silent when it is gone.
 */
#include "engine/tween/sequence.h"

#include "engine/tween/running_change.h"
#include "engine/tween/tween_system.h"

namespace engine {

Sequence Sequence::Make() {
    return Sequence(TweenSystem::Get().StartSequence());
}

Sequence& Sequence::Append(Tween tween) {
    // The lambda's result tells ChangeRunning whether the system accepted the tween; false leads
    // to the warning.
    ChangeRunning(m_id, "an appended tween",
                  [&](TweenSystem& system) { return system.AddToSequence(m_id, tween.Id(), false); });
    return *this;
}

Sequence& Sequence::Join(Tween tween) {
    // Differs from Append in the final flag, true here, and in the wording of the warning.
    ChangeRunning(m_id, "a joined tween",
                  [&](TweenSystem& system) { return system.AddToSequence(m_id, tween.Id(), true); });
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    ChangeRunning(m_id, "an interval",
                  [&](TweenSystem& system) { return system.AddIntervalToSequence(m_id, seconds); });
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    // The callback is moved only inside the lambda, so without a tween system it is simply dropped
    // on return.
    ChangeRunning(m_id, "a callback",
                  [&](TweenSystem& system) { return system.AddCallbackToSequence(m_id, std::move(callback)); });
    return *this;
}

Sequence& Sequence::SetDelay(float seconds) {
    ChangeRunning(m_id, "a delay", [&](TweenSystem& system) { return system.SetDelay(m_id, seconds); });
    return *this;
}

Sequence& Sequence::SetUnscaledTime(bool unscaled) {
    ChangeRunning(m_id, "unscaled time", [&](TweenSystem& system) { return system.SetUnscaledTime(m_id, unscaled); });
    return *this;
}

Sequence& Sequence::OnComplete(std::function<void()> callback) {
    ChangeRunning(m_id, "a completion callback",
                  [&](TweenSystem& system) { return system.SetOnComplete(m_id, std::move(callback)); });
    return *this;
}

Sequence& Sequence::OnKill(std::function<void()> callback) {
    ChangeRunning(m_id, "a kill callback",
                  [&](TweenSystem& system) { return system.SetOnKill(m_id, std::move(callback)); });
    return *this;
}

void Sequence::Kill() {
    // Killing needs no warning, as without a system there is nothing to stop.
    if (TweenSystem* system = TweenSystem::Find()) system->Kill(m_id);
}

bool Sequence::IsActive() const {
    const TweenSystem* system = TweenSystem::Find();
    // Without a tween system the sequence counts as inactive.
    return system && system->IsActive(m_id);
}

}  // namespace engine
