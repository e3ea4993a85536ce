#pragma once

#include <memory>
#include <vector>

#include "engine/core/component_type.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"

namespace engine {

class Component;
class Scene;
class SceneObject;

/// The engine's bookkeeping of component lifecycles: waking, enabling, starting, the per-frame callback lists,
/// destruction and the memory of destroyed objects. Internal to the engine.
class Lifecycle final {
public:
    Lifecycle();
    ~Lifecycle();
    Lifecycle(const Lifecycle&) = delete;
    Lifecycle& operator=(const Lifecycle&) = delete;

    /// While a batch is open (building a scene or template), new components wake only when it closes.
    void BeginBatch() { ++m_batchDepth; }
    void EndBatch();

    void OnAttached(Component& component);
    void OnActivated(SceneObject& object);
    void OnDeactivated(SceneObject& object);
    void OnEnabledChanged(Component& component);

    void ScheduleDestroy(SceneObject& object);
    void ScheduleDestroy(Component& component);
    void DestroyNow(SceneObject& object);
    void DestroyNow(Component& component);
    /// Takes ownership of an object already detached from its parent and destroys it; its memory goes at the end of
    /// the frame, or at once during shutdown.
    void Bury(std::unique_ptr<SceneObject> object);
    /// The engine is going: what is destroyed from now on is freed at once. Teardown then allocates nothing, as it
    /// runs in destructors.
    void BeginShutdown() { m_shuttingDown = true; }

    void RunStarts();
    void RunHook(EngineHook hook);
    /// Carries out the deferred destroys and frees the memory of destroyed objects.
    void FlushDestroys();

private:
    struct HookList {
        std::vector<Component*> entries;  // removed before the component goes away; null marks a hole
        size_t holes = 0;
    };

    void Wake(Component& component);
    void Enable(Component& component);
    void Disable(Component& component);
    void ActivateTree(SceneObject& object);
    /// Whether it disabled anything.
    bool DeactivateTree(SceneObject& object);
    void TearDown(SceneObject& object);
    void TearDown(Component& component);
    void Listen(Component& component);
    void Unlisten(Component& component);
    static int HookIndex(EngineHook hook);
    void Compact(HookList& list, int index);

    HookList m_hooks[4];
    int m_iterating[4] = {};
    std::vector<Ref<Component>> m_pendingWake;
    std::vector<Ref<Component>> m_pendingStart;
    std::vector<Ref<SceneObject>> m_destroyObjects;
    std::vector<Ref<Component>> m_destroyComponents;
    std::vector<std::unique_ptr<SceneObject>> m_buriedObjects;
    std::vector<std::unique_ptr<Component>> m_buriedComponents;
    int m_batchDepth = 0;
    bool m_shuttingDown = false;
};

}  // namespace engine
