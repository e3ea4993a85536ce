#pragma once

#include <map>
#include <string>

#include "core/content/game_difficulty_settings.h"
#include "core/framework/behaviour_base.h"
#include "core/run/match_state.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace engine {
class Camera;
class Scene;
}  // namespace engine

class EffectPoolManager;
class EntitySpawnerManager;
class GameData;
class PlayerReferences;
class ProjectilesPool;
struct WaveData;

/// Owns one run in "GameLevel": the match state everything consults, the local player and the bots, the start or
/// restart of the run, each wave's entry and end, the run's end with the progress it stores, pause, and the cache
/// scenes pooled objects live in. The dispatcher never ticks it.
class GameManager final : public BehaviourBase {
public:
    /// Places the local player from its template with the shared player stats and the local participant (made
    /// here, with the choices of the pages, when the scene started without the menu), spawns the bots and starts
    /// or restarts the run.
    void Awake() override;
    /// The camera follows the local player.
    void Start() override;

    /// The scene's manager, looked up by type on first use and again once the kept one is gone.
    static GameManager* Instance();

    /// Index of the chosen difficulty into the difficulty cards and settings; the selection page sets it, the
    /// finish page sets −1. A run starts with it clamped to the settings table.
    static inline int GameDifficulty = 0;
    /// The next load of the run scene restarts the run with the same choices.
    static inline bool GameIsRetry = false;

    static ::MatchState MatchState() { return s_matchState; }
    /// Raises the match-state event (listeners still read the old state), then stores the new one.
    static void SetMatchState(::MatchState state);
    /// The class-wide values back to their launch values.
    static void Reset();
    /// The run's difficulty settings, kept across a restart.
    static const ::GameDifficultySettings& GameDifficultySettings() { return s_difficultySettings; }

    /// Enters the wave `PlayerRunData::CurrentWave`: bots, the spawner, the run service, the caches, the wave
    /// timer, the players.
    void EnterLevel();
    /// The wave's clock ran out: the run service ends the wave, and the run goes on between waves unless it ended.
    void GameRoundOver();
    /// Ends the run once, with its outcome, storing the progress it makes.
    void GameFinish(bool win);
    /// Pauses a playing wave (time stands still); resuming gives back the state and time scale that were paused.
    void GamePause(bool pause);
    /// The outcome the last `GameFinish` gave.
    bool GameIsWin() const { return m_gameIsWin; }

    /// An empty scene of that name, entered in the cache table; a name already there is returned as it is.
    engine::Scene& CreateCacheScene(const std::string& name);
    /// The table's scene of that name, created when missing.
    engine::Scene& GetScene(const std::string& name);
    /// Empties the pools and unloads every cache scene; the next wave entry makes them anew.
    void UnloadAllCacheScene();
    /// True while no cache scene exists.
    bool UnloadAllCacheSceneOK() const { return m_cacheScenes.empty(); }

    /// The wave record for wave index `wave`: past the table, its entries from index 10 on repeat. Null for an
    /// empty table or a negative index.
    static const WaveData* ChooseWave(const GameData& data, int wave);

    /// Why the arena has no local player, so the run cannot go on; empty while the player is in place.
    std::string NoPlayerReason() const;

    // Scene links.
    engine::Ref<::EntitySpawnerManager> EntitySpawnerManager;
    engine::Ref<::EffectPoolManager> EffectPoolManager;
    engine::Ref<::ProjectilesPool> ProjectilesPool;
    engine::Ref<engine::Camera> MainRenderCamera;
    engine::Ref<PlayerReferences> LocalPlayerReferences;

    /// Bots added at every load of the run scene in Live mode.
    static constexpr int LIVE_BOTS = 15;
    /// Live waves after the first are fought by `LIVE_BOTS` + this many per wave index.
    static constexpr int LIVE_BOTS_PER_WAVE = 5;
    /// Bots are placed this far inside the map's edge.
    static constexpr int BOT_MAP_MARGIN = 64;

private:
    /// Logs why the local player could not be placed and keeps it for `NoPlayerReason`.
    void FailToPlacePlayer(std::string reason);
    /// False (logged) when the local player cannot be placed.
    bool PlaceLocalPlayer(const GameData& data);
    /// In Live mode `count` new bot participants first; then an object for every bot participant.
    void SpawnAIPlayers(int count);
    void RemoveAIPlayers();
    engine::Routine GameStart();
    engine::Routine GameRestart();
    /// The difficulty clamped to the settings table (logged when it was outside).
    static int ClampedDifficulty(const GameData& data);
    void StoreProgress(bool win) const;

    static inline ::MatchState s_matchState = ::MatchState::Wait;
    static inline ::GameDifficultySettings s_difficultySettings;
    static inline engine::Ref<GameManager> s_instance;
    std::map<std::string, engine::Ref<engine::Scene>, std::less<>> m_cacheScenes;
    std::string m_noPlayerReason;
    bool m_gameIsWin = false;
    ::MatchState m_pausedState = ::MatchState::Playing;
    float m_pausedTimeScale = 1.0f;
};
