/*
 * Drives components from Awake and OnEnable through Start and the frame hooks to OnDisable and
 * OnDestroy. Attaching or activating wakes and enables a component at once, or at the close of a
 * batch; its first enabling queues it for RunStarts, and only a started component enters the lists
 * RunHook walks. Teardown disables, calls OnDestroy and releases the id, while the memory normally
 * waits in the buried lists for FlushDestroys. Callbacks may change the very lists being worked
 * on, so walks use indexes, refs or swapped-out vectors, and state is checked again after a
 * callback.
 */
#include "engine/core/lifecycle.h"

#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/guard.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"

namespace engine {
namespace {

// Rounds of a flush that may each schedule more work (a destroy that destroys, a start that creates).
constexpr int MAX_FLUSH_ROUNDS = 16;

// Indexed by HookIndex; the order must match CallHook and the bit positions of EngineHook, which
// Listen tests as 1u << index.
constexpr const char* HOOK_NAMES[4] = {"Update", "FixedUpdate", "LateUpdate", "OnGUI"};

void CallHook(Component& component, int index) {
    switch (index) {
        case 0:
            component.Update();
            break;
        case 1:
            component.FixedUpdate();
            break;
        case 2:
            component.LateUpdate();
            break;
        default:
            component.OnGUI();
            break;
    }
}

// Teardown runs in destructors, so it walks its lists by index instead of copying them: callbacks may add to a
// list or take from it, and a pass that changed something is followed by another until one changes nothing.
template <class T, class Act>
void UntilSettled(std::vector<std::unique_ptr<T>>& items, Act act) {
    for (int round = 0; round < MAX_FLUSH_ROUNDS; ++round) {
        bool changed = false;
        // The size is read anew each turn, so items a callback appends are still visited. `act`
        // must return false for an item already dealt with, or the rounds run on to the limit.
        for (size_t i = 0; i < items.size(); ++i) {
            if (act(*items[i])) changed = true;
        }
        if (!changed) return;
    }
}

// Refs rather than pointers, so an item destroyed by an earlier callback reads as none and changes
// to the live vector do not disturb the walk.
template <class T>
std::vector<Ref<T>> Snapshot(const std::vector<std::unique_ptr<T>>& items) {
    std::vector<Ref<T>> refs;
    refs.reserve(items.size());
    for (const auto& item : items)
        refs.emplace_back(item.get());
    return refs;
}

}  // namespace

Lifecycle::Lifecycle() = default;
Lifecycle::~Lifecycle() = default;

void Lifecycle::EndBatch() {
    // Only the outermost batch wakes components: at depth 2 the first call leaves 1 and returns.
    if (--m_batchDepth > 0) return;
    std::vector<Ref<Component>> pending;
    pending.swap(m_pendingWake);
    for (const Ref<Component>& ref : pending) {
        Component* component = ref.Get();
        if (!component || component->m_awake) continue;
        SceneObject& owner = component->GetSceneObject();
        if (!owner.IsActiveInHierarchy()) continue;
        Wake(*component);
        // Awake may have disabled the component or deactivated its object, so both are asked
        // again.
        if (component->m_enabled && owner.IsActiveInHierarchy()) Enable(*component);
    }
}

void Lifecycle::OnAttached(Component& component) {
    // A component added to an object already torn down is closed at once; as it never woke, it
    // gets no OnDestroy.
    if (component.GetSceneObject().m_destroyed) {
        TearDown(component);
        return;
    }
    if (m_batchDepth > 0) {
        m_pendingWake.emplace_back(component);
        return;
    }
    // On an inactive object the component stays asleep until ActivateTree reaches it.
    if (!component.GetSceneObject().IsActiveInHierarchy()) return;
    Wake(component);
    if (component.m_enabled && component.GetSceneObject().IsActiveInHierarchy()) Enable(component);
}

void Lifecycle::OnActivated(SceneObject& object) {
    ActivateTree(object);
}

void Lifecycle::OnDeactivated(SceneObject& object) {
    DeactivateTree(object);
}

void Lifecycle::OnEnabledChanged(Component& component) {
    if (!component.GetSceneObject().IsActiveInHierarchy()) return;
    if (component.m_enabled) {
        Enable(component);
    } else {
        Disable(component);
    }
}

void Lifecycle::Wake(Component& component) {
    if (component.m_awake || component.m_destroying) return;
    // Set before the call, so Awake runs once even if it leads back here or throws.
    component.m_awake = true;
    Guarded(component.Name(), "Awake", [&] { component.Awake(); });
}

void Lifecycle::Enable(Component& component) {
    if (component.m_enableDelivered || !component.m_awake || component.m_destroying) return;
    component.m_enableDelivered = true;
    Guarded(component.Name(), "OnEnable", [&] { component.OnEnable(); });
    // OnEnable may have disabled the component again; going on would list or queue one that is
    // off.
    if (!component.m_enableDelivered) return;
    if (component.m_started) {
        Listen(component);
    } else {
        // Enabling, disabling and enabling again before Start queues the component twice;
        // RunStarts skips the second entry because m_started is set by then.
        m_pendingStart.emplace_back(component);
    }
}

void Lifecycle::Disable(Component& component) {
    if (!component.m_enableDelivered) return;
    // Cleared before OnDisable runs, so a nested disable returns early instead of calling it
    // twice.
    component.m_enableDelivered = false;
    Unlisten(component);
    Engine::Current().Routines().StopEverything(component);
    Guarded(component.Name(), "OnDisable", [&] { component.OnDisable(); });
}

void Lifecycle::ActivateTree(SceneObject& object) {
    for (const Ref<Component>& ref : Snapshot(object.m_components)) {
        Component* component = ref.Get();
        if (!component || !object.IsActiveInHierarchy()) continue;
        // Inside a batch, components that have not woken yet wake when it closes.
        if (m_batchDepth > 0 && !component->m_awake) continue;
        Wake(*component);
        if (component->m_enabled && object.IsActiveInHierarchy()) Enable(*component);
    }
    for (const Ref<SceneObject>& ref : Snapshot(object.m_children)) {
        SceneObject* child = ref.Get();
        if (child && child->IsActiveInHierarchy()) ActivateTree(*child);
    }
}

// Returns whether any component was disabled, which tells the parent's UntilSettled whether
// another round is needed.
bool Lifecycle::DeactivateTree(SceneObject& object) {
    bool changed = false;
    UntilSettled(object.m_components, [&](Component& component) {
        if (!component.m_enableDelivered) return false;
        Disable(component);
        return changed = true;
    });
    UntilSettled(object.m_children, [&](SceneObject& child) {
        if (!child.m_activeSelf || !DeactivateTree(child)) return false;
        return changed = true;
    });
    return changed;
}

void Lifecycle::ScheduleDestroy(SceneObject& object) {
    m_destroyObjects.emplace_back(object);
}

void Lifecycle::ScheduleDestroy(Component& component) {
    m_destroyComponents.emplace_back(component);
}

void Lifecycle::DestroyNow(SceneObject& object) {
    if (object.m_destroyed) return;
    if (object.IsActiveInHierarchy()) DeactivateTree(object);
    TearDown(object);
    // The owning list is looked up after the teardown, so it reflects changes the callbacks made
    // to the hierarchy.
    std::vector<std::unique_ptr<SceneObject>>& siblings =
        object.m_parent ? object.m_parent->m_children : object.m_scene->m_roots;
    auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& o) { return o.get() == &object; });
    if (it == siblings.end()) return;
    std::unique_ptr<SceneObject> owned = std::move(*it);
    siblings.erase(it);
    m_buriedObjects.push_back(std::move(owned));
}

