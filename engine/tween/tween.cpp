#include "engine/tween/tween.h"

#include "engine/core/log.h"
#include "engine/tween/tween_system.h"

namespace engine {

Tween& Tween::OnComplete(std::function<void()> callback) {
    TweenSystem* system = TweenSystem::Find();
    if (!system || !system->SetOnComplete(m_id, std::move(callback)))
        Log::Warning("Tween: a completion callback was set on tween {}, which no longer runs; it will not be called",
                     m_id);
    return *this;
}

void Tween::Kill() {
    if (TweenSystem* system = TweenSystem::Find()) system->Kill(m_id);
}

bool Tween::IsActive() const {
    const TweenSystem* system = TweenSystem::Find();
    return system && system->IsActive(m_id);
}

}  // namespace engine
