/*
 * Passes a particle system's stop on to the callback given in `Init` and adjusts the size of its
 * first burst. `Awake` has to run before `ScaleFirstBurst`, because it finds the system and
 * records the burst count that scaling starts from.
 */
#include "combat/particles/particle_event.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/render/particle_system.h"

void ParticleEvent::Awake() {
    if (!ParticleSystem) ParticleSystem = GetComponent<engine::ParticleSystem>();
    engine::ParticleSystem* system = ParticleSystem.Get();
    if (!system) {
        engine::Log::Error("{}: ParticleEvent has no particle system to report", Name());
        return;
    }
    system->Stopped().Add(*this, &ParticleEvent::OnSystemStopped);
    const std::vector<engine::ParticleBurst>& bursts = system->Settings().bursts;
    // Recorded before any scaling overwrites the settings; without bursts it stays 0 and
    // `ScaleFirstBurst` returns early.
    if (!bursts.empty()) m_authoredBurst = bursts.front().minCount;
}

void ParticleEvent::OnDestroy() {
    if (engine::ParticleSystem* system = ParticleSystem.Get()) {
        system->Stopped().Remove(*this, &ParticleEvent::OnSystemStopped);
    }
}

void ParticleEvent::Init(std::string templatePath, StoppedCallback callback) {
    m_template = std::move(templatePath);
    onParticleStoped = std::move(callback);
}

void ParticleEvent::ScaleFirstBurst(float size) {
    engine::ParticleSystem* system = ParticleSystem.Get();
    if (!system || system->Settings().bursts.empty()) return;
    engine::ParticleBurst& burst = system->Settings().bursts.front();
    // The product is cut to a whole number: 10 × 0.25 = 2.5 emits 2, and 10 × 0.05 = 0.5 would
    // emit 0 but is raised to 1. Equal minimum and maximum leave no random spread.
    burst.minCount = burst.maxCount = std::max(1, static_cast<int>(static_cast<float>(m_authoredBurst) * size));
}

void ParticleEvent::OnSystemStopped(engine::ParticleSystem& /*system*/) {
    if (onParticleStoped) onParticleStoped(*this);
}
