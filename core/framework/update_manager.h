#pragma once

#include <vector>

#include "core/framework/behaviour_base.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

/// The scene's dispatcher: receives the engine's per-frame, fixed-step, late and GUI callbacks and runs the
/// matching hooks of the registered `BehaviourBase` components in registration order, plus a slow pass at most
/// every `SlowUpdateTime` seconds of game time.
class UpdateManager final : public engine::Component {
public:
    using List = std::vector<engine::Ref<BehaviourBase>>;

    /// The dispatcher of the loaded scenes, looked up again after the kept one was destroyed; null when none.
    static UpdateManager* instance();
    static void AddItem(BehaviourBase& component);
    static void RemoveSpecificItem(BehaviourBase& component);
    /// Unregisters the component from the current dispatcher, if any, and destroys its scene object.
    static void RemoveSpecificItemAndDestroyIt(BehaviourBase& component);

    static void ExtendAndAddItemToArray(List& list, BehaviourBase& item);
    static void ShrinkAndRemoveItemToArray(List& list, const BehaviourBase& item);
    static bool CheckIfArrayContainsItem(const List& list, const BehaviourBase& item);

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnGUI() override;
    void OnDestroy() override;

    void Register(BehaviourBase& component);
    void Unregister(const BehaviourBase& component);

    const List& UpdateList() const { return m_update; }
    const List& FixedUpdateList() const { return m_fixedUpdate; }
    const List& LateUpdateList() const { return m_lateUpdate; }
    const List& SlowUpdateList() const { return m_slowUpdate; }
    const List& GUIUpdateList() const { return m_guiUpdate; }

    float SlowUpdateTime = 0.5f;

private:
    void SlowPass();
    template <class Hook>
    void RunLoop(const List& list, const char* hookName, Hook hook);

    static engine::Ref<UpdateManager> s_instance;

    List m_update;
    List m_fixedUpdate;
    List m_lateUpdate;
    List m_slowUpdate;
    List m_guiUpdate;
    bool m_started = false;
    float m_lastSlowPass = 0.0f;
};
