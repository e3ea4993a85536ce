/*
 * Relays trigger contacts from its own object to at most one enter and one exit listener. Awake
 * picks the collider that SetColliderState later switches; the relaying itself does not consult
 * it.
 */
#include "core/framework/on_trigger_event.h"

#include <algorithm>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"

void OnTriggerEvent::Awake() {
    std::vector<engine::Collider2D*> colliders;
    GetSceneObject().GetComponents(colliders);
    // An object may carry several colliders; the first trigger among them is kept.
    auto trigger = std::find_if(colliders.begin(), colliders.end(), [](auto* c) { return c->IsTrigger(); });
    if (trigger != colliders.end()) {
        m_collider = *trigger;
    } else if (colliders.empty()) {
        engine::Log::Error("{}: OnTriggerEvent finds no collider on its object", Name());
    } else {
        engine::Log::Warning("{}: OnTriggerEvent's collider is not a trigger; it relays only what it touches as one",
                             Name());
        // Keeping a non-trigger still gives SetColliderState something to switch.
        m_collider = colliders.front();
    }
}

void OnTriggerEvent::OnTriggerEnter2D(engine::Collider2D& other) {
    m_enterListener.Raise(other);
}

void OnTriggerEvent::OnTriggerExit2D(engine::Collider2D& other) {
    m_exitListener.Raise(other);
}

void OnTriggerEvent::AddTriggerEnterListener(const engine::Object& owner, Listener listener) {
    // An event can hold several subscribers, so clearing first keeps it to one, whoever added the
    // earlier listener.
    m_enterListener.Clear();
    m_enterListener.Add(owner, std::move(listener));
}

void OnTriggerEvent::AddTriggerExitListener(const engine::Object& owner, Listener listener) {
    m_exitListener.Clear();
    m_exitListener.Add(owner, std::move(listener));
}

void OnTriggerEvent::SetColliderState(bool enabled) {
    engine::Collider2D* collider = m_collider.Get();
    // Also reached before Awake has run or after the collider was destroyed.
    if (!collider) {
        engine::Log::Error("{}: OnTriggerEvent has no collider to switch {}", Name(), enabled ? "on" : "off");
        return;
    }
    collider->SetEnabled(enabled);
}