void Lifecycle::Bury(std::unique_ptr<SceneObject> object) {
    if (!object->m_destroyed) {
        if (object->IsActiveInHierarchy()) DeactivateTree(*object);
        TearDown(*object);
    }
    // At shutdown nothing runs after the teardown that could still hold it, so it goes at once, allocating nothing.
    if (!m_shuttingDown) m_buriedObjects.push_back(std::move(object));
}

void Lifecycle::TearDown(SceneObject& object) {
    // Marked first, so a component attached by a callback below takes the early path in
    // OnAttached. The id goes last, which keeps the object resolvable during those callbacks.
    object.m_destroyed = true;
    UntilSettled(object.m_components, [&](Component& component) {
        if (component.m_destroying) return false;
        TearDown(component);
        return true;
    });
    UntilSettled(object.m_children, [&](SceneObject& child) {
        if (child.m_destroyed) return false;
        TearDown(child);
        return true;
    });
    object.ReleaseId();
}

void Lifecycle::TearDown(Component& component) {
    if (component.m_destroying) return;
    Disable(component);
    // From here Wake and Enable refuse the component, so OnDestroy cannot bring it back. Setting
    // this only after Disable leaves a gap in which OnDisable can still enable it.
    component.m_destroying = true;
    if (component.m_awake) Guarded(component.Name(), "OnDestroy", [&] { component.OnDestroy(); });
    // Repeated after Disable because the callbacks may have started routines or listed the
    // component again, and the hook lists hold raw pointers that must not outlive it.
    Engine::Current().Routines().StopEverything(component);
    Unlisten(component);
    component.ReleaseId();
}

