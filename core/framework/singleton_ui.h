#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene_manager.h"

/// Base of interface components found in the loaded scenes on first use, and again after the kept one is gone.
template <class T>
class SingletonUI : public engine::Component {
public:
    static T* Instance() {
        if (T* kept = s_instance.Get()) return kept;
        s_instance = engine::SceneManager::Get().FindObjectOfType<T>();
        return s_instance.Get();
    }

private:
    static inline engine::Ref<T> s_instance;
};
