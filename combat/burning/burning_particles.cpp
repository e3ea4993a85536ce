/*
 * Tracks the entities touching a trigger circle and, on update, passes the held burning record's
 * remaining spread to one burning unit among them. The circle's enabled flag is the only spreading
 * switch, while the record gates both the particle colour and the hand-over. The record has to be
 * set before StartEmitting for the colour to follow it, and InitData drops it between lives.
 */
#include "combat/burning/burning_particles.h"

#include <algorithm>

#include "core/run/player_run_data.h"
#include "core/units/entity.h"
#include "core/units/find_in_parents.h"
#include "core/units/local_run_data.h"
#include "engine/core/log.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/render/particle_system.h"

void BurningParticles::Awake() {
    if (!Particle) Particle = GetComponent<engine::ParticleSystem>();
    if (!Collider) Collider = GetComponent<engine::CircleCollider2D>();
    if (!Particle) engine::Log::Error("{}: burning particles without a particle system show no fire", Name());
    if (!Collider) engine::Log::Error("{}: burning particles without a spread area never spread", Name());
}

void BurningParticles::OnTriggerEnter2D(engine::Collider2D& other) {
    Entity* unit = FindInParents<Entity>(other.GetSceneObject());
    // Death is checked only on entry here; a unit that dies inside stays listed, so OnUpdate
    // checks again.
    if (unit && !unit->IsDead) m_unitsInRange.emplace_back(*unit);
}

void BurningParticles::OnTriggerExit2D(engine::Collider2D& other) {
    Entity* unit = FindInParents<Entity>(other.GetSceneObject());
    if (!unit) return;
    // Erases a single entry: a unit that entered with two colliders is listed twice and stays in
    // range until both have left.
    auto found = std::find_if(m_unitsInRange.begin(), m_unitsInRange.end(),
                              [&](const engine::Ref<Entity>& entry) { return entry.Get() == unit; });
    if (found != m_unitsInRange.end()) m_unitsInRange.erase(found);
}

void BurningParticles::StartEmitting() {
    if (engine::ParticleSystem* particle = Particle.Get()) particle->Play();
    UpdateColor();
}

void BurningParticles::StopEmitting() {
    if (engine::ParticleSystem* particle = Particle.Get()) particle->Stop();
}

void BurningParticles::UpdateColor() {
    engine::ParticleSystem* particle = Particle.Get();
    if (!particle || !BurningData) return;
    particle->SetStartColor(BurningData->BurningType == BurningType::ENGINEERING ? BlueColor : RedColor);
}

void BurningParticles::ActivateSpread() {
    if (engine::CircleCollider2D* area = Collider.Get()) area->SetEnabled(true);
}

void BurningParticles::DeactivateSpread() {
    if (engine::CircleCollider2D* area = Collider.Get()) area->SetEnabled(false);
}

bool BurningParticles::IsSpreading() const {
    const engine::CircleCollider2D* area = Collider.Get();
    return area && area->IsEnabled();
}

void BurningParticles::InitData() {
    // A pooled unit comes back without the fire of its last life; only a new application lights it again.
    BurningData.reset();
    if (engine::ParticleSystem* particle = Particle.Get()) particle->Stop(true);
    if (LocalRunData::OrDefaults().GetInt("burning_spread") <= 0) DeactivateSpread();
}

void BurningParticles::OnUpdate() {
    if (!IsSpreading() || !BurningData || BurningData->Spread <= 0 || m_unitsInRange.empty()) return;
    auto target = std::find_if(m_unitsInRange.begin(), m_unitsInRange.end(), [](const engine::Ref<Entity>& entry) {
        // A reference may have gone empty since its unit entered, hence the null test before the
        // state checks.
        const Entity* unit = entry.Get();
        return unit && !unit->IsDead && unit->IsBurning();
    });
    if (target == m_unitsInRange.end()) return;
    // Resolved before the hand-over: applying the fire may change what is in range.
    Entity* unit = target->Get();
    // Lowered before the copy so the receiver gets the reduced count: with Spread 3 the copy
    // carries 2 and this record drops to 0, which stops the next update at the guard above.
    BurningData->Spread = std::max(0, BurningData->Spread - 1);
    // The leading :: names the type, which the member of the same name hides here.
    const ::BurningData handed = *BurningData;
    BurningData->Spread = 0;
    unit->ApplyBurning(handed);
}
