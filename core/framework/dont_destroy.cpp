#include "core/framework/dont_destroy.h"

#include "engine/core/engine.h"

engine::Ref<DontDestroy> DontDestroy::s_instance;

void DontDestroy::Awake() {
    if (DontDestroy* kept = s_instance.Get(); kept && kept != this) {
        engine::DestroyImmediate(GetSceneObject());
        return;
    }
    s_instance = this;
    engine::SceneManager::Get().DontDestroyOnLoad(GetSceneObject());
}
