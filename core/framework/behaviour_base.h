#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/core/component.h"

namespace engine {
class Transform;
}

/// Loops of the update dispatcher a class takes part in.
enum UpdateLoop : uint32_t {
    LOOP_UPDATE = 1u << 0,
    LOOP_FIXED_UPDATE = 1u << 1,
    LOOP_SLOW_UPDATE = 1u << 2,
    LOOP_GUI_UPDATE = 1u << 3,
    LOOP_LATE_UPDATE = 1u << 4,
};

/// Base of the components ticked by the scene's `UpdateManager`. It registers itself when it wakes or is
/// enabled and unregisters when disabled or destroyed, and joins exactly the loops whose hook its class (or a
/// class between it and this base) overrides. Subclasses that override Awake or OnDestroy call the base.
class BehaviourBase : public engine::Component {
public:
    static constexpr size_t LOOP_COUNT = 5;

    void OnDestroy() override;
    void OnDisable() override;
    virtual void OnUpdate() {}
    virtual void OnGUIUpdate() {}
    void OnEnable() override;
    void Awake() override;
    virtual void OnSlowUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnFixedUpdate() {}

    /// The loops of class T, worked out once per class from the hooks it declares.
    template <class T>
    static constexpr uint32_t ClassFlags() {
        uint32_t loops = 0;
        if (engine::OverridesHook<BehaviourBase>(&T::OnUpdate)) loops |= LOOP_UPDATE;
        if (engine::OverridesHook<BehaviourBase>(&T::OnFixedUpdate)) loops |= LOOP_FIXED_UPDATE;
        if (engine::OverridesHook<BehaviourBase>(&T::OnSlowUpdate)) loops |= LOOP_SLOW_UPDATE;
        if (engine::OverridesHook<BehaviourBase>(&T::OnGUIUpdate)) loops |= LOOP_GUI_UPDATE;
        if (engine::OverridesHook<BehaviourBase>(&T::OnLateUpdate)) loops |= LOOP_LATE_UPDATE;
        return loops;
    }
    uint32_t UpdateLoops() const { return Type().classFlags; }

    /// The component's placement in the scene.
    engine::Transform& CachedPlacement() const { return GetTransform(); }
    bool IsRegistered() const { return m_registered; }

private:
    friend class DispatchList;

    void Register();
    void Unregister();

    bool m_registered = false;
    // Its index in each loop's list of the dispatcher, so that leaving a list takes no search; -1 when out.
    std::array<int32_t, LOOP_COUNT> m_dispatchSlots = {-1, -1, -1, -1, -1};
};
