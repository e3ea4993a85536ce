/*
 * Carries a run from the scene's first moment to its stored result. Awake places the local player
 * and the bots, then starts one of two routines which, after a short delay, set the wave index to
 * 0, ready the wave timer and call EnterLevel. EnterLevel prepares the spawner, pools, timer and
 * players for the wave that PlayerRunData::CurrentWave names, GameRoundOver closes a wave, and
 * GameFinish ends the run and saves progress. The match state, the difficulty, its settings and
 * the retry flag are static, so a restart finds them as the run before left them. Cache scenes are
 * made on demand by name and unloaded together, after the pools have let go of their contents.
 */
#include "core/run/game_manager.h"

#include <algorithm>
#include <memory>

#include <fmt/format.h>

#include "combat/cards/character_card.h"
#include "combat/cards/difficulty_card.h"
#include "combat/particles/effect_pool_manager.h"
#include "combat/projectiles/projectiles_pool.h"
#include "core/content/game_data.h"
#include "core/content/unit_stats.h"
#include "core/content/wave_data.h"
#include "core/framework/app_state.h"
#include "core/framework/client_static_config.h"
#include "core/framework/game_events.h"
#include "core/framework/game_utils.h"
#include "core/framework/pause_ad.h"
#include "core/framework/port.h"
#include "core/framework/save_manager.h"
#include "core/framework/scene_instance.h"
#include "core/framework/services_port.h"
#include "core/players/ai_player_controller.h"
#include "core/players/first_player_controller.h"
#include "core/players/player_references.h"
#include "core/run/analytics_labels.h"
#include "core/run/direct_run_choices.h"
#include "core/run/entity_spawner_manager.h"
#include "core/run/main_service.h"
#include "core/run/player_entry.h"
#include "core/run/player_manager.h"
#include "core/run/player_run_data.h"
#include "core/run/ui_match_infor.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/scene_object.h"
#include "engine/core/templates.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"

namespace {

// The map picks its look at the end of its first frame; the first wave enters after that.
constexpr float START_DELAY = 0.1f;
// Waves past the table repeat its entries from this index on.
constexpr int REPEATED_WAVES_FROM = 10;

}  // namespace

// Writes the state directly instead of through SetMatchState, so no state change is raised here.
// The retry flag goes together with the difficulty settings because GameRestart plays with the
// settings already stored and does not build them again.
void GameManager::Reset() {
    s_matchState = ::MatchState::Wait;
    s_difficultySettings = {};
    GameDifficulty = 0;
    GameIsRetry = false;
}

GameManager* GameManager::Instance() {
    return FindSceneInstance(s_instance);
}

// Without a placed local player neither routine is started, so no wave is entered from here; the
// reason stays readable through NoPlayerReason. The player comes before the bots because placing
// it may first have to create the participants' choices.
void GameManager::Awake() {
    BehaviourBase::Awake();
    SetMatchState(::MatchState::Wait);
    GameData* data = GameData::Instance();
    if (data == nullptr) {
        FailToPlacePlayer(fmt::format("no local player to place: the game data {} cannot be read", GameData::Path()));
        return;
    }
    if (!PlaceLocalPlayer(*data)) return;
    SpawnAIPlayers(LIVE_BOTS);
    if (!GameIsRetry) {
        StartRoutine("GameStart", GameStart());
        return;
    }
    if (PlayerRunData* local = PlayerRunData::GetLocal()) local->ResetForRun(true);
    StartRoutine("GameRestart", GameRestart());
}

