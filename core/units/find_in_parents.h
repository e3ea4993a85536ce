#pragma once

#include "engine/core/scene_object.h"

/// The first live component of type T on `object` or on the nearest of its parents that has one; null when none
/// does. Hurt boxes, fire spread areas and animation reports use it to find the unit they belong to.
template <class T>
T* FindInParents(const engine::SceneObject& object) {
    for (const engine::SceneObject* current = &object; current; current = current->Parent()) {
        if (T* found = current->GetComponent<T>()) return found;
    }
    return nullptr;
}
