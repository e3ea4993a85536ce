#pragma once

#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/ref.h"
#include "engine/core/type_name.h"

/// Base of managers that exist once per process: created on demand as a scene object named after T, or the
/// first one that wakes; kept across scene loads. Subclasses overriding Awake call this one first.
template <class T>
class SingletonBehavior : public engine::Component {
public:
    static T* Instance() {
        if (T* kept = s_instance.Get()) return kept;
        engine::Scene& scene = engine::SceneManager::Get().KeptScene();
        scene.CreateObject(engine::TypeName<T>()).template AddComponent<T>();
        return s_instance.Get();
    }

    void Awake() override {
        if (!s_instance.Get()) s_instance = GetComponent<T>();
        engine::SceneManager::Get().DontDestroyOnLoad(GetSceneObject());
    }

private:
    static inline engine::Ref<T> s_instance;
};
