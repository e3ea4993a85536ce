#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"

namespace engine {

enum class LoadSceneMode { SINGLE, ADDITIVE };

/// Fills a freshly created scene with its objects.
using SceneBuilder = std::function<void(Scene&)>;

/// The state of a requested scene load or unload; done once it has been carried out at the end of a frame.
class SceneOperation final {
public:
    bool IsDone() const { return m_done && *m_done; }
    explicit operator bool() const { return m_done != nullptr; }

private:
    friend class SceneManager;
    std::shared_ptr<bool> m_done;  // shared with the pending request that sets it
};

/// Loaded scenes, the scene builders by name, and the special scene that survives single loads.
class SceneManager final {
public:
    SceneManager();
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    /// The scene manager of the running engine.
    static SceneManager& Get();

    /// Registration order is build order: the first scene registered has build index 0.
    void RegisterScene(std::string name, SceneBuilder builder);
    /// The name of the scene with that build index, or empty.
    std::string SceneNameByBuildIndex(int index) const;
    bool HasScene(std::string_view name) const;

    /// Single loads replace every loaded scene but the kept one; both kinds take effect at the end of this frame,
    /// after its end-of-frame routines. An unknown name is logged and loads nothing.
    SceneOperation LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::SINGLE);
    /// Creates an empty scene at once (cache scenes).
    Scene& CreateScene(std::string name);
    /// Unloads the scene at the end of this frame; a name that is not loaded is logged.
    SceneOperation UnloadSceneAsync(std::string_view name);

    Scene* GetActiveScene() const;
    void SetActiveScene(Scene& scene);
    Scene* GetSceneByName(std::string_view name) const;
    size_t SceneCount() const { return m_scenes.size(); }
    Scene& GetSceneAt(size_t index) const { return *m_scenes[index]; }
    /// The scene that single loads keep, created on first use.
    Scene& KeptScene();
    /// Moves a root object (or the root above it) into the scene that single loads keep.
    void DontDestroyOnLoad(SceneObject& object);
    void MoveObjectToScene(SceneObject& object, Scene& scene);

    /// First component of type T in the loaded scenes, in load order, depth first.
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    /// First active object with this name in the loaded scenes.
    SceneObject* Find(std::string_view name) const;

    /// Carries out the pending loads and unloads (the frame loop's last step).
    void ApplyPendingLoads();
    /// Destroys every scene (engine shutdown).
    void UnloadAll();

private:
    struct PendingLoad {
        std::string name;
        LoadSceneMode mode;
        bool unload;
        std::shared_ptr<bool> done;
    };

    void Unload(Scene& scene);
    void Build(const std::string& name, bool makeActive);

    std::map<std::string, SceneBuilder, std::less<>> m_builders;
    std::vector<std::string> m_buildOrder;
    std::vector<std::unique_ptr<Scene>> m_scenes;
    std::vector<PendingLoad> m_pending;
    Ref<Scene> m_active;
    Ref<Scene> m_kept;
};

template <class T>
T* SceneManager::FindObjectOfType(bool includeInactive) const {
    for (const auto& scene : m_scenes) {
        if (scene->m_unloading) continue;
        for (const auto& root : scene->m_roots) {
            if (T* found = root->GetComponentInChildren<T>(includeInactive)) return found;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> SceneManager::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> all;
    std::vector<T*> some;
    for (const auto& scene : m_scenes) {
        if (scene->m_unloading) continue;
        for (const auto& root : scene->m_roots) {
            root->GetComponentsInChildren<T>(some, includeInactive);
            all.insert(all.end(), some.begin(), some.end());
        }
    }
    return all;
}

}  // namespace engine
