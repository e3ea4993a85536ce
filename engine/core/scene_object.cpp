/*
 * Builds the object tree and keeps ownership in step with it: a root is owned by its scene, a
 * child by its parent. Moving an object hands its owning pointer from one list to the other and
 * then updates the scene link of its whole subtree. Active state is worked out by walking up the
 * parents, and the lifecycle is told only when a flag change or a move alters that result.
 */
#include "engine/core/scene_object.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"

namespace engine {
SceneObject::SceneObject(std::string name, Scene& scene) : m_name(std::move(name)), m_scene(&scene) {
    // The transform has no lifecycle of its own: it is part of the object from the start.
    auto transform = std::make_unique<Transform>();
    transform->m_owner = this;
    transform->m_type = &ComponentType::Of<Transform>();
    transform->m_awake = transform->m_enableDelivered = transform->m_started = true;
    m_components.push_back(std::move(transform));
}

SceneObject::~SceneObject() = default;

Transform& SceneObject::GetTransform() const {
    // The constructor puts the transform at the front, and the unchecked cast relies on it staying
    // there.
    return static_cast<Transform&>(*m_components.front());
}

bool SceneObject::IsActiveInHierarchy() const {
    for (const SceneObject* object = this; object; object = object->m_parent) {
        if (!object->m_activeSelf) return false;
    }
    return true;
}

void SceneObject::SetActive(bool active) {
    if (m_activeSelf == active || m_destroyed) return;
    // Under an inactive parent both readings are false, so the flag changes but the lifecycle
    // hears nothing.
    bool wasActive = IsActiveInHierarchy();
    m_activeSelf = active;
    bool isActive = IsActiveInHierarchy();
    Lifecycle& lifecycle = Engine::Current().GetLifecycle();
    if (!wasActive && isActive) lifecycle.OnActivated(*this);
    if (wasActive && !isActive) lifecycle.OnDeactivated(*this);
}

Component& SceneObject::Attach(std::unique_ptr<Component> component, const ComponentType& type) {
    Component& added = *component;
    added.m_owner = this;
    added.m_type = &type;
    m_components.push_back(std::move(component));
    // Called once the owner, type and list entry are set, so lifecycle code can already find the
    // component through its object.
    Engine::Current().GetLifecycle().OnAttached(added);
    return added;
}

SceneObject& SceneObject::CreateChild(std::string name) {
    auto child = std::make_unique<SceneObject>(std::move(name), *m_scene);
    child->m_parent = this;
    SceneObject& created = *child;
    m_children.push_back(std::move(child));
    return created;
}

void SceneObject::SetParent(SceneObject* parent, bool worldPositionStays) {
    if (parent == m_parent || m_destroyed) return;
    // Climbs from the new parent to catch cycles: with A above B, moving A under B meets A and is
    // refused. A null parent skips the walk.
    for (SceneObject* above = parent; above; above = above->m_parent) {
        if (above == this) {
            Log::Error("{}: cannot be parented under its own child {}", m_name, parent->m_name);
            return;
        }
    }
    Transform& transform = GetTransform();
    // World placement has to be read before the move, while the old parent still applies.
    Vector2 position = transform.Position();
    float rotation = transform.Rotation();
    bool wasActive = IsActiveInHierarchy();

    auto& from = m_parent ? m_parent->m_children : m_scene->m_roots;
    auto it = std::find_if(from.begin(), from.end(), [&](const auto& o) { return o.get() == this; });
    // This local owns the object between the two lists; without it the erase would destroy the
    // object.
    std::unique_ptr<SceneObject> self = std::move(*it);
    from.erase(it);
    m_parent = parent;
    Scene& scene = parent ? *parent->m_scene : *m_scene;
    (parent ? parent->m_children : scene.m_roots).push_back(std::move(self));
    AssignScene(scene);

    if (worldPositionStays) {
        transform.SetPosition(position);
        transform.SetRotation(rotation);
    }
    bool isActive = IsActiveInHierarchy();
    Lifecycle& lifecycle = Engine::Current().GetLifecycle();
    if (!wasActive && isActive) lifecycle.OnActivated(*this);
    if (wasActive && !isActive) lifecycle.OnDeactivated(*this);
}

void SceneObject::AssignScene(Scene& scene) {
    m_scene = &scene;
    for (const auto& child : m_children)
        child->AssignScene(scene);
}

SceneObject* SceneObject::FindChild(std::string_view name) const {
    // Direct children are tested before any deeper ones, so a direct child named `x` wins over an
    // `x` inside an earlier sibling.
    for (const auto& child : m_children) {
        if (child->m_name == name) return child.get();
    }
    for (const auto& child : m_children) {
        if (SceneObject* found = child->FindChild(name)) return found;
    }
    return nullptr;
}

}  // namespace engine
