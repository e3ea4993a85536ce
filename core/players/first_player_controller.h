#pragma once

#include <memory>
#include <string_view>

#include "core/players/player_controller.h"
#include "core/players/player_vitality.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/vector2.h"

namespace engine {
class Animator;
class Collider2D;
}  // namespace engine

class PlayerReferences;
class WeaponStats;

/// The local player: walks where the move joystick points, lays its weapons out in a ring, attracts and collects
/// pickups, regenerates, heals and steals life, turns briefly invulnerable after a hit and answers dodges, hits
/// and heals with its items' effects. Every wave it rebuilds weapons, looks and stats from its run data.
class FirstPlayerController final : public PlayerController {
public:
    /// Routine names, so a routine can be stopped or restarted on its own.
    static constexpr std::string_view HP_LOSS_ROUTINE = "HpLossRoutine";
    static constexpr std::string_view ALIEN_EYES_ROUTINE = "AlienEyesRoutine";
    /// Seconds of invulnerability after a revive.
    static constexpr float REBIRTH_INVULNERABILITY = 3.0f;

    /// The unit's wake-up, then listens to the health changes and to the heal and life-steal events.
    void Awake() override;
    /// Takes the attract and pickup areas' listeners.
    void Start() override;
    /// Leaves the events and relays it listened to.
    void OnDestroy() override;

    /// Every wave start: resets the wave state, rebuilds weapons, looks and stats, and sets the starting health.
    void Init() override;
    void OnUpdate() override;
    void OnFixUpdate() override;
    DamageResult TakeDamage(int damage, HitBox* hitBox, bool dodgeable, bool armorApplies, std::string_view clip,
                            float effectScale, bool ignoreInvulnerability) override;
    /// Armour as a factor on the damage, at least 1.
    int ApplyArmor(int damage, bool armorApplies, bool isCrit) override;
    /// Walk or stand: temporary stats and materials per second while playing, the walk look, the facing and the
    /// velocity at full speed in the movement's direction.
    void FaceMovementDirection(engine::Vector2 movement) override;
    bool IsLocalPlayer() const override { return true; }

    /// Maximum health, speed, armour and dodge from the run data's total stats.
    void UpdatePlayerStats() override;
    /// The HUD's vignette, the life bar over the player, then the HUD's health bar and text.
    void UpdateHealthBar(float current, float max) override;
    /// Heals up to the maximum; "torture" blocks it unless `ignoreTorture`. A heal plays a sound, shows its number
    /// and may hurt a random enemy ("dmg_when_heal").
    void OnHealingEffect(int amount, bool ignoreTorture) override;
    /// The wave ended: movement off, pickups forgotten, every routine stopped.
    void CleanUp();
    /// Back to life at the origin with full health and a moment of invulnerability.
    void Rebirth();

    engine::Ref<::PlayerReferences> PlayerReferences;
    std::shared_ptr<WeaponStats> ExplosionStats;
    /// Regeneration, life steal and the invulnerability after a hit.
    PlayerVitality Vitality{*this};

private:
    engine::Routine HpLossRoutine();
    engine::Routine AlienEyesRoutine();

    void OnAttractAreaEnter(engine::Collider2D& other) override;
    /// The animator of `PlayerReferences`.
    engine::Animator* WalkAnimator() const override;

    void PrepareExplosionStats();
    /// The dodge rewards: "dmg_on_dodge" hits the attacker, "heal_on_dodge" heals.
    void OnDodged(const PlayerRunData& data, HitBox* hitBox);
    engine::Animator* PlayerAnimator() const;
};
