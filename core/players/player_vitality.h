#pragma once

#include <string_view>

#include "engine/core/routine.h"

class PlayerController;

/// A participant's staying alive between hits: regeneration at the interval its stats give, the heal of a life
/// steal at most every 0.1 s, and the short invulnerability after a hit or a revive. It reads the stats as its
/// player does (`PlayerController::ReadStat`). Its routines run on the player, so they stop with the player's.
class PlayerVitality final {
public:
    /// Routine names, so a routine can be stopped or restarted on its own.
    static constexpr std::string_view REGEN_ROUTINE = "HpRegenRoutine";
    static constexpr std::string_view INVINCIBILITY_ROUTINE = "InvincibilityRoutine";
    static constexpr std::string_view LIFE_STEAL_ROUTINE = "LifeStealRoutine";
    /// Seconds between regeneration ticks until the stats say otherwise.
    static constexpr float DEFAULT_REGEN_INTERVAL = 5.0f;

    explicit PlayerVitality(PlayerController& player) : m_player(player) {}
    PlayerVitality(const PlayerVitality&) = delete;
    PlayerVitality& operator=(const PlayerVitality&) = delete;

    /// A new wave: not invulnerable, not regenerating, ready to steal life.
    void Reset();
    /// A revive: as a new wave, and a regeneration still ticking from before the death stops.
    void ResetAfterDeath();
    /// Interval and amount of regeneration from the stats; true when the interval changed.
    bool UpdateRegeneration();
    /// Starts or restarts regeneration as the stats now ask.
    void RefreshRegeneration();
    /// A weapon hit stole life: heals, at most once every 0.1 s.
    void OnLifeSteal(int amount);
    /// Seconds of invulnerability after losing `removed` health: 0.2 to 0.4, for the local player shorter in the
    /// endless waves.
    float GetInvulnerabilityTime(int removed) const;
    /// Stops a running window first, so a shorter one cannot end a longer one early.
    void StartInvincibility(float seconds);

    float RegenInterval = DEFAULT_REGEN_INTERVAL;
    /// Health a regeneration tick heals; 2 from the first wave with "double_hp_regen" on.
    int RegenAmount = 1;
    bool Invulnerable = false;
    bool RegenRunning = false;
    bool LifeStealReady = true;

private:
    engine::Routine HpRegenRoutine();
    engine::Routine InvincibilityRoutine();
    engine::Routine LifeStealRoutine();

    PlayerController& m_player;
    float m_invulnerabilityTime = 0.0f;
};
