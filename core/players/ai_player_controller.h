#pragma once

#include "core/players/player_controller.h"
#include "engine/core/ref.h"

namespace engine {
class Collider2D;
class SceneObject;
}  // namespace engine

/// A bot player of Cooperation and Live: a `PlayerController` walked by the movement behaviour of its template
/// instead of a stick. It stands where it is placed, faces and fires its weapons like the local player, holds
/// food and boxes back at full health and collects what reaches it, and dies for the rest of the wave. The
/// spawner ticks it like an enemy.
class AIPlayerController final : public PlayerController {
public:
    /// The unit's wake-up, then the life bar follows the health.
    void Awake() override;
    /// Takes the attract and pickup areas' listeners.
    void Start() override;
    void OnDestroy() override;

    /// Every wave start: parts back on, weapons, looks and stats from the run data, full health.
    void Init() override;
    /// Walks where its movement behaviour wants (not at all without "can_attack_while_moving"), then ticks the
    /// weapons.
    void OnUpdate() override;
    void OnFixUpdate() override;
    /// None outside a played wave; a hit that removed health sends the held pickups to the bot.
    DamageResult TakeDamage(int damage, HitBox* hitBox, bool dodgeable, bool armorApplies, std::string_view clip,
                            float effectScale, bool ignoreInvulnerability) override;
    /// Temporary stats while playing, materials per second in every state, the walk look, the facing, and
    /// `movement` as the velocity.
    void FaceMovementDirection(engine::Vector2 movement) override;
    /// Weapons gone, looks cleared, every renderer and collider off and the life bar hidden until the next
    /// `Init`. Bots are never revived within a wave.
    void Die(Unit* killer, engine::Vector2 push, bool cleanUp) override;
    /// Stops the walk and the body.
    void GameRoundOver() override;
    /// The wave ended: movement off until the next `Init`.
    void CleanUp();
    /// The growth of wave `wave` (−1 the current one): the stats follow the run data again.
    void AddAIDataEffects(int wave);
    bool IsBotPlayer() const override { return true; }

    /// Maximum health, speed, armour and dodge from the run data's stats (without the temporary and linked
    /// bonuses).
    void UpdatePlayerStats() override;
    /// Tells the life bar and remembers what it shows.
    void UpdateHealthBar(float current, float max) override;

    /// The object of the life bar over the bot, hidden while it is dead.
    engine::Ref<engine::SceneObject> LifeBarObject;
    float CurHp = 0.0f;
    float CurMaxHp = 0.0f;

protected:
    /// Food and boxes reaching the bot at full health are held; nothing is ever pulled toward a bot.
    void OnAttractAreaEnter(engine::Collider2D& other) override;

private:
    /// Every renderer and collider among the children, and the life bar.
    void SetPartsEnabled(bool enabled);
};
