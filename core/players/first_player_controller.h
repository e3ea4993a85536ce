#pragma once

#include "core/players/player_controller.h"
#include "engine/core/ref.h"
#include "engine/core/vector2.h"

namespace engine {
class Animator;
class Collider2D;
}  // namespace engine

class PlayerReferences;

/// The local player: walks where the move joystick points, lays its weapons out in a ring, attracts and collects
/// pickups, regenerates, heals and steals life, turns briefly invulnerable after a hit and answers dodges, hits
/// and heals with its items' effects. Every wave it rebuilds weapons, looks and stats from its run data.
class FirstPlayerController final : public PlayerController {
public:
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
    /// Walk or stand: temporary stats and materials per second while playing, the walk look, the facing and the
    /// velocity at full speed in the movement's direction.
    void FaceMovementDirection(engine::Vector2 movement) override;
    bool IsLocalPlayer() const override { return true; }

    /// The HUD's vignette, the life bar over the player, then the HUD's health bar and text.
    void UpdateHealthBar(float current, float max) override;
    /// Back to life at the origin with full health and a moment of invulnerability.
    void Rebirth();

    engine::Ref<::PlayerReferences> PlayerReferences;

private:
    void OnAttractAreaEnter(engine::Collider2D& other) override;
    /// The animator of `PlayerReferences`.
    engine::Animator* WalkAnimator() const override;
    engine::Animator* PlayerAnimator() const;
};
