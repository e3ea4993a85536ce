#pragma once

#include <array>

#include "core/framework/behaviour_base.h"
#include "core/framework/dispatch_list.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

/// The scene's dispatcher: receives the engine's per-frame, fixed-step, late and GUI callbacks and runs the
/// matching hooks of the registered `BehaviourBase` components in registration order, plus a slow pass at most
/// every `SlowUpdateTime` seconds of game time. Registering and unregistering take constant time whatever the
/// number registered (see `DispatchList` for what happens when they come during a pass).
class UpdateManager final : public engine::Component {
public:
    /// The dispatcher of the loaded scenes, looked up again after the kept one was destroyed; null when none.
    static UpdateManager* instance();
    static void AddItem(BehaviourBase& component);
    static void RemoveSpecificItem(BehaviourBase& component);
    /// Unregisters the component from the current dispatcher, if any, and destroys its scene object.
    static void RemoveSpecificItemAndDestroyIt(BehaviourBase& component);

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnGUI() override;
    void OnDestroy() override;

    /// Appends the component to the list of every loop its class joins.
    void Register(BehaviourBase& component);
    /// Takes the component out of every list that holds it.
    void Unregister(BehaviourBase& component);

    const DispatchList& UpdateList() const { return m_update; }
    const DispatchList& FixedUpdateList() const { return m_fixedUpdate; }
    const DispatchList& LateUpdateList() const { return m_lateUpdate; }
    const DispatchList& SlowUpdateList() const { return m_slowUpdate; }
    const DispatchList& GUIUpdateList() const { return m_guiUpdate; }

    float SlowUpdateTime = 0.5f;

private:
    std::array<DispatchList*, BehaviourBase::LOOP_COUNT> Lists();
    void SlowPass();
    template <class Hook>
    static void RunLoop(DispatchList& list, const char* hookName, Hook hook);

    static engine::Ref<UpdateManager> s_instance;

    DispatchList m_update{LOOP_UPDATE};
    DispatchList m_fixedUpdate{LOOP_FIXED_UPDATE};
    DispatchList m_lateUpdate{LOOP_LATE_UPDATE};
    DispatchList m_slowUpdate{LOOP_SLOW_UPDATE};
    DispatchList m_guiUpdate{LOOP_GUI_UPDATE};
    bool m_started = false;
    float m_lastSlowPass = 0.0f;
};
