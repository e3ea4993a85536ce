#pragma once

#include <optional>
#include <string>
#include <vector>

#include "combat/effects/burning_data.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class ParticleSystem;
}

class HitBox;
class PlayerRunData;
class Unit;

/// The pooled area hit of exploding effects and land mines: on at activation, back in the pool 3 s later.
class PlayerExplosion final : public engine::Component {
public:
    static constexpr float RETURN_DELAY = 3.0f;

    /// Records the layer, finds the hit box and the particles, takes the arena's colour.
    void Awake() override;
    /// Plays its sound, switches the hit box on and starts the return.
    void OnEnable() override;

    void SetDamage(Unit* from, int damage, float accuracy, float critChance, float critDamage,
                   std::optional<BurningData> burning, bool isHealing, std::vector<engine::Ref<Unit>> ignored);
    /// Scale = max(0.1, scale + "explosion_size" % of it).
    void SetArea(const PlayerRunData& runData, float scale);
    /// The count of the particles' first burst.
    void SetSmokeAmount(int count);
    void ShowParticle();

    HitBox* GetHitBox() const;
    Unit* From() const;

    std::vector<std::string> ExplosionSounds;
    float SoundDBMod = -0.1f;

private:
    engine::Routine ExplosionReturnRoutine();
    // Each unit takes one hit from one explosion, however often it steps in and out.
    void OnHit(Unit& unit);

    int m_Layer = 0;
    engine::Ref<Unit> m_from;
    engine::Ref<HitBox> m_hitBox;
    engine::Ref<engine::ParticleSystem> m_particles;
};
