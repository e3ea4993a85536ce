#pragma once

#include <string_view>

#include "engine/core/scene_manager.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"

namespace test {

/// How many objects of the loaded scenes, inactive ones included, are named `name`.
inline int ObjectsNamed(std::string_view name) {
    int count = 0;
    for (const engine::Transform* transform : engine::SceneManager::Get().FindObjectsOfType<engine::Transform>(true))
        count += transform->GetSceneObject().Name() == name ? 1 : 0;
    return count;
}

}  // namespace test