// Ties the player object to its participant entry in both directions: the controller's Info holds
// the entry, and the entry's Controller points back. The first piece that is missing ends the
// attempt with a stored reason and false.
bool GameManager::PlaceLocalPlayer(const GameData& data) {
    engine::SceneObject* player = engine::Instantiate(data.LocalPlayerTemplate);
    if (player == nullptr) {
        FailToPlacePlayer(fmt::format("no local player to place: there is no template '{}'", data.LocalPlayerTemplate));
        return false;
    }
    // A new object can land in a different scene from this manager's; moving it here ties it to
    // the run scene's lifetime.
    if (&player->GetScene() != &GetSceneObject().GetScene()) {
        engine::SceneManager::Get().MoveObjectToScene(*player, GetSceneObject().GetScene());
    }
    LocalPlayerReferences = player->GetComponent<PlayerReferences>();
    FirstPlayerController* controller =
        LocalPlayerReferences.Get() ? LocalPlayerReferences.Get()->FirstPlayer.Get() : nullptr;
    if (controller == nullptr) {
        FailToPlacePlayer(
            fmt::format("the local player template '{}' has no player controller", data.LocalPlayerTemplate));
        return false;
    }
    controller->Stats = data.PlayerStats;
    PlayerManager* manager = PlayerManager::ins.Get();
    if (manager == nullptr) {
        FailToPlacePlayer("no participant list to find the local player in");
        return false;
    }
    PlayerEntry* mine = manager->GetMyPlayer();
    // GameDifficulty is chosen only in this branch. When an entry already exists, the value set
    // before the scene began is kept, and it is clamped later when the run starts.
    if (mine == nullptr) {
        engine::Log::Info("{}: the run started without the menu; its choices are made here", Name());
        mine = &DirectRunChoices::Choose(*manager, data);
        GameDifficulty = DirectRunChoices::ChooseDifficulty(data);
    }
    // GetMyPlayer gives a plain pointer, while Info shares ownership of the entry, so the list is
    // searched for the shared pointer that holds the same entry.
    for (const auto& entry : manager->players) {
        if (entry.get() == mine) controller->Info = entry;
    }
    mine->Controller = *controller;
    return true;
}

void GameManager::FailToPlacePlayer(std::string reason) {
    engine::Log::Error("{}: {}", Name(), reason);
    m_noPlayerReason = std::move(reason);
}

// A failure recorded during placement wins over the later check of the references. An empty string
// means that the local player is there.
std::string GameManager::NoPlayerReason() const {
    if (!m_noPlayerReason.empty()) return m_noPlayerReason;
    const PlayerReferences* player = LocalPlayerReferences.Get();
    if (player == nullptr || player->FirstPlayer.Get() == nullptr) return "the local player is gone";
    return {};
}

void GameManager::Start() {
    engine::Camera* camera = MainRenderCamera.Get();
    PlayerReferences* player = LocalPlayerReferences.Get();
    if (camera == nullptr || player == nullptr) return;
    engine::Transform* anchor = player->CameraFollow.Get();
    camera->SetFollowTarget(anchor ? anchor : &player->GetTransform());
}

// The event is raised before the stored state changes, so a listener that reads the state during
// the raise still finds the old one. The second argument tells whether the state being left is
// Pause, which sets a resumed wave (Playing, true) apart from a newly entered one (Playing,
// false).
void GameManager::SetMatchState(::MatchState state) {
    GameEvents::RaiseMatchStateChanged(state, s_matchState == ::MatchState::Pause);
    s_matchState = state;
}

// `count` matters only in live mode, where that many entries are added first; otherwise the bots
// are the entries already listed. The loop makes an object for every entry that is not the local
// player's, even one that has a controller, so a repeated call needs RemoveAIPlayers before it.
void GameManager::SpawnAIPlayers(int count) {
    PlayerManager* manager = PlayerManager::ins.Get();
    const GameData* data = GameData::Instance();
    if (manager == nullptr || data == nullptr) return;
    if (AppState::Instance().IsLive()) {
        for (int i = 0; i < count; ++i)
            manager->InitPlayer();
    }
    for (const auto& entry : manager->players) {
        if (entry->IsMine()) continue;
        engine::SceneObject* object = engine::Instantiate(data->AIPlayerTemplate);
        AIPlayerController* bot = object ? object->GetComponent<AIPlayerController>() : nullptr;
        if (bot == nullptr) {
            engine::Log::Error("{}: the bot template '{}' makes no bot controller; {} stays out of the run", Name(),
                               data->AIPlayerTemplate, entry->Name);
            // The entry itself stays in the list without a controller, which is why the later
            // loops over the players test Controller for null.
            if (object != nullptr) engine::Destroy(*object);
            continue;
        }
        if (&object->GetScene() != &GetSceneObject().GetScene()) {
            engine::SceneManager::Get().MoveObjectToScene(*object, GetSceneObject().GetScene());
        }
        entry->Controller = *bot;
        bot->Info = entry;
        // Each bot gets its own copy of the stats, so a change to one bot's values reaches neither
        // the other bots nor the game data.
        bot->Stats = std::make_shared<UnitStats>(*data->AIPlayerStats);
        bot->InitAIData();
    }
    if (MainService* service = MainService::Instance()) service->AddAIPlayerDead();
}

