#include "engine/core/engine.h"

#include <algorithm>
#include <cassert>

namespace engine {
namespace {

// More fixed steps than this in one frame would only dig the simulation deeper behind.
constexpr int MAX_FIXED_STEPS_PER_FRAME = 8;

Engine* g_current = nullptr;  // the engine constructed last and not yet destroyed

}  // namespace

Engine::Engine(uint32_t seed) : m_random(std::make_unique<RandomService>(seed)), m_previous(g_current) {
    g_current = this;
}

Engine::~Engine() {
    // The end is told while every object still stands, as a window closed in the middle of a run tells it.
    m_application.Quit();
    m_lifecycle.BeginShutdown();
    m_scenes.UnloadAll();
    m_lifecycle.FlushDestroys();
    // Last added first, each out of the list before it goes, so a system may still find the ones it was built on.
    while (!m_systems.empty()) {
        std::unique_ptr<System> last = std::move(m_systems.back());
        m_systems.pop_back();
        last.reset();
    }
    g_current = m_previous;
}

Engine& Engine::Current() {
    assert(g_current && "no engine is running");
    return *g_current;
}

bool Engine::HasCurrent() {
    return g_current != nullptr;
}

System& Engine::AddSystem(std::unique_ptr<System> system) {
    m_systems.push_back(std::move(system));
    return *m_systems.back();
}

void Engine::ForEachSystem(void (System::*hook)()) {
    // By index: a system may be added from inside a hook (the render system is made on first use).
    for (size_t i = 0; i < m_systems.size(); ++i)
        ((*m_systems[i]).*hook)();
}

void Engine::Step(float unscaledDelta) {
    TimeState& t = m_time;
    float delta = std::max(unscaledDelta, 0.0f);
    ++t.frameCount;
    t.unscaledDeltaTime = delta;
    t.unscaledTime += delta;
    t.realtime += delta;
    t.deltaTime = t.suspensions > 0 ? 0.0f : std::min(delta, t.maximumDeltaTime) * t.timeScale;
    t.time += t.deltaTime;

    ForEachSystem(&System::PollInput);
    FixedSteps();
    m_lifecycle.RunStarts();
    m_lifecycle.RunHook(HOOK_UPDATE);
    m_routines.RunFramePass(t.frameCount);
    ForEachSystem(&System::Animate);
    m_lifecycle.RunHook(HOOK_LATE_UPDATE);
    ForEachSystem(&System::Render);
    m_lifecycle.RunHook(HOOK_ON_GUI);
    m_routines.RunEndOfFramePass(t.frameCount);
    m_lifecycle.FlushDestroys();
    m_scenes.ApplyPendingLoads();
}

void Engine::FixedSteps() {
    TimeState& t = m_time;
    t.fixedAccumulator += t.deltaTime;
    // A tiny tolerance keeps a frame of exactly one fixed step from losing it to rounding.
    const double step = t.fixedDeltaTime;
    int steps = 0;
    while (t.fixedAccumulator + 1e-7 >= step && steps < MAX_FIXED_STEPS_PER_FRAME) {
        t.fixedAccumulator -= step;
        t.fixedTime += step;
        t.inFixedStep = true;
        m_lifecycle.RunHook(HOOK_FIXED_UPDATE);
        ForEachSystem(&System::FixedStep);
        t.inFixedStep = false;
        ++steps;
    }
    t.fixedAccumulator = std::clamp(t.fixedAccumulator, 0.0, step);
}

void Destroy(SceneObject& object) {
    Engine::Current().GetLifecycle().ScheduleDestroy(object);
}

void Destroy(Component& component) {
    Engine::Current().GetLifecycle().ScheduleDestroy(component);
}

void DestroyImmediate(SceneObject& object) {
    Engine::Current().GetLifecycle().DestroyNow(object);
}

void DestroyImmediate(Component& component) {
    Engine::Current().GetLifecycle().DestroyNow(component);
}

}  // namespace engine
