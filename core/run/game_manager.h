#pragma once

#include <map>
#include <string>
#include <string_view>

#include "core/framework/behaviour_base.h"
#include "core/run/match_state.h"
#include "engine/core/ref.h"

namespace engine {
class Camera;
class Scene;
}  // namespace engine

class EffectPoolManager;
class EntitySpawnerManager;
class PlayerReferences;
class ProjectilesPool;

/// Owns one run in "GameLevel": the match state everything consults, the local player, the scene's managers and
/// the cache scenes pooled objects live in. The dispatcher never ticks it.
class GameManager final : public BehaviourBase {
public:
    /// Places the local player from its template, with the shared player stats and the local participant (made
    /// here when the scene started without the menu), and waits for the first wave.
    void Awake() override;
    /// The camera follows the local player.
    void Start() override;

    /// The scene's manager, looked up by type on first use and again once the kept one is gone.
    static GameManager* Instance();

    /// Index of the chosen difficulty into the difficulty cards and settings; the selection page sets it, and a
    /// run started without the menu plays difficulty 0.
    static inline int GameDifficulty = 0;

    static ::MatchState MatchState() { return s_matchState; }
    /// Raises the match-state event (listeners still read the old state), then stores the new one.
    static void SetMatchState(::MatchState state);
    /// The class-wide match state back to `Wait`, as at launch.
    static void Reset();

    /// Enters the wave `PlayerRunData::CurrentWave`: the match plays, and the spawner, the run service, the pools,
    /// the wave timer and the local player start it with their own copy of its record.
    void EnterLevel();
    /// Ends the run with its outcome: the match state moves to `Finish`.
    void GameFinish(bool win);
    /// The outcome the last `GameFinish` gave.
    bool GameIsWin() const { return m_gameIsWin; }

    /// An empty scene of that name, entered in the cache table; a name already there is returned as it is.
    engine::Scene& CreateCacheScene(const std::string& name);
    /// The table's scene of that name, created when missing.
    engine::Scene& GetScene(const std::string& name);
    /// The pools forget their idle objects and every cache scene is unloaded; the next wave entry makes them anew.
    void UnloadAllCacheScene();
    /// True while no cache scene exists.
    bool UnloadAllCacheSceneOK() const { return m_cacheScenes.empty(); }

    /// Why the arena has no local player, so the run cannot go on; empty while the player is in place.
    std::string NoPlayerReason() const;

    // Scene links.
    engine::Ref<::EntitySpawnerManager> EntitySpawnerManager;
    engine::Ref<::EffectPoolManager> EffectPoolManager;
    engine::Ref<::ProjectilesPool> ProjectilesPool;
    engine::Ref<engine::Camera> MainRenderCamera;
    engine::Ref<PlayerReferences> LocalPlayerReferences;

private:
    /// Logs why the local player could not be placed and keeps it for `NoPlayerReason`.
    void FailToPlacePlayer(std::string reason);

    static inline ::MatchState s_matchState = ::MatchState::Wait;
    static inline engine::Ref<GameManager> s_instance;
    std::map<std::string, engine::Ref<engine::Scene>, std::less<>> m_cacheScenes;
    std::string m_noPlayerReason;
    bool m_gameIsWin = false;
};
