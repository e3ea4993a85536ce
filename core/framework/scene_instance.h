#pragma once

#include "engine/core/engine.h"
#include "engine/core/ref.h"
#include "engine/core/scene_manager.h"
#include "engine/core/scene_object.h"

/// The run scene's managers keep one instance each: the one in `kept`, looked up by type among the loaded scenes
/// on first use and again once the kept one is gone. Null while no loaded scene has one.
template <class T>
T* FindSceneInstance(engine::Ref<T>& kept) {
    if (T* found = kept.Get()) return found;
    kept = engine::SceneManager::Get().FindObjectOfType<T>();
    return kept.Get();
}

/// The first instance to wake is kept in `kept` and survives scene loads; a later one destroys its own object at
/// once. False for that later one.
template <class T>
bool KeepFirstInstance(engine::Ref<T>& kept, T& self) {
    if (T* first = kept.Get(); first && first != &self) {
        engine::DestroyImmediate(self.GetSceneObject());
        return false;
    }
    kept = self;
    engine::SceneManager::Get().DontDestroyOnLoad(self.GetSceneObject());
    return true;
}