void Lifecycle::DestroyNow(Component& component) {
    if (component.m_destroying) return;
    SceneObject& owner = component.GetSceneObject();
    if (&component == &owner.GetTransform()) {
        Log::Error("{}: a Transform cannot be destroyed apart from its object", owner.Name());
        return;
    }
    TearDown(component);
    auto it = std::find_if(owner.m_components.begin(), owner.m_components.end(),
                           [&](const auto& c) { return c.get() == &component; });
    if (it == owner.m_components.end()) return;
    std::unique_ptr<Component> owned = std::move(*it);
    owner.m_components.erase(it);
    m_buriedComponents.push_back(std::move(owned));
}

void Lifecycle::RunStarts() {
    // A component enabled by another's Start lands in the fresh queue and starts in the next round
    // of the same frame; what remains after the last round waits for the next call.
    for (int round = 0; round < MAX_FLUSH_ROUNDS && !m_pendingStart.empty(); ++round) {
        std::vector<Ref<Component>> pending;
        pending.swap(m_pendingStart);
        for (const Ref<Component>& ref : pending) {
            Component* component = ref.Get();
            if (!component || component->m_started || !component->m_enableDelivered) continue;
            component->m_started = true;
            Guarded(component->Name(), "Start", [&] { component->Start(); });
            // Start may have destroyed or disabled the component, and then it must not enter the
            // hook lists.
            if (ref.Get() && component->m_enableDelivered) Listen(*component);
        }
    }
}

// Gives the bit position of the hook: HOOK_LATE_UPDATE is 4, so its index is 2.
int Lifecycle::HookIndex(EngineHook hook) {
    switch (hook) {
        case HOOK_UPDATE:
            return 0;
        case HOOK_FIXED_UPDATE:
            return 1;
        case HOOK_LATE_UPDATE:
            return 2;
        case HOOK_ON_GUI:
            return 3;
    }
    return 0;
}

void Lifecycle::Listen(Component& component) {
    uint32_t hooks = component.Type().engineHooks;
    for (int index = 0; index < 4; ++index) {
        // A slot of zero or more means already listed, which prevents double calls. With
        // engineHooks of 5, the component joins lists 0 and 2.
        if ((hooks & (1u << index)) == 0 || component.m_hookSlots[index] >= 0) continue;
        HookList& list = m_hooks[index];
        component.m_hookSlots[index] = static_cast<int>(list.entries.size());
        list.entries.push_back(&component);
    }
}

void Lifecycle::Unlisten(Component& component) {
    for (int index = 0; index < 4; ++index) {
        int slot = component.m_hookSlots[index];
        if (slot < 0) continue;
        HookList& list = m_hooks[index];
        // Blanked rather than erased, so the positions a running RunHook relies on do not shift;
        // the hole is closed when no walk of this hook is left.
        list.entries[static_cast<size_t>(slot)] = nullptr;
        ++list.holes;
        component.m_hookSlots[index] = -1;
        if (m_iterating[index] == 0) Compact(list, index);
    }
}

void Lifecycle::Compact(HookList& list, int index) {
    if (list.holes == 0) return;
    std::erase(list.entries, nullptr);
    // Slots must follow the move: after A, null, C closes up, C's slot goes from 2 to 1.
    for (size_t i = 0; i < list.entries.size(); ++i)
        list.entries[i]->m_hookSlots[index] = static_cast<int>(i);
    list.holes = 0;
}

void Lifecycle::RunHook(EngineHook hook) {
    int index = HookIndex(hook);
    HookList& list = m_hooks[index];
    ++m_iterating[index];
    // Entries added during the walk are called in this same pass. Indexing also survives the
    // vector reallocating, which iterators would not.
    for (size_t i = 0; i < list.entries.size(); ++i) {
        Component* component = list.entries[i];
        if (!component) continue;
        Guarded(component->Name(), HOOK_NAMES[index], [&] { CallHook(*component, index); });
    }
    if (--m_iterating[index] == 0) Compact(list, index);
}

void Lifecycle::FlushDestroys() {
    for (int round = 0; round < MAX_FLUSH_ROUNDS; ++round) {
        if (m_destroyObjects.empty() && m_destroyComponents.empty()) break;
        std::vector<Ref<Component>> components;
        // Swapped out so that destroys scheduled by callbacks go to the next round. An object
        // scheduled twice is harmless, as its second ref reads as none.
        components.swap(m_destroyComponents);
        for (const Ref<Component>& ref : components) {
            if (Component* component = ref.Get()) DestroyNow(*component);
        }
        std::vector<Ref<SceneObject>> objects;
        objects.swap(m_destroyObjects);
        for (const Ref<SceneObject>& ref : objects) {
            if (SceneObject* object = ref.Get()) DestroyNow(*object);
        }
    }
    // Freed only after the rounds, so objects torn down earlier keep their memory while later
    // callbacks run.
    m_buriedComponents.clear();
    m_buriedObjects.clear();
}

}  // namespace engine
