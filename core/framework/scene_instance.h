#pragma once

#include "engine/core/ref.h"
#include "engine/core/scene_manager.h"

/// The run scene's managers keep one instance each: the one in `kept`, looked up by type among the loaded scenes
/// on first use and again once the kept one is gone. Null while no loaded scene has one.
template <class T>
T* FindSceneInstance(engine::Ref<T>& kept) {
    if (T* found = kept.Get()) return found;
    kept = engine::SceneManager::Get().FindObjectOfType<T>();
    return kept.Get();
}
