#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/core/vector2.h"

class CardBase;
// The run model defines it; the hub only passes it on.
enum class MatchState : int;
class PlayerRunData;
class Unit;
struct UnitStats;

/// The class-wide hub of run events: run data, units and pages tell each other what happened through it
/// without holding references. Subscribers add themselves when they start or wake and remove themselves when
/// they are destroyed (or subscribe with themselves as owner, so a destroyed one is skipped).
class GameEvents final {
public:
    static inline engine::Event<MatchState, bool> OnMatchStateChanged;
    static inline engine::Event<> OnLevelUp;
    static inline engine::Event<> OnWaveOver;
    static inline engine::Event<CardBase&, bool> OnCardChanged;
    static inline engine::Event<> OnLanguageChanged;
    /// Carries the shared stats record: the spawned enemy keeps it.
    static inline engine::Event<const std::shared_ptr<UnitStats>&, engine::Vector2> OnEnemySpawnRequested;
    static inline engine::Event<Unit&> OnEnemyBoosted;
    static inline engine::Event<Unit&> OnEnemyHealed;
    static inline engine::Event<int, bool> OnPlayerHeal;
    static inline engine::Event<int> OnMaterialsChanged;
    static inline engine::Event<PlayerRunData&, const std::string&, int> OnTempStatChanged;
    static inline engine::Event<float, float> OnXpChanged;
    static inline engine::Event<PlayerRunData&, const std::string&, int> OnStatChanged;
    static inline engine::Event<int> OnPlayerLifeSteal;
    static inline engine::Event<Unit&> OnUnitSlowed;
    static inline engine::Event<> OnAttributesChanged;
    /// Carries the continuation to run if the player is not revived.
    static inline engine::Event<std::function<void()>> OnPlayerDying;
    static inline engine::Event<> OnRewardAdWatched;
    static inline engine::Event<PlayerRunData&, const std::string&, int> OnGoldStatApplied;

    /// Drops every subscriber of every event, as at launch.
    static void Reset();

    /// `state` is the new state; `wasPaused` whether the previous one was Pause.
    static void RaiseMatchStateChanged(MatchState state, bool wasPaused) {
        OnMatchStateChanged.Raise(state, wasPaused);
    }
    static void RaiseLevelUp() { OnLevelUp.Raise(); }
    static void RaiseWaveOver() { OnWaveOver.Raise(); }
    static void RaiseCardChanged(CardBase& card, bool added) { OnCardChanged.Raise(card, added); }
    static void RaiseLanguageChanged() { OnLanguageChanged.Raise(); }
    static void RaiseEnemySpawnRequested(const std::shared_ptr<UnitStats>& stats, engine::Vector2 position) {
        OnEnemySpawnRequested.Raise(stats, position);
    }
    static void RaiseEnemyBoosted(Unit& enemy) { OnEnemyBoosted.Raise(enemy); }
    static void RaiseEnemyHealed(Unit& enemy) { OnEnemyHealed.Raise(enemy); }
    /// Subscribers always receive false as the flag.
    static void RaisePlayerHeal(int amount) { OnPlayerHeal.Raise(amount, false); }
    static void RaiseMaterialsChanged(int materials) { OnMaterialsChanged.Raise(materials); }
    static void RaiseTempStatChanged(PlayerRunData& data, const std::string& key, int value) {
        OnTempStatChanged.Raise(data, key, value);
    }
    static void RaiseXpChanged(float experience, float needed) { OnXpChanged.Raise(experience, needed); }
    static void RaiseStatChanged(PlayerRunData& data, const std::string& key, int change) {
        OnStatChanged.Raise(data, key, change);
    }
    static void RaisePlayerLifeSteal(int amount) { OnPlayerLifeSteal.Raise(amount); }
    static void RaiseUnitSlowed(Unit& unit) { OnUnitSlowed.Raise(unit); }
    static void RaiseAttributesChanged() { OnAttributesChanged.Raise(); }
    static void RaisePlayerDying(std::function<void()> continuation) { OnPlayerDying.Raise(std::move(continuation)); }
    /// Counts the watched rewarded ad in "WatchRewardProgress", turns the pause ads off once the count reaches
    /// `ClientStaticConfig::PauseADNumber`, then raises `OnRewardAdWatched`.
    static void RaiseRewardAdWatched();
    static void RaiseGoldStatApplied(PlayerRunData& data, const std::string& key, int amount) {
        OnGoldStatApplied.Raise(data, key, amount);
    }
};
