/*
 * Queues scene loads and unloads by name and carries them out later in one pass, while
 * `CreateScene` and `UnloadAll` act at once. A request and the handle its caller holds share one
 * flag, which the pass sets once the request is handled. Loading runs a registered builder inside
 * a lifecycle batch; unloading hands the root objects to the lifecycle before the scene itself is
 * released. The kept scene sits in the same list as the others, and single loads pass over it.
 */
#include "engine/core/scene_manager.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/guard.h"
#include "engine/core/log.h"

namespace engine {
namespace {

constexpr const char* KEPT_SCENE_NAME = "DontDestroyOnLoad";
// Unloading runs OnDestroy, which may create objects; this many rounds end even a misbehaving scene.
constexpr int MAX_UNLOAD_ROUNDS = 8;

}  // namespace

SceneManager::SceneManager() = default;

SceneManager::~SceneManager() = default;

SceneManager& SceneManager::Get() {
    return Engine::Current().Scenes();
}

void SceneManager::RegisterScene(std::string name, SceneBuilder builder) {
    // Registering a name again replaces its builder but keeps its place in the build order. The
    // check must come before the next line, which adds the name to the map.
    if (!HasScene(name)) m_buildOrder.push_back(name);
    m_builders[std::move(name)] = std::move(builder);
}

std::string SceneManager::SceneNameByBuildIndex(int index) const {
    // The sign is tested before the cast, which would turn -1 into a huge index.
    if (index < 0 || static_cast<size_t>(index) >= m_buildOrder.size()) return {};
    return m_buildOrder[static_cast<size_t>(index)];
}

bool SceneManager::HasScene(std::string_view name) const {
    return m_builders.find(name) != m_builders.end();
}

SceneOperation SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    SceneOperation operation;
    if (!HasScene(name)) {
        Log::Error("scene '{}' is not registered; nothing loaded", name);
        return operation;
    }
    // A refused request returns above without a flag, so its handle tests false and never reports
    // done.
    operation.m_done = std::make_shared<bool>(false);
    m_pending.push_back({std::string(name), mode, false, operation.m_done});
    return operation;
}

Scene& SceneManager::CreateScene(std::string name) {
    m_scenes.push_back(std::make_unique<Scene>(std::move(name)));
    Scene& scene = *m_scenes.back();
    // Takes over only while no scene is active, so an additive load leaves the current one in
    // place.
    if (!m_active.Get()) m_active = &scene;
    return scene;
}

SceneOperation SceneManager::UnloadSceneAsync(std::string_view name) {
    SceneOperation operation;
    if (!GetSceneByName(name)) {
        Log::Error("scene '{}' is not loaded; nothing to unload", name);
        return operation;
    }
    operation.m_done = std::make_shared<bool>(false);
    m_pending.push_back({std::string(name), LoadSceneMode::ADDITIVE, true, operation.m_done});
    return operation;
}

Scene* SceneManager::GetActiveScene() const {
    return m_active.Get();
}

void SceneManager::SetActiveScene(Scene& scene) {
    m_active = &scene;
}

Scene* SceneManager::GetSceneByName(std::string_view name) const {
    for (const auto& scene : m_scenes) {
        // Loaded scenes may share a name; the earliest one in the list wins.
        if (!scene->m_unloading && scene->Name() == name) return scene.get();
    }
    return nullptr;
}

Scene& SceneManager::KeptScene() {
    if (Scene* kept = m_kept.Get()) return *kept;
    // Added directly because `CreateScene` would make it the active scene when there is none.
    m_scenes.push_back(std::make_unique<Scene>(KEPT_SCENE_NAME));
    m_kept = m_scenes.back().get();
    return *m_scenes.back();
}

void SceneManager::DontDestroyOnLoad(SceneObject& object) {
    SceneObject* root = &object;
    while (root->Parent())
        root = root->Parent();
    MoveObjectToScene(*root, KeptScene());
}