void GameManager::RemoveAIPlayers() {
    PlayerManager* manager = PlayerManager::ins.Get();
    if (manager == nullptr) return;
    // Walked from the last: removing an entry keeps the ones before it in place.
    for (size_t i = manager->players.size(); i-- > 0;) {
        // Holding a shared pointer of its own keeps the entry alive while RemovePlayer takes it
        // out of the list by its AccountID.
        const std::shared_ptr<PlayerEntry> entry = manager->players[i];
        if (entry->IsMine()) continue;
        if (PlayerController* bot = entry->Controller.Get()) engine::Destroy(bot->GetSceneObject());
        manager->RemovePlayer(entry->AccountID);
    }
}

// With 5 settings, difficulty 7 becomes 4 and −1 becomes 0. For an empty table the size minus one
// would be −1, below the lower bound, which std::clamp does not allow; the max keeps the bound at
// 0.
int GameManager::ClampedDifficulty(const GameData& data) {
    const int last = std::max(0, static_cast<int>(data.AllGameDifficultySettings.size()) - 1);
    const int clamped = std::clamp(GameDifficulty, 0, last);
    if (clamped != GameDifficulty) {
        engine::Log::Warning("GameManager: difficulty {} is outside the {} settings; the run plays difficulty {}",
                             GameDifficulty, data.AllGameDifficultySettings.size(), clamped);
    }
    return clamped;
}

engine::Routine GameManager::GameStart() {
    co_await engine::WaitForSeconds{START_DELAY};
    const GameData* data = GameData::Instance();
    UIMatchInfor* timer = UIMatchInfor::Instance();
    if (data == nullptr || timer == nullptr) {
        engine::Log::Error("{}: no game data or wave timer; the run does not start", Name());
        co_return;
    }
    PlayerRunData::CurrentWave = 0;
    // Clamped before it is used to look up the settings, and written back so that the timer and
    // the stored progress use the same number.
    GameDifficulty = ClampedDifficulty(*data);
    s_difficultySettings = data->GetDifficultySettings(GameDifficulty).Clone();
    timer->InitData(s_difficultySettings, GameDifficulty);
    Port<ServicesPort>::Get().SendEvent("StartGame", AnalyticsLabels::Character());
    EnterLevel();
}

// Differs from GameStart in that s_difficultySettings is not cloned from the game data again: the
// retry runs on the settings the previous run left.
engine::Routine GameManager::GameRestart() {
    co_await engine::WaitForSeconds{START_DELAY};
    const GameData* data = GameData::Instance();
    UIMatchInfor* timer = UIMatchInfor::Instance();
    if (data == nullptr || timer == nullptr) {
        engine::Log::Error("{}: no game data or wave timer; the run does not restart", Name());
        co_return;
    }
    // Cleared once the restart is sure to go on, so the next Awake begins an ordinary run unless a
    // retry is asked for again.
    GameIsRetry = false;
    PlayerRunData::CurrentWave = 0;
    GameDifficulty = ClampedDifficulty(*data);
    timer->InitData(s_difficultySettings, GameDifficulty);
    Port<ServicesPort>::Get().SendEvent("RestartGame", AnalyticsLabels::Character());
    EnterLevel();
}

// `wave` counts from 0; a negative one or an empty table gives null. With 20 entries, wave 20
// wraps to 0 and is lifted to 10, wave 25 gives 15, and wave 32 wraps to 12 and stays there, so
// the first ten never return. With 8 entries every later wave gives index 7.
const WaveData* GameManager::ChooseWave(const GameData& data, int wave) {
    const int count = static_cast<int>(data.AllWaveData.size());
    if (count == 0 || wave < 0) return nullptr;
    if (wave < count) return &data.AllWaveData[static_cast<size_t>(wave)];
    const int repeated = wave % count;
    const int index = repeated < REPEATED_WAVES_FROM ? repeated + REPEATED_WAVES_FROM : repeated;
    // A table too short to repeat from index 10 repeats its last entry.
    return &data.AllWaveData[static_cast<size_t>(std::min(index, count - 1))];
}

