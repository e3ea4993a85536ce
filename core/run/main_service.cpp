#include "core/run/main_service.h"

#include "engine/core/scene_manager.h"

MainService* MainService::Instance() {
    if (MainService* kept = s_instance.Get()) return kept;
    s_instance = engine::SceneManager::Get().FindObjectOfType<MainService>();
    return s_instance.Get();
}
