#pragma once

namespace engine {
class TemplateRegistry;
}

class EffectPoolManager;

/// The templates of the run's short visual effects: the fire every unit carries, the pooled particles of hits,
/// slows, heals, gold pickups and boosts, and the hit animation.
class EffectTemplates final {
public:
    static constexpr const char* BURNING_PARTICLES = "Prefabs/Particles/Burning";
    static constexpr const char* HIT_PARTICLES = "Prefabs/Effects/HitParticles";
    static constexpr const char* SPEED_REMOVE_PARTICLES = "Prefabs/Effects/SpeedRemoveParticles";
    static constexpr const char* HEAL_PARTICLES = "Prefabs/Effects/HealParticles";
    static constexpr const char* GOLD_PICK_UP_PARTICLES = "Prefabs/Effects/GoldPickUpParticles";
    static constexpr const char* STATS_BOOST_PARTICLES = "Prefabs/Effects/StatsBoostParticles";
    static constexpr const char* HIT_EFFECT = "Prefabs/Effects/HitEffect";
    /// The clip events of the hit animation that show and hide its spark.
    static constexpr const char* SHOW_HIT_SPARK = "ShowHitSpark";
    static constexpr const char* HIDE_HIT_SPARK = "HideHitSpark";

    static void Register(engine::TemplateRegistry& templates);
    /// Points the manager's template fields at the templates registered here.
    static void Configure(EffectPoolManager& manager);
};
