#include "core/run/game_manager.h"

#include <fmt/format.h>

#include "combat/particles/effect_pool_manager.h"
#include "combat/projectiles/projectiles_pool.h"
#include "core/content/game_data.h"
#include "core/framework/game_events.h"
#include "core/framework/scene_instance.h"
#include "core/players/first_player_controller.h"
#include "core/players/player_references.h"
#include "core/run/entity_spawner_manager.h"
#include "core/run/main_service.h"
#include "core/run/player_entry.h"
#include "core/run/player_manager.h"
#include "core/run/player_run_data.h"
#include "core/run/ui_match_infor.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/scene_object.h"
#include "engine/core/templates.h"
#include "engine/render/camera.h"

namespace {

// Waves past the table repeat its entries from 10 on.
const WaveData* WaveRecord(const GameData& data, int wave) {
    const auto count = static_cast<int>(data.AllWaveData.size());
    if (count == 0) return nullptr;
    int index = wave;
    if (wave >= count) {
        const int repeat = wave % count;
        index = repeat <= 9 ? repeat + 10 : repeat;
    }
    return index < count ? &data.AllWaveData[static_cast<size_t>(index)] : nullptr;
}

std::shared_ptr<PlayerEntry> LocalEntry() {
    PlayerManager* manager = PlayerManager::ins.Get();
    if (manager == nullptr) return nullptr;
    if (manager->GetMyPlayer() == nullptr) manager->InitMyPlayer();
    for (const auto& entry : manager->players) {
        if (entry->IsMine()) return entry;
    }
    return nullptr;
}

}  // namespace

void GameManager::Reset() {
    s_matchState = ::MatchState::Wait;
    GameDifficulty = 0;
}

GameManager* GameManager::Instance() {
    return FindSceneInstance(s_instance);
}

void GameManager::Awake() {
    BehaviourBase::Awake();
    SetMatchState(::MatchState::Wait);
    GameData* data = GameData::Instance();
    if (data == nullptr) {
        FailToPlacePlayer(fmt::format("no local player to place: the game data {} cannot be read", GameData::Path()));
        return;
    }
    engine::SceneObject* player = engine::Instantiate(data->LocalPlayerTemplate);
    if (player == nullptr) {
        FailToPlacePlayer(
            fmt::format("no local player to place: there is no template '{}'", data->LocalPlayerTemplate));
        return;
    }
    if (&player->GetScene() != &GetSceneObject().GetScene()) {
        engine::SceneManager::Get().MoveObjectToScene(*player, GetSceneObject().GetScene());
    }
    LocalPlayerReferences = player->GetComponent<PlayerReferences>();
    FirstPlayerController* controller =
        LocalPlayerReferences.Get() ? LocalPlayerReferences.Get()->FirstPlayer.Get() : nullptr;
    if (controller == nullptr) {
        FailToPlacePlayer(
            fmt::format("the local player template '{}' has no player controller", data->LocalPlayerTemplate));
        return;
    }
    controller->Stats = data->PlayerStats;
    if (std::shared_ptr<PlayerEntry> mine = LocalEntry()) {
        controller->Info = mine;
        mine->Controller = *controller;
    }
}

void GameManager::FailToPlacePlayer(std::string reason) {
    engine::Log::Error("{}: {}", Name(), reason);
    m_noPlayerReason = std::move(reason);
}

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

void GameManager::SetMatchState(::MatchState state) {
    GameEvents::RaiseMatchStateChanged(state, s_matchState == ::MatchState::Pause);
    s_matchState = state;
}

void GameManager::GameFinish(bool win) {
    engine::Log::Info("{}: the run ends {} in wave {}", Name(), win ? "won" : "lost", PlayerRunData::CurrentWave + 1);
    m_gameIsWin = win;
    SetMatchState(::MatchState::Finish);
}

engine::Scene& GameManager::CreateCacheScene(const std::string& name) {
    return GetScene(name);
}

engine::Scene& GameManager::GetScene(const std::string& name) {
    auto found = m_cacheScenes.find(name);
    if (found != m_cacheScenes.end()) {
        if (engine::Scene* scene = found->second.Get()) return *scene;
    }
    engine::Scene& scene = engine::SceneManager::Get().CreateScene(name);
    m_cacheScenes[name] = scene;
    return scene;
}

void GameManager::EnterLevel() {
    const GameData* data = GameData::Instance();
    const WaveData* record = data ? WaveRecord(*data, PlayerRunData::CurrentWave) : nullptr;
    if (record == nullptr) {
        engine::Log::Error("{}: there is no wave record for wave {}; no wave is entered", Name(),
                           PlayerRunData::CurrentWave + 1);
        return;
    }
    SetMatchState(::MatchState::Playing);
    const WaveData wave = *record;
    if (::EntitySpawnerManager* spawner = EntitySpawnerManager.Get()) spawner->EnterWave(wave);
    if (MainService* service = MainService::Instance()) service->OnWaveEnter();
    if (::ProjectilesPool* pool = ProjectilesPool.Get()) pool->CreateCache();
    if (UIMatchInfor* timer = UIMatchInfor::Instance()) timer->EnterLevel(wave);
    if (::EffectPoolManager* effects = EffectPoolManager.Get()) effects->SetCleanUpState(false);
    PlayerReferences* player = LocalPlayerReferences.Get();
    if (FirstPlayerController* controller = player ? player->FirstPlayer.Get() : nullptr) controller->Init();
}

void GameManager::UnloadAllCacheScene() {
    if (::ProjectilesPool* pool = ProjectilesPool.Get()) pool->ClearCache();
    if (::EffectPoolManager* effects = EffectPoolManager.Get()) effects->ClearCache();
    if (MainService* service = MainService::Instance()) service->ClearCache();
    if (::EntitySpawnerManager* spawner = EntitySpawnerManager.Get()) spawner->ClearCache();
    if (GameData* data = GameData::Instance()) data->ReleaseCachedAssets();
    for (const auto& [name, scene] : m_cacheScenes) {
        if (scene.Get()) engine::SceneManager::Get().UnloadSceneAsync(name);
    }
    m_cacheScenes.clear();
}
