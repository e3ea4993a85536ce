#include "core/run/game_manager.h"

#include "core/content/game_data.h"
#include "core/framework/game_events.h"
#include "core/framework/scene_instance.h"
#include "core/players/first_player_controller.h"
#include "core/players/player_references.h"
#include "core/run/player_entry.h"
#include "core/run/player_manager.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/scene_object.h"
#include "engine/core/templates.h"
#include "engine/render/camera.h"

namespace {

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
    engine::SceneObject* player = data ? engine::Instantiate(data->LocalPlayerTemplate) : nullptr;
    if (player == nullptr) {
        engine::Log::Error("{}: no local player to place", Name());
        return;
    }
    if (&player->GetScene() != &GetSceneObject().GetScene()) {
        engine::SceneManager::Get().MoveObjectToScene(*player, GetSceneObject().GetScene());
    }
    LocalPlayerReferences = player->GetComponent<PlayerReferences>();
    FirstPlayerController* controller =
        LocalPlayerReferences.Get() ? LocalPlayerReferences.Get()->FirstPlayer.Get() : nullptr;
    if (controller == nullptr) {
        engine::Log::Error("{}: the local player template '{}' has no player controller", Name(),
                           data->LocalPlayerTemplate);
        return;
    }
    controller->Stats = data->PlayerStats;
    if (std::shared_ptr<PlayerEntry> mine = LocalEntry()) {
        controller->Info = mine;
        mine->Controller = *controller;
    }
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
