#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/lifecycle.h"
#include "engine/core/random.h"
#include "engine/core/routine_scheduler.h"
#include "engine/core/scene_manager.h"
#include "engine/core/system.h"
#include "engine/core/templates.h"
#include "engine/core/time.h"

namespace engine {

/// The running engine: clock, scenes, templates, routines, random service and frame systems. Exactly one is
/// current at a time (the app's, or a test's); the static facades (`Time`, `Random`, `SceneManager::Get`) read it.
class Engine final {
public:
    explicit Engine(uint32_t seed = 5489u);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool HasCurrent();

    /// Runs one frame of `unscaledDelta` real seconds:
    /// input → fixed steps (fixed callbacks, systems' fixed step) → Start of new components → Update →
    /// routines → systems' animation → LateUpdate → render → OnGUI → end-of-frame routines →
    /// deferred destroys → pending scene loads.
    void Step(float unscaledDelta);

    TimeState& GetTime() { return m_time; }
    Application& GetApplication() { return m_application; }
    SceneManager& Scenes() { return m_scenes; }
    TemplateRegistry& Templates() { return m_templates; }
    RoutineScheduler& Routines() { return m_routines; }
    Lifecycle& GetLifecycle() { return m_lifecycle; }
    RandomService& GetRandom() { return *m_random; }
    /// Replaces the random service (tests script draws with their own).
    void SetRandom(std::unique_ptr<RandomService> random) { m_random = std::move(random); }
    /// Adds a frame system; systems run in the order added and go in the reverse order.
    System& AddSystem(std::unique_ptr<System> system);
    /// The engine's system of type T, or null.
    template <class T>
    T* FindSystem() const {
        for (const auto& system : m_systems) {
            if (auto* typed = dynamic_cast<T*>(system.get())) return typed;
        }
        return nullptr;
    }
    /// The engine's system of type T, made from `args` and added when it has none.
    template <class T, class... Args>
    T& GetOrAddSystem(Args&&... args) {
        if (T* found = FindSystem<T>()) return *found;
        return static_cast<T&>(AddSystem(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    /// The running engine's system of type T; null without a running engine or such a system.
    template <class T>
    static T* FindCurrentSystem() {
        return HasCurrent() ? Current().FindSystem<T>() : nullptr;
    }

    void RequestQuit() { m_quitRequested = true; }
    bool QuitRequested() const { return m_quitRequested; }

private:
    void FixedSteps();
    void ForEachSystem(void (System::*hook)());

    // Declaration order is teardown order reversed: scenes go first, while routines and lifecycle still exist.
    TimeState m_time;
    Application m_application;
    std::unique_ptr<RandomService> m_random;
    std::vector<std::unique_ptr<System>> m_systems;
    Lifecycle m_lifecycle;
    RoutineScheduler m_routines;
    TemplateRegistry m_templates;
    SceneManager m_scenes;
    Engine* m_previous = nullptr;  // the engine that was current before this one, restored on destruction
    bool m_quitRequested = false;
};

/// Destroys the object at the end of the frame, with its children and components.
void Destroy(SceneObject& object);
void Destroy(Component& component);
/// Destroys at once: lifecycle callbacks run now and every `Ref` reads as none; the memory is freed at the end
/// of the frame, so the caller's stack stays safe.
void DestroyImmediate(SceneObject& object);
void DestroyImmediate(Component& component);

}  // namespace engine
