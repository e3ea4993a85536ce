#pragma once

#include <string_view>

#include "core/players/player_controller.h"
#include "engine/core/ref.h"

namespace engine {
class Collider2D;
class SceneObject;
}  // namespace engine

/// A bot player of Cooperation and Live: a `PlayerController` walked by the movement behaviour of its template
/// instead of a stick. It fires its weapons, regenerates, steals life and answers hits like the local player,
/// holds food and boxes back at full health and collects what reaches it, grows by fixed stat additions and one
/// weapon step per wave, and dies for the rest of the wave: only the next wave's `Init` brings it back. The
/// spawner ticks it like an enemy. Unlike the local player it keeps its full window after a hit in the endless
/// waves and gains nothing from "temp_stats_on_hit", "stats_next_wave" or "hit_protection"; its regeneration
/// doubles below half health as the local player's does.
class AIPlayerController final : public PlayerController {
public:
    /// The unit's wake-up, then the life bar follows the health; with versus play on, players' attacks reach it.
    void Awake() override;
    /// Takes the attract and pickup areas' listeners.
    void Start() override;
    void OnDestroy() override;

    /// Every wave start: parts back on, the wave's growth, weapons, looks and stats from the run data, and the
    /// wave's starting health.
    void Init() override;
    /// Walks where its movement behaviour wants (not at all without "can_attack_while_moving"), then ticks the
    /// weapons.
    void OnUpdate() override;
    void OnFixUpdate() override;
    /// Temporary stats while playing, materials per second in every state, the walk look, the facing, and
    /// `movement` as the velocity.
    void FaceMovementDirection(engine::Vector2 movement) override;
    /// Weapons gone, looks cleared, routines stopped, every renderer and collider off and the life bar hidden
    /// until the next `Init`. Bots are never revived within a wave.
    void Die(Unit* killer, engine::Vector2 push, bool cleanUp) override;
    /// Stops the walk and the body.
    void GameRoundOver() override;
    bool IsBotPlayer() const override { return true; }
    /// A bot reads its table with the gain modifier only, without temporary and linked bonuses.
    float ReadStat(std::string_view key) const override;

    /// Once, right after the match made the bot: its head start, and in Live mode the growth of the waves
    /// already played (six times each), so a late bot is as strong as the early ones.
    void InitAIData();
    /// The growth of wave index `wave` (−1: the current wave), then the stats, linked bonuses and weapons follow.
    void AddAIDataEffects(int wave);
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
    /// The wave's stat bonus and, outside Live mode, one weapon bought or upgraded.
    void AddAIData(PlayerRunData& data);
    /// Every renderer and collider among the children, and the life bar.
    void SetPartsEnabled(bool enabled);
};
