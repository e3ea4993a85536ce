#include "core/framework/update_manager.h"

#include <algorithm>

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

void UpdateManager::ExtendAndAddItemToArray(List& list, BehaviourBase& item) {
    list.emplace_back(item);
}

void UpdateManager::ShrinkAndRemoveItemToArray(List& list, const BehaviourBase& item) {
    auto it = std::find_if(list.begin(), list.end(),
                           [&](const engine::Ref<BehaviourBase>& e) { return e.GetObjectId() == item.GetObjectId(); });
    if (it != list.end()) list.erase(it);
}

bool UpdateManager::CheckIfArrayContainsItem(const List& list, const BehaviourBase& item) {
    return std::any_of(list.begin(), list.end(),
                       [&](const engine::Ref<BehaviourBase>& e) { return e.GetObjectId() == item.GetObjectId(); });
}

void UpdateManager::Register(BehaviourBase& component) {
    uint32_t loops = component.UpdateLoops();
    if (loops & LOOP_UPDATE) ExtendAndAddItemToArray(m_update, component);
    if (loops & LOOP_FIXED_UPDATE) ExtendAndAddItemToArray(m_fixedUpdate, component);
    if (loops & LOOP_SLOW_UPDATE) ExtendAndAddItemToArray(m_slowUpdate, component);
    if (loops & LOOP_GUI_UPDATE) ExtendAndAddItemToArray(m_guiUpdate, component);
    if (loops & LOOP_LATE_UPDATE) ExtendAndAddItemToArray(m_lateUpdate, component);
}

void UpdateManager::Unregister(const BehaviourBase& component) {
    for (List* list : {&m_update, &m_fixedUpdate, &m_slowUpdate, &m_guiUpdate, &m_lateUpdate}) {
        if (CheckIfArrayContainsItem(*list, component)) ShrinkAndRemoveItemToArray(*list, component);
    }
}

void UpdateManager::Start() {
    m_started = true;
}

template <class Hook>
void UpdateManager::RunLoop(const List& list, const char* hookName, Hook hook) {
    // The list and its length are read again at every step: hooks may register or remove components.
    for (size_t i = 0; i < list.size(); ++i) {
        BehaviourBase* component = list[i].Get();
        if (!component || !component->IsEnabled()) continue;
        engine::Guarded(component->Name(), hookName, [&] { (component->*hook)(); });
    }
}

void UpdateManager::Update() {
    if (!m_started) return;
    SlowPass();
    RunLoop(m_update, "OnUpdate", &BehaviourBase::OnUpdate);
}

void UpdateManager::SlowPass() {
    if (m_slowUpdate.empty()) return;
    float now = engine::Time::time();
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
    m_update.clear();
    m_fixedUpdate.clear();
    m_lateUpdate.clear();
    m_slowUpdate.clear();
    m_guiUpdate.clear();
}