// CurrentWave must already name the wave to enter; it is not advanced here. The wave data, spawner
// and timer are checked before anything changes, so a missing one leaves the match state and the
// players as they were.
void GameManager::EnterLevel() {
    const GameData* data = GameData::Instance();
    const WaveData* chosen = data ? ChooseWave(*data, PlayerRunData::CurrentWave) : nullptr;
    ::EntitySpawnerManager* spawner = EntitySpawnerManager.Get();
    UIMatchInfor* timer = UIMatchInfor::Instance();
    if (chosen == nullptr || spawner == nullptr || timer == nullptr) {
        engine::Log::Error("{}: no wave {}, spawner or wave timer; no wave is entered", Name(),
                           PlayerRunData::CurrentWave + 1);
        return;
    }
    // The first wave keeps the bots made in Awake. Each later live wave replaces them all with a
    // group that grows with the wave index: at index 3 it is three times LIVE_BOTS_PER_WAVE plus
    // LIVE_BOTS.
    if (AppState::Instance().IsLive() && PlayerRunData::CurrentWave > 0) {
        RemoveAIPlayers();
        SpawnAIPlayers(PlayerRunData::CurrentWave * LIVE_BOTS_PER_WAVE + LIVE_BOTS);
    }
    PlayerRunData::AdPurchasesLeft = ClientStaticConfig::Instance().ShopBuyAssetCount;
    SetMatchState(::MatchState::Playing);
    PlayerReferences* local = LocalPlayerReferences.Get();
    if (local != nullptr) local->GetTransform().SetPosition(engine::Vector2::Zero());
    // The spawner and the timer both receive this one copy, not the entry in the game data's
    // table.
    const WaveData wave = *chosen;
    // Spawn positions are drawn from the spawner's MapSize, which is set at every wave entry, so
    // this comes before the timer enters the wave.
    spawner->EnterWave(wave);
    if (MainService* service = MainService::Instance()) service->OnWaveEnter();
    if (::ProjectilesPool* pool = ProjectilesPool.Get()) pool->CreateCache();
    timer->EnterLevel(wave);
    // Undoes the clean-up state that GameRoundOver switched on at the end of the previous wave.
    if (::EffectPoolManager* effects = EffectPoolManager.Get()) effects->SetCleanUpState(false);
    if (FirstPlayerController* player = local ? local->FirstPlayer.Get() : nullptr) player->Init();
    if (const PlayerManager* manager = PlayerManager::ins.Get()) {
        for (const auto& entry : manager->players) {
            PlayerController* bot = !entry->IsMine() ? entry->Controller.Get() : nullptr;
            if (bot == nullptr) continue;
            bot->Init();
            bot->GetTransform().SetPosition(GameUtils::RandomMapPosition(BOT_MAP_MARGIN));
        }
    }
    PauseAd::Play(*this, &ClientStaticConfig::EnableStartWaveAD);
}

void GameManager::GameRoundOver() {
    if (MainService* service = MainService::Instance()) service->OnWaveTimerTimeout();
    if (::EffectPoolManager* effects = EffectPoolManager.Get()) effects->SetCleanUpState(true);
    // The round can also end after GameFinish has run. The clean-up and the bots' round end still
    // happen then, but the state stays Finish and is not turned back into Shoping.
    if (s_matchState == ::MatchState::Playing) {
        if (UIMatchInfor* timer = UIMatchInfor::Instance()) timer->LevelOver();
        SetMatchState(::MatchState::Shoping);
    }
    if (const PlayerManager* manager = PlayerManager::ins.Get()) {
        for (const auto& entry : manager->players) {
            if (PlayerController* bot = !entry->IsMine() ? entry->Controller.Get() : nullptr) bot->GameRoundOver();
        }
    }
    PauseAd::Play(*this, &ClientStaticConfig::EnableEndWaveAD);
}

