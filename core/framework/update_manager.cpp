/*
 * Turns the engine callbacks of one component into hook calls on many registered ones.
 * Registration sorts a component into one list per loop it joins, and each callback runs its own
 * list through RunLoop. Nothing is dispatched until Start has run, though components may register
 * earlier.
 */
#include "core/framework/update_manager.h"

#include "core/framework/scene_instance.h"
#include "engine/core/engine.h"
#include "engine/core/guard.h"
#include "engine/core/time.h"

engine::Ref<UpdateManager> UpdateManager::s_instance;

UpdateManager* UpdateManager::instance() {
    return FindSceneInstance(s_instance);
}

void UpdateManager::AddItem(BehaviourBase& component) {
    if (UpdateManager* dispatcher = instance()) dispatcher->Register(component);
}

void UpdateManager::RemoveSpecificItem(BehaviourBase& component) {
    if (UpdateManager* dispatcher = instance()) dispatcher->Unregister(component);
}

void UpdateManager::RemoveSpecificItemAndDestroyIt(BehaviourBase& component) {
    if (UpdateManager* dispatcher = instance()) dispatcher->Unregister(component);
    engine::Destroy(component.GetSceneObject());
}

// UpdateLoops is a bit mask, so one component can land in several lists. It is read only here: a
// later change of the mask has no effect until the component is registered again.
void UpdateManager::Register(BehaviourBase& component) {
    uint32_t loops = component.UpdateLoops();
    if (loops & LOOP_UPDATE) m_update.Add(component);
    if (loops & LOOP_FIXED_UPDATE) m_fixedUpdate.Add(component);
    if (loops & LOOP_SLOW_UPDATE) m_slowUpdate.Add(component);
    if (loops & LOOP_GUI_UPDATE) m_guiUpdate.Add(component);
    if (loops & LOOP_LATE_UPDATE) m_lateUpdate.Add(component);
}

void UpdateManager::Unregister(BehaviourBase& component) {
    // Goes through all the lists instead of asking UpdateLoops, so removal does not depend on what
    // the mask says now.
    for (DispatchList* list : Lists())
        list->Remove(component);
}

std::array<DispatchList*, BehaviourBase::LOOP_COUNT> UpdateManager::Lists() {
    return {&m_update, &m_fixedUpdate, &m_slowUpdate, &m_guiUpdate, &m_lateUpdate};
}

void UpdateManager::Start() {
    m_started = true;
}

template <class Hook>
void UpdateManager::RunLoop(DispatchList& list, const char* hookName, Hook hook) {
    list.Run([&](BehaviourBase& component) {
        // The enabled state is checked at each component's turn, so a disabled one stays
        // registered and resumes once enabled. Each hook gets its own Guarded call, labelled with
        // the component and hook names.
        if (component.IsEnabled()) engine::Guarded(component.Name(), hookName, [&] { (component.*hook)(); });
    });
}

void UpdateManager::Update() {
    if (!m_started) return;
    // Slow hooks run ahead of the ordinary ones in the same frame.
    SlowPass();
    RunLoop(m_update, "OnUpdate", &BehaviourBase::OnUpdate);
}

void UpdateManager::SlowPass() {
    // An empty list leaves the last pass time alone, so a component added after a long idle
    // stretch can run at the next update.
    if (m_slowUpdate.Empty()) return;
    float now = engine::Time::time();
    // With an interval of 0.5 and a last pass at 10.0, a frame at 10.7 runs one pass, and the next
    // is due from 11.2.
    if (now - m_lastSlowPass < SlowUpdateTime) return;
    // Missed intervals are not made up: the next interval counts from this pass.
    m_lastSlowPass = now;
    RunLoop(m_slowUpdate, "OnSlowUpdate", &BehaviourBase::OnSlowUpdate);
}

void UpdateManager::FixedUpdate() {
    if (m_started) RunLoop(m_fixedUpdate, "OnFixedUpdate", &BehaviourBase::OnFixedUpdate);
}

void UpdateManager::LateUpdate() {
    if (m_started) RunLoop(m_lateUpdate, "OnLateUpdate", &BehaviourBase::OnLateUpdate);
}

void UpdateManager::OnGUI() {
    if (m_started) RunLoop(m_guiUpdate, "OnGUIUpdate", &BehaviourBase::OnGUIUpdate);
}

void UpdateManager::OnDestroy() {
    // Drops the registrations held by this dispatcher; components are not moved to another one.
    for (DispatchList* list : Lists())
        list->Clear();
}
