/*
 * Creates root objects that the scene owns, each one built with a reference back to its scene.
 */
#include "engine/core/scene.h"

#include "engine/core/scene_object.h"

namespace engine {

Scene::Scene(std::string name) : m_name(std::move(name)) {}

Scene::~Scene() = default;

SceneObject& Scene::CreateObject(std::string name) {
    m_roots.push_back(std::make_unique<SceneObject>(std::move(name), *this));
    return *m_roots.back();
}

}  // namespace engine
