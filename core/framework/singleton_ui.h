#pragma once

#include "core/framework/scene_instance.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

/// Base of interface components found in the loaded scenes on first use, and again after the kept one is gone.
template <class T>
class SingletonUI : public engine::Component {
public:
    static T* Instance() { return FindSceneInstance(s_instance); }

private:
    static inline engine::Ref<T> s_instance;
};
