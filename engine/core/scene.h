/*
 * Holds a scene's name, its owned root objects and the flag that marks it as unloading.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"

namespace engine {

class SceneObject;

/// A loaded scene: a name and its root objects.
class Scene final : public Object {
public:
    explicit Scene(std::string name);
    ~Scene() override;

    const std::string& Name() const { return m_name; }
    SceneObject& CreateObject(std::string name);
    size_t RootCount() const { return m_roots.size(); }
    // The index is not checked, so it must be below `RootCount()`.
    SceneObject& Root(size_t index) const { return *m_roots[index]; }
    bool IsLoaded() const { return !m_unloading; }

private:
    friend class SceneObject;
    friend class SceneManager;
    friend class Lifecycle;

    std::string m_name;
    std::vector<std::unique_ptr<SceneObject>> m_roots;
    // Set at the start of `SceneManager::Unload`; name and object searches skip the scene from
    // then on.
    bool m_unloading = false;
};

}  // namespace engine
