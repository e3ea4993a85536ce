/*
 * Forwards scene loads and unloads to the engine's scene manager. The static Load also works
 * before any loader has woken, since it then calls the engine directly with the same default mode.
 */
#include "core/framework/scene_mgr.h"

engine::Ref<SceneMgr> SceneMgr::s_ins;

void SceneMgr::Load(std::string_view name) {
    if (SceneMgr* loader = ins()) {
        loader->LoadLevel(name);
    } else {
        engine::SceneManager::Get().LoadScene(name);
    }
}

void SceneMgr::LoadLevel(std::string_view name) {
    engine::SceneManager::Get().LoadScene(name);
}

void SceneMgr::LoadLevelAdditive(std::string_view name) {
    engine::SceneManager::Get().LoadScene(name, engine::LoadSceneMode::ADDITIVE);
}

engine::SceneOperation SceneMgr::UnloadLevel(std::string_view name) {
    return engine::SceneManager::Get().UnloadSceneAsync(name);
}
