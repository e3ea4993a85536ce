/*
 * Holds the hub's two operations that do more than forward one event: emptying the events and
 * counting a watched rewarded ad.
 */
#include "core/framework/game_events.h"

#include "core/framework/client_static_config.h"
#include "core/framework/port.h"
#include "core/framework/prefs_store.h"
#include "core/framework/services_port.h"
#include "engine/io/player_prefs.h"

// The events are listed by hand, so a new one must be added here or its subscribers survive a
// reset.
void GameEvents::Reset() {
    OnMatchStateChanged.Clear();
    OnLevelUp.Clear();
    OnWaveOver.Clear();
    OnCardChanged.Clear();
    OnLanguageChanged.Clear();
    OnEnemySpawnRequested.Clear();
    OnEnemyBoosted.Clear();
    OnEnemyHealed.Clear();
    OnPlayerHeal.Clear();
    OnMaterialsChanged.Clear();
    OnTempStatChanged.Clear();
    OnXpChanged.Clear();
    OnStatChanged.Clear();
    OnPlayerLifeSteal.Clear();
    OnUnitSlowed.Clear();
    OnAttributesChanged.Clear();
    OnPlayerDying.Clear();
    OnRewardAdWatched.Clear();
    OnGoldStatApplied.Clear();
}

void GameEvents::RaiseRewardAdWatched() {
    int watched = engine::PlayerPrefs::GetInt(PrefsStore::WATCH_REWARD_PROGRESS, 0) + 1;
    engine::PlayerPrefs::SetInt(PrefsStore::WATCH_REWARD_PROGRESS, watched);
    // With PauseADNumber at 3, the third ad passes true. This precedes the raise, so subscribers
    // run after the switch.
    Port<ServicesPort>::Get().SetNoAds(watched >= ClientStaticConfig::Instance().PauseADNumber);
    OnRewardAdWatched.Raise();
}
