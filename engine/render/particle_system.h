#pragma once

#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/vector2.h"
#include "engine/render/colors.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite.h"

namespace engine {

template <class T>
class ComponentList;

/// A number of particles emitted at once, `time` seconds into each cycle; the count is drawn from
/// [minCount, maxCount], both ends included.
struct ParticleBurst {
    float time = 0.0f;
    int minCount = 10;
    int maxCount = 10;
};

/// How a particle system emits and how its particles live. Sizes and speeds are world units (pixels),
/// angles degrees.
struct ParticleSettings {
    /// Seconds of one emission cycle; a system that does not loop stops emitting after one.
    float duration = 1.0f;
    bool looping = false;
    bool playOnAwake = true;
    float lifetimeMin = 1.0f;
    float lifetimeMax = 1.0f;
    float speedMin = 100.0f;
    float speedMax = 100.0f;
    /// Diameter of a particle when it is born.
    float sizeMin = 8.0f;
    float sizeMax = 8.0f;
    /// Share of the birth size left at the end of a particle's life.
    float endSizeFactor = 1.0f;
    /// Each particle's colour is the start colour times the colour over its lifetime, which runs from
    /// `colorOverLifetimeStart` to `colorOverLifetimeEnd`.
    Color startColor = Colors::WHITE;
    Color colorOverLifetimeStart = Colors::WHITE;
    Color colorOverLifetimeEnd = Colors::WHITE;
    /// Share of its speed a particle loses per second (0 keeps it).
    float damping = 0.0f;
    /// Particles per second while emitting.
    float rateOverTime = 0.0f;
    std::vector<ParticleBurst> bursts;
    /// Particles are born within this radius of the system and fly off within `arc` degrees centred on the
    /// system's facing (+x turned by its rotation); 360 sends them every way.
    float radius = 0.0f;
    float arc = 360.0f;
    /// Particles beyond this many are not born.
    int maxParticles = 1000;
    /// World-space particles stay where they were born when the system moves; local ones move with it.
    bool worldSpace = true;
    /// Drawn for each particle; none draws a soft round dot.
    std::shared_ptr<const Sprite> sprite;
    /// Where the particles are drawn among the sprites (`SortingLayers` rank and order in it).
    int sortingLayer = SortingLayers::ValueOf("Effect").value_or(0);
    int sortingOrder = 0;
};

/// A CPU particle system on its object: bursts and steady emission, particles with a lifetime, speed, size and
/// colour over their lifetime (no gravity). Once it has stopped emitting and its last particle has died it
/// reports `Stopped` (a system that loops stops only when told to). Deactivating its object clears it without
/// a report. Its random draws are its own, so visual effects never shift the game's random sequence.
class ParticleSystem final : public Component {
public:
    struct Particle {
        Vector2 position;
        Vector2 velocity;
        float age = 0.0f;
        float lifetime = 1.0f;
        /// Size and colour at birth, and now.
        float startSize = 1.0f;
        float size = 1.0f;
        Color startColor;
        Color color;
    };

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    ParticleSettings& Settings() { return m_settings; }
    const ParticleSettings& Settings() const { return m_settings; }
    /// Colour of the particles born from now on.
    void SetStartColor(Color color) { m_settings.startColor = color; }

    /// Starts a new emission cycle; a system already emitting goes on as it is.
    void Play();
    /// Stops emitting; live particles play out unless `clear`, which removes them at once.
    void Stop(bool clear = false);
    void Clear() { m_particles.clear(); }
    /// Emits `count` particles now, whether playing or not.
    void Emit(int count);
    bool IsEmitting() const { return m_emitting; }
    /// Emitting or still showing particles.
    bool IsPlaying() const { return m_playing; }
    size_t ParticleCount() const { return m_particles.size(); }
    const std::vector<Particle>& Particles() const { return m_particles; }
    /// Seconds into the current emission cycle.
    float Time() const { return m_time; }
    /// Where the particles are, in world units: their own positions for world-space systems, offset by the
    /// system's position for local ones.
    Vector2 ParticleWorldPosition(const Particle& particle) const;

    /// Raised once each time the system has stopped emitting and its last particle has died.
    Event<ParticleSystem&>& Stopped() { return m_stopped; }
    /// Seeds the system's own random draws (reproducible effects in tests).
    void Seed(uint32_t seed) { m_random.seed(seed); }

    /// Moves the system on by `deltaTime` seconds: emission, then ageing and moving the particles, then the
    /// stop report. The render system calls it in the animation phase.
    void Simulate(float deltaTime);

private:
    friend class ComponentList<ParticleSystem>;

    void EmitOne();
    /// Emission of the current cycle from its time now to `end`, with the bursts due on the way.
    void EmitUntil(float end);
    float Draw(float min, float max);
    int DrawCount(int min, int max);

    ParticleSettings m_settings;
    std::vector<Particle> m_particles;
    Event<ParticleSystem&> m_stopped;
    std::minstd_rand m_random;
    float m_time = 0.0f;
    float m_rateCarry = 0.0f;  // part of a particle owed by the steady emission
    bool m_playing = false;
    bool m_emitting = false;
    bool m_cycleStart = true;  // nothing emitted yet in this cycle: its time-0 bursts are still due
    int m_listSlot = -1;
};

}  // namespace engine