void SceneManager::MoveObjectToScene(SceneObject& object, Scene& scene) {
    if (object.Parent()) {
        Log::Error("{}: only root objects move between scenes", object.Name());
        return;
    }
    Scene& from = object.GetScene();
    if (&from == &scene) return;
    auto it = std::find_if(from.m_roots.begin(), from.m_roots.end(), [&](const auto& o) { return o.get() == &object; });
    if (it == from.m_roots.end()) return;
    // The pointer is moved out first, since erasing a slot that still owned the object would
    // destroy it.
    std::unique_ptr<SceneObject> owned = std::move(*it);
    from.m_roots.erase(it);
    owned->AssignScene(scene);
    scene.m_roots.push_back(std::move(owned));
}

SceneObject* SceneManager::Find(std::string_view name) const {
    for (const auto& scene : m_scenes) {
        if (scene->m_unloading) continue;
        for (const auto& root : scene->m_roots) {
            if (!root->IsActiveInHierarchy()) continue;
            if (root->Name() == name) return root.get();
            SceneObject* found = root->FindChild(name);
            if (found && found->IsActiveInHierarchy()) return found;
        }
    }
    return nullptr;
}

void SceneManager::Unload(Scene& scene) {
    // Flagged first so that searches made by callbacks during the teardown no longer find this
    // scene.
    scene.m_unloading = true;
    Lifecycle& lifecycle = Engine::Current().GetLifecycle();
    for (int round = 0; round < MAX_UNLOAD_ROUNDS && !scene.m_roots.empty(); ++round) {
        std::vector<std::unique_ptr<SceneObject>> roots;
        // The swap leaves the scene an empty list. Roots created while this round is buried land
        // there and wait for the next round, so they cannot disturb the loop below.
        roots.swap(scene.m_roots);
        for (auto& root : roots)
            lifecycle.Bury(std::move(root));
    }
    if (!scene.m_roots.empty()) Log::Error("scene '{}' kept creating objects while unloading", scene.Name());
    for (auto& root : scene.m_roots)
        lifecycle.Bury(std::move(root));
    scene.m_roots.clear();
    auto it = std::find_if(m_scenes.begin(), m_scenes.end(), [&](const auto& s) { return s.get() == &scene; });
    std::unique_ptr<Scene> owned = std::move(*it);
    m_scenes.erase(it);
    if (!m_active.Get()) {
        for (const auto& other : m_scenes) {
            if (other.get() != m_kept.Get()) {
                m_active = other.get();
                break;
            }
        }
    }
}

void SceneManager::Build(const std::string& name, bool makeActive) {
    Scene& scene = CreateScene(name);
    // Set before the builder runs, because a template built without a parent goes to the active
    // scene.
    if (makeActive) m_active = &scene;
    Lifecycle& lifecycle = Engine::Current().GetLifecycle();
    lifecycle.BeginBatch();
    Guarded(name, "scene builder", [&] { m_builders.find(name)->second(scene); });
    lifecycle.EndBatch();
}

void SceneManager::ApplyPendingLoads() {
    std::vector<PendingLoad> pending;
    // Requests queued while this pass runs go into the emptied member list and wait for the next
    // pass, so the loop's own list never changes under it.
    pending.swap(m_pending);
    for (PendingLoad& load : pending) {
        if (load.unload) {
            // An earlier request in this pass may have removed the scene already; this one then
            // does nothing and still counts as done.
            if (Scene* scene = GetSceneByName(load.name)) Unload(*scene);
        } else if (load.mode == LoadSceneMode::SINGLE) {
            while (true) {
                // The search starts over after each unload, because `Unload` erases from
                // `m_scenes` and that invalidates iterators.
                auto it = std::find_if(m_scenes.begin(), m_scenes.end(),
                                       [&](const auto& s) { return s.get() != m_kept.Get(); });
                if (it == m_scenes.end()) break;
                Unload(**it);
            }
            Build(load.name, true);
        } else {
            Build(load.name, false);
        }
        *load.done = true;
    }
}

void SceneManager::UnloadAll() {
    while (!m_scenes.empty())
        Unload(*m_scenes.back());
    // Cleared last, so requests queued by callbacks during the teardown are dropped too.
    m_pending.clear();
}

}  // namespace engine
