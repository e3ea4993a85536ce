#pragma once

#include <optional>
#include <vector>

#include "combat/effects/burning_data.h"
#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class CircleCollider2D;
class Collider2D;
class ParticleSystem;
}  // namespace engine

class Entity;

/// The fire on a unit: particles in the colour of the burning kind and, while spreading is on, a trigger area
/// that hands the fire on to a burning unit standing in it. Lives on a child of its unit; the unit drives it.
/// It sees its neighbours as entities only, so it needs nothing of the unit beyond the burning hooks.
class BurningParticles final : public engine::Component {
public:
    /// Takes the particle system and the circle trigger of its object when none were set.
    void Awake() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

    /// Plays the particles in the record's colour.
    void StartEmitting();
    /// Stops emitting; the live particles play out.
    void StopEmitting();
    /// The particles take `RedColor` for an elemental record, `BlueColor` for an engineering one; nothing
    /// without a record.
    void UpdateColor();
    void ActivateSpread();
    void DeactivateSpread();
    bool IsSpreading() const;
    /// The per-spawn reset: no record, no particles, and no spreading unless the local player has
    /// "burning_spread" above 0 (then the area stays as it was; only an application switches it on).
    void InitData();
    /// Spreading, each frame of the unit: the first burning unit in range gets this fire, once per application.
    void OnUpdate();

    /// Live entities whose colliders are inside the spread area, once per collider (never the fire's own unit:
    /// parts of one body never meet). Only units among them ever burn, so only they take a hand-over.
    const std::vector<engine::Ref<Entity>>& UnitsInRange() const { return m_unitsInRange; }

    engine::Color RedColor{1.0f, 0.35f, 0.1f, 1.0f};
    engine::Color BlueColor{0.2f, 0.6f, 1.0f, 1.0f};
    engine::Ref<engine::ParticleSystem> Particle;
    /// The spread area; enabled means spreading is on.
    engine::Ref<engine::CircleCollider2D> Collider;
    /// A copy of the last record applied to the unit; the fire spreads this one.
    std::optional<::BurningData> BurningData;

private:
    std::vector<engine::Ref<Entity>> m_unitsInRange;
};
