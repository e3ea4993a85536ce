#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/component_type.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {

class Collider2D;
class Collision2D;
class SceneObject;
class Transform;

/// Something attached to a scene object: it receives the lifecycle (Awake, OnEnable, Start, OnDisable,
/// OnDestroy) and, when its class overrides them, the engine's per-frame callbacks.
/// Hooks are public so the engine can tell at compile time which ones a class overrides; game code never calls them.
class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    /// Once, when the object is first active in the hierarchy (even while the component is disabled).
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before the component's first frame, if it is enabled then.
    virtual void Start() {}
    virtual void OnDisable() {}
    /// Once, when the component or its object is destroyed, if it has woken.
    virtual void OnDestroy() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnGUI() {}
    /// Physics reports to every component of both objects, after the physics step; an exit also comes at once
    /// when one of the two colliders is disabled, deactivated or destroyed. `other` is the collider on the other
    /// object, valid for the call only.
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}

    /// Base of the class-flag computation; a class family hides it with its own.
    template <class T>
    static constexpr uint32_t ClassFlags() {
        return 0;
    }

    SceneObject& GetSceneObject() const { return *m_owner; }
    Transform& GetTransform() const;
    const std::string& Name() const;
    const ComponentType& Type() const { return *m_type; }

    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    /// Enabled and its object active in the hierarchy.
    bool IsActiveAndEnabled() const;
    bool HasStarted() const { return m_started; }

    template <class T>
    T* GetComponent() const;

    /// Starts a routine on this component: its first part runs now. It ends when the component is disabled or
    /// destroyed.
    RoutineHandle StartRoutine(Routine routine);
    RoutineHandle StartRoutine(std::string_view name, Routine routine);
    void StopRoutine(RoutineHandle handle);
    /// Stops every routine started under `name`.
    void StopRoutine(std::string_view name);
    void StopAllRoutines();

    /// Calls `callback` after `delay` seconds of game time, unless cancelled or the component stops first.
    void Invoke(std::string_view name, float delay, std::function<void()> callback);
    void CancelInvoke(std::string_view name);
    void CancelInvoke();
    bool IsInvoking(std::string_view name) const;

private:
    friend class SceneObject;
    friend class Lifecycle;

    SceneObject* m_owner = nullptr;  // the owning object, which outlives its components
    const ComponentType* m_type = nullptr;
    bool m_enabled = true;
    bool m_awake = false;
    bool m_enableDelivered = false;
    bool m_started = false;
    bool m_destroying = false;
    int m_hookSlots[4] = {-1, -1, -1, -1};
};

template <class T>
const ComponentType& ComponentType::Of() {
    static const ComponentType type = [] {
        ComponentType t;
        t.name = TypeName<T>();
        if (OverridesHook<Component>(&T::Update)) t.engineHooks |= HOOK_UPDATE;
        if (OverridesHook<Component>(&T::FixedUpdate)) t.engineHooks |= HOOK_FIXED_UPDATE;
        if (OverridesHook<Component>(&T::LateUpdate)) t.engineHooks |= HOOK_LATE_UPDATE;
        if (OverridesHook<Component>(&T::OnGUI)) t.engineHooks |= HOOK_ON_GUI;
        t.classFlags = T::template ClassFlags<T>();
        return t;
    }();
    return type;
}

template <class T>
T* ComponentType::Cast(Component& component) const {
    if constexpr (std::is_base_of_v<T, Component>) {
        return &component;
    } else {
        const uint32_t id = TypeId<T>();
        if (id >= m_kinship.size()) m_kinship.resize(id + 1, Kinship::UNKNOWN);
        Kinship& kinship = m_kinship[id];
        if (kinship == Kinship::UNKNOWN) kinship = dynamic_cast<T*>(&component) ? Kinship::IS_A : Kinship::UNRELATED;
        if (kinship == Kinship::UNRELATED) return nullptr;
        // An interface beside Component needs the cross-cast; a component class is a plain downcast.
        if constexpr (std::is_base_of_v<Component, T>) {
            return static_cast<T*>(&component);
        } else {
            return dynamic_cast<T*>(&component);
        }
    }
}

}  // namespace engine

#include "engine/core/scene_object.h"

template <class T>
T* engine::Component::GetComponent() const {
    return m_owner->GetComponent<T>();
}