void GameManager::GameFinish(bool win) {
    // A boss's win and the wave's timeout can both end the last wave; the run ends and stores its progress once.
    if (s_matchState == ::MatchState::Finish) return;
    engine::Log::Info("{}: the run ends {} in wave {}", Name(), win ? "won" : "lost", PlayerRunData::CurrentWave + 1);
    // Set before the state change is raised, so the result is already there for whoever reacts to
    // Finish.
    m_gameIsWin = win;
    SetMatchState(::MatchState::Finish);
    Port<ServicesPort>::Get().SendEvent(win ? "GameSuccess" : "GameFailRole", AnalyticsLabels::Character());
    StoreProgress(win);
    if (UIMatchInfor* timer = UIMatchInfor::Instance()) timer->GameFinish(win);
}

// A win in single mode records the difficulty for the character and unlocks the next one: winning
// at 2 unlocks entry 3, while winning at the last unlocks nothing. Endless progress is stored
// whether the run was won or lost, with the wave counted from 1, so index 14 is saved as 15.
void GameManager::StoreProgress(bool win) const {
    const PlayerRunData* local = PlayerRunData::GetLocal();
    const GameData* data = GameData::Instance();
    if (local == nullptr || !local->Character || data == nullptr) {
        engine::Log::Error("{}: no local character; the run's progress is not stored", Name());
        return;
    }
    const std::string& character = local->Character->ItemName;
    if (win && AppState::Instance().Mode == PlayMode::Single) {
        SaveManager::UpdateCharacterMaxLevel(character, GameDifficulty);
        const size_t next = static_cast<size_t>(GameDifficulty + 1);
        if (next < data->AllDifficulty.size() && data->AllDifficulty[next]) {
            SaveManager::UpdateLockState(data->AllDifficulty[next]->ItemName, 1);
        }
    }
    if (PlayerRunData::IsEndless) {
        SaveManager::UpdateEndLessMaxLevel(character, PlayerRunData::CurrentWave + 1, GameDifficulty);
    }
}

void GameManager::GamePause(bool pause) {
    if (pause) {
        // Only a playing wave pauses: a pause between waves or after the run would end them anew when resumed.
        if (s_matchState != ::MatchState::Playing) {
            engine::Log::Warning("{}: no pause outside a playing wave", Name());
            return;
        }
        m_pausedState = s_matchState;
        // The rebirth offer may already hold time still; resuming keeps it so.
        m_pausedTimeScale = engine::Time::timeScale();
        SetMatchState(::MatchState::Pause);
        engine::Time::setTimeScale(0.0f);
        return;
    }
    // Without this check a stray resume would bring back the state and time scale of some earlier
    // pause, and could set a finished run playing again.
    if (s_matchState != ::MatchState::Pause) {
        engine::Log::Warning("{}: nothing to resume; the match is not paused", Name());
        return;
    }
    SetMatchState(m_pausedState);
    engine::Time::setTimeScale(m_pausedTimeScale);
}

engine::Scene& GameManager::CreateCacheScene(const std::string& name) {
    return GetScene(name);
}

// A remembered reference can be empty because its scene has gone; a new scene is then made under
// the same name and replaces the stale entry. Asking twice for a name while its scene lives gives
// the same scene, which also holds for CreateCacheScene.
engine::Scene& GameManager::GetScene(const std::string& name) {
    auto found = m_cacheScenes.find(name);
    if (found != m_cacheScenes.end()) {
        if (engine::Scene* scene = found->second.Get()) return *scene;
    }
    engine::Scene& scene = engine::SceneManager::Get().CreateScene(name);
    m_cacheScenes[name] = scene;
    return scene;
}

// The owners forget their idle objects first, since those objects disappear with the scenes
// unloaded below and must not be handed out afterwards.
void GameManager::UnloadAllCacheScene() {
    if (::ProjectilesPool* pool = ProjectilesPool.Get()) pool->ClearCache();
    if (::EffectPoolManager* effects = EffectPoolManager.Get()) effects->ClearCache();
    if (MainService* service = MainService::Instance()) service->ClearCache();
    if (::EntitySpawnerManager* spawner = EntitySpawnerManager.Get()) spawner->ClearCache();
    if (GameData* data = GameData::Instance()) data->ReleaseCachedAssets();
    for (const auto& [name, scene] : m_cacheScenes) {
        if (scene.Get() != nullptr) engine::SceneManager::Get().UnloadSceneAsync(name);
    }
    // Unloading is asynchronous, so the names are forgotten at once; a GetScene call that follows
    // makes a new scene instead of returning one that is on its way out.
    m_cacheScenes.clear();
}
