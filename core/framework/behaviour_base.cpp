#include "core/framework/behaviour_base.h"

#include "core/framework/update_manager.h"

void BehaviourBase::Awake() {
    Register();
}

void BehaviourBase::OnEnable() {
    Register();
}

void BehaviourBase::OnDisable() {
    Unregister();
}

void BehaviourBase::OnDestroy() {
    Unregister();
}

void BehaviourBase::Register() {
    if (m_registered) return;
    UpdateManager::AddItem(*this);
    // Set even without a dispatcher: the component joins one only after being disabled and enabled again.
    m_registered = true;
}

void BehaviourBase::Unregister() {
    if (!m_registered) return;
    UpdateManager::RemoveSpecificItem(*this);
    m_registered = false;
}
