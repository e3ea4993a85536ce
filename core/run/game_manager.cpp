#include "core/run/game_manager.h"

#include "core/framework/game_events.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"

GameManager* GameManager::Instance() {
    if (GameManager* kept = s_instance.Get()) return kept;
    s_instance = engine::SceneManager::Get().FindObjectOfType<GameManager>();
    return s_instance.Get();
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
