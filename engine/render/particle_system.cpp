/*
 * Emits, moves and ages particles on the CPU. Simulate drives the cycle through EmitUntil, which
 * fires due bursts and the steady rate by way of Emit and EmitOne, then moves the particles, drops
 * the expired ones and restyles the rest. m_emitting covers the cycle alone, while m_playing stays
 * set until a step finds no particle left; that difference triggers the stopped report.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/guard.h"
#include "engine/core/transform.h"
#include "engine/render/render_system.h"

namespace engine {
namespace {

// A frame this long or longer would emit a flood; the cycle catches up at most this much at once.
constexpr float MAX_STEP = 0.25f;
// Cycles one step may run through; a very short looping cycle would otherwise spin.
constexpr int MAX_CYCLES_PER_STEP = 16;

}  // namespace

void ParticleSystem::Awake() {
    // The generator turns a seed of 0 into 1, so without the added 1 indices 0 and 1 would share a
    // sequence.
    m_random.seed(GetObjectId().index + 1u);
}

void ParticleSystem::OnEnable() {
    RenderSystem::Get().Add(*this);
    if (m_settings.playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
    // Find does not create a render system, as Get would, merely to leave it.
    if (RenderSystem* system = RenderSystem::Find()) system->Remove(*this);
    m_particles.clear();
    m_playing = false;
    m_emitting = false;
}

void ParticleSystem::Play() {
    if (m_emitting) return;
    m_playing = true;
    m_emitting = true;
    m_time = 0.0f;
    m_rateCarry = 0.0f;
    m_cycleStart = true;
}

void ParticleSystem::Stop(bool clear) {
    // m_playing stays set even with `clear`, so the stopped report comes from the next Simulate,
    // not from here.
    m_emitting = false;
    if (clear) m_particles.clear();
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i)
        EmitOne();
    // Particles emitted by hand also count as playing, so their end is reported too.
    if (!m_particles.empty()) m_playing = true;
}

float ParticleSystem::Draw(float min, float max) {
    // The distributions need ordered bounds; equal or reversed ones give the minimum and use up no
    // random number.
    if (max <= min) return min;
    return std::uniform_real_distribution<float>(min, max)(m_random);
}

int ParticleSystem::DrawCount(int min, int max) {
    if (max <= min) return std::max(min, 0);
    return std::max(std::uniform_int_distribution<int>(min, max)(m_random), 0);
}

void ParticleSystem::EmitOne() {
    if (static_cast<int>(m_particles.size()) >= m_settings.maxParticles) return;
    const Transform& transform = GetTransform();
    const float half = std::clamp(m_settings.arc, 0.0f, 360.0f) * 0.5f;
    const float degrees = transform.Rotation() + Draw(-half, half);
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    const Vector2 direction{std::cos(radians), std::sin(radians)};
    Particle particle;
    // The square root spreads births evenly over the disc instead of crowding its centre.
    particle.position = direction * (m_settings.radius * std::sqrt(Draw(0.0f, 1.0f)));
    if (m_settings.worldSpace) particle.position += transform.Position();
    // The birth offset and the velocity share one direction, so particles fly straight outward
    // from the centre.
    particle.velocity = direction * Draw(m_settings.speedMin, m_settings.speedMax);
    particle.lifetime = std::max(Draw(m_settings.lifetimeMin, m_settings.lifetimeMax), 1e-3f);
    particle.startSize = particle.size = Draw(m_settings.sizeMin, m_settings.sizeMax);
    particle.startColor = m_settings.startColor;
    particle.color = Colors::Multiply(particle.startColor, m_settings.colorOverLifetimeStart);
    m_particles.push_back(particle);
}

Vector2 ParticleSystem::ParticleWorldPosition(const Particle& particle) const {
    return m_settings.worldSpace ? particle.position : particle.position + GetTransform().Position();
}

void ParticleSystem::EmitUntil(float end) {
    // The first instant of a cycle belongs to it, so a burst at time 0 fires in the first step after Play.
    const bool cycleStart = m_cycleStart;
    m_cycleStart = false;
    for (const ParticleBurst& burst : m_settings.bursts) {
        bool due = (cycleStart ? burst.time >= m_time : burst.time > m_time) && burst.time <= end;
        if (due) Emit(DrawCount(burst.minCount, burst.maxCount));
    }
    // Fractions carry over between steps: 30 per second over 0.05 s owes 1.5, so one is born now
    // and two in the next such step.
    m_rateCarry += (end - m_time) * std::max(m_settings.rateOverTime, 0.0f);
    const int owed = static_cast<int>(m_rateCarry);
    m_rateCarry -= static_cast<float>(owed);
    Emit(owed);
    m_time = end;
}

void ParticleSystem::Simulate(float deltaTime) {
    float remaining = std::clamp(deltaTime, 0.0f, MAX_STEP);
    const float step = remaining;
    // A looping 0.1 s cycle stepped by 0.25 s runs two whole cycles and half of a third.
    for (int cycle = 0; m_emitting && cycle < MAX_CYCLES_PER_STEP; ++cycle) {
        const float end = std::min(m_time + remaining, m_settings.duration);
        remaining -= std::max(end - m_time, 0.0f);
        // If the duration was cut below the current time, this keeps the clock from running
        // backwards.
        EmitUntil(std::max(end, m_time));
        if (m_time < m_settings.duration) break;
        if (m_settings.looping && m_settings.duration > 0.0f) {
            m_time = 0.0f;
            m_cycleStart = true;
        } else {
            m_emitting = false;
        }
    }
    // Clamped so strong damping stops a particle instead of reversing it: damping 5 over 0.25 s
    // would give -0.25.
    const float keep = std::max(0.0f, 1.0f - m_settings.damping * step);
    for (Particle& particle : m_particles) {
        particle.age += step;
        particle.position += particle.velocity * step;
        particle.velocity *= keep;
    }
    // Removing expired particles first keeps t below 1 in the loop that follows.
    std::erase_if(m_particles, [](const Particle& p) { return p.age >= p.lifetime; });
    for (Particle& particle : m_particles) {
        const float t = particle.age / particle.lifetime;
        particle.size = particle.startSize * (1.0f + (m_settings.endSizeFactor - 1.0f) * t);
        particle.color = Colors::Multiply(
            particle.startColor, Colors::Lerp(m_settings.colorOverLifetimeStart, m_settings.colorOverLifetimeEnd, t));
    }
    if (m_playing && !m_emitting && m_particles.empty()) {
        // Cleared before the report, so a listener that calls Play or Emit starts a run that stays
        // marked as playing.
        m_playing = false;
        Guarded(Name(), "ParticleSystem stopped report", [&] { m_stopped.Raise(*this); });
    }
}

}  // namespace engine
