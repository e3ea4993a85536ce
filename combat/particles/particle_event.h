#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class ParticleSystem;
}

/// On every pooled particle template and its instances: reports when the particle system has stopped, which is
/// how an instance goes back to its pool.
class ParticleEvent final : public engine::Component {
public:
    using StoppedCallback = std::function<void(ParticleEvent&)>;

    /// Takes the particle system of its object when none was set, and listens to its stop.
    void Awake() override;
    void OnDestroy() override;

    /// Remembers the template the instance was made from and whom to tell when it stops.
    void Init(std::string templatePath, StoppedCallback callback);
    const std::string& Template() const { return m_template; }
    /// The first burst emits its authored count × `size`, at least 1. Always from the template's count, so an
    /// instance reused at another size is not left with the last one's.
    void ScaleFirstBurst(float size);

    engine::Ref<engine::ParticleSystem> ParticleSystem;
    StoppedCallback onParticleStoped;

private:
    void OnSystemStopped(engine::ParticleSystem& system);

    std::string m_template;
    int m_authoredBurst = 0;
};
