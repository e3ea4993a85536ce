#include "core/run/map_mananger.h"

#include "engine/core/scene_manager.h"

engine::Ref<MapMananger> MapMananger::s_instance;

MapMananger* MapMananger::Instance() {
    if (MapMananger* kept = s_instance.Get()) return kept;
    s_instance = engine::SceneManager::Get().FindObjectOfType<MapMananger>();
    return s_instance.Get();
}
