#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/physics/collider_2d.h"

/// A relay on an object with a trigger collider: it forwards what enters and what leaves that trigger to one
/// enter listener and one exit listener, each called with the other collider.
class OnTriggerEvent final : public engine::Component {
public:
    using Listener = std::function<void(engine::Collider2D&)>;

    /// Keeps its object's trigger collider.
    void Awake() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

    /// Makes `owner.handler` the only enter listener, replacing any earlier one; it is skipped once `owner` is
    /// destroyed.
    template <class T>
    void AddTriggerEnterListener(T& owner, void (T::*handler)(engine::Collider2D&)) {
        m_enterListener.Clear();
        m_enterListener.Add(owner, handler);
    }
    /// Makes `listener` the only enter listener, for as long as `owner` lives.
    void AddTriggerEnterListener(const engine::Object& owner, Listener listener);
    template <class T>
    void AddTriggerExitListener(T& owner, void (T::*handler)(engine::Collider2D&)) {
        m_exitListener.Clear();
        m_exitListener.Add(owner, handler);
    }
    void AddTriggerExitListener(const engine::Object& owner, Listener listener);
    /// Removes `owner.handler` from the enter callback; nothing when it is not the listener.
    template <class T>
    void RemoveTriggerEnterListener(T& owner, void (T::*handler)(engine::Collider2D&)) {
        m_enterListener.Remove(owner, handler);
    }
    /// Removes the enter listener that `owner` added.
    void RemoveTriggerEnterListener(const engine::Object& owner) { m_enterListener.RemoveAll(owner); }
    /// Removes the exit listener that `owner` added.
    void RemoveTriggerExitListener(const engine::Object& owner) { m_exitListener.RemoveAll(owner); }

    /// Switches the kept collider on or off; logged when there is none.
    void SetColliderState(bool enabled);
    /// The trigger collider kept when the relay woke; null when there was none or it is gone.
    engine::Collider2D* Collider() const { return m_collider.Get(); }

private:
    engine::Event<engine::Collider2D&> m_enterListener;
    engine::Event<engine::Collider2D&> m_exitListener;
    engine::Ref<engine::Collider2D> m_collider;
};
