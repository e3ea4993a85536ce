#include "ui/tips/tip_manager.h"

#include "core/framework/port.h"

void TipManager::Awake() {
    Port<FloatingTextPort>::Attach(*this);
}

void TipManager::OnDestroy() {
    Port<FloatingTextPort>::Detach(*this);
}
