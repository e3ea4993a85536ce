#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component_type.h"
#include "engine/core/object.h"

namespace engine {

class Component;
class Scene;
class Transform;

/// A named node of a scene: owns its components (the first is always its `Transform`) and its children.
class SceneObject final : public Object {
public:
    /// Use `Scene::CreateObject`, `CreateChild` or `Instantiate`; objects always live in a scene.
    SceneObject(std::string name, Scene& scene);
    ~SceneObject() override;

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    int Layer() const { return m_layer; }
    void SetLayer(int layer) { m_layer = layer; }
    Scene& GetScene() const { return *m_scene; }
    Transform& GetTransform() const;

    bool IsActiveSelf() const { return m_activeSelf; }
    bool IsActiveInHierarchy() const;
    /// Activating wakes and enables the components of every object that becomes active in the hierarchy;
    /// deactivating disables them and stops their routines.
    void SetActive(bool active);

    template <class T, class... Args>
    T& AddComponent(Args&&... args);
    /// The first component of type T (or derived from it), or null.
    template <class T>
    T* GetComponent() const;
    /// Every live component of type T (or derived from it) on this object alone, in order.
    template <class T>
    void GetComponents(std::vector<T*>& out) const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;

    SceneObject& CreateChild(std::string name);
    SceneObject* Parent() const { return m_parent; }
    size_t ChildCount() const { return m_children.size(); }
    SceneObject& Child(size_t index) const { return *m_children[index]; }
    /// Moves this object under `parent`, or to its scene's roots when null; keeps its world placement when asked.
    void SetParent(SceneObject* parent, bool worldPositionStays = true);
    /// The first child (direct or deeper) named `name`, or null.
    SceneObject* FindChild(std::string_view name) const;

    /// Whether destruction has begun (Destroy was called and carried out, or the object is being torn down).
    bool IsDestroyed() const { return m_destroyed; }

private:
    friend class Lifecycle;
    friend class Scene;
    friend class SceneManager;

    Component& Attach(std::unique_ptr<Component> component, const ComponentType& type);
    void AssignScene(Scene& scene);
    template <class T>
    void AppendComponents(std::vector<T*>& out) const;
    template <class T>
    T* FindInChildren(bool includeInactive) const;
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const;

    std::string m_name;
    Scene* m_scene;                   // the owning scene, which outlives its objects
    SceneObject* m_parent = nullptr;  // the owning parent, which outlives its children
    std::vector<std::unique_ptr<Component>> m_components;
    std::vector<std::unique_ptr<SceneObject>> m_children;
    int m_layer = 0;
    bool m_activeSelf = true;
    bool m_destroyed = false;
};

}  // namespace engine

#include "engine/core/component.h"

namespace engine {

template <class T, class... Args>
T& SceneObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Attach(std::move(component), ComponentType::Of<T>());
    return added;
}

template <class T>
T* SceneObject::GetComponent() const {
    for (const auto& component : m_components) {
        if (!component->IsAlive()) continue;
        if (T* typed = component->Type().template Cast<T>(*component)) return typed;
    }
    return nullptr;
}

template <class T>
void SceneObject::GetComponents(std::vector<T*>& out) const {
    out.clear();
    AppendComponents(out);
}

template <class T>
void SceneObject::AppendComponents(std::vector<T*>& out) const {
    for (const auto& component : m_components) {
        if (!component->IsAlive()) continue;
        if (T* typed = component->Type().template Cast<T>(*component)) out.push_back(typed);
    }
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    return includeInactive || IsActiveInHierarchy() ? FindInChildren<T>(includeInactive) : nullptr;
}

template <class T>
void SceneObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    out.clear();
    if (includeInactive || IsActiveInHierarchy()) CollectInChildren(out, includeInactive);
}

// Below an active object only a child's own flag decides, so the walk never climbs back to the root.
template <class T>
T* SceneObject::FindInChildren(bool includeInactive) const {
    if (T* own = GetComponent<T>()) return own;
    for (const auto& child : m_children) {
        if (!includeInactive && !child->m_activeSelf) continue;
        if (T* found = child->FindInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
}

template <class T>
void SceneObject::CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    AppendComponents(out);
    for (const auto& child : m_children) {
        if (includeInactive || child->m_activeSelf) child->CollectInChildren(out, includeInactive);
    }
}

}  // namespace engine
