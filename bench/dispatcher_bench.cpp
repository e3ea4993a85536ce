#include <benchmark/benchmark.h>

#include <vector>

#include "core/framework/update_manager.h"
#include "engine/core/engine.h"

namespace {

class Ticked : public BehaviourBase {
public:
    void OnUpdate() override { ++ticks; }
    void OnFixedUpdate() override { ++ticks; }
    void OnSlowUpdate() override { ++ticks; }
    int ticks = 0;
};

struct Arena {
    explicit Arena(int count)
        : scene(engine.Scenes().CreateScene("Bench")),
          dispatcher(scene.CreateObject("dispatcher").AddComponent<UpdateManager>()) {
        for (int i = 0; i < count; ++i)
            components.push_back(&scene.CreateObject("unit").AddComponent<Ticked>());
        engine.Step(1.0f / 60.0f);
    }
    engine::Engine engine;
    engine::Scene& scene;
    UpdateManager& dispatcher;
    std::vector<Ticked*> components;
};

// One frame at 60 fps: the per-frame pass every frame, about one fixed step, a slow pass every 30th frame.
void BM_DispatchFrame(benchmark::State& state) {
    Arena arena(static_cast<int>(state.range(0)));
    for (auto _ : state)
        arena.engine.Step(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DispatchFrame)->Arg(10000);

// Disabling and enabling components: each leaves and rejoins all three of its lists.
void BM_RegistrationChurn(benchmark::State& state) {
    Arena arena(static_cast<int>(state.range(0)));
    size_t next = 0;
    for (auto _ : state) {
        Ticked& component = *arena.components[next];
        next = (next + 1) % arena.components.size();
        component.SetEnabled(false);
        component.SetEnabled(true);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RegistrationChurn)->Arg(10000);

// A pooled projectile put back and taken again while many others are registered: unregistering and registering
// with the dispatcher itself, round the whole arena so that leaving hits every position. Constant time: the
// time per pair should not grow with the number registered.
void BM_RegisterUnregister(benchmark::State& state) {
    Arena arena(static_cast<int>(state.range(0)));
    size_t next = 0;
    for (auto _ : state) {
        Ticked& component = *arena.components[next];
        next = (next + 1) % arena.components.size();
        arena.dispatcher.Unregister(component);
        arena.dispatcher.Register(component);
    }
    state.SetItemsProcessed(state.iterations());
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_RegisterUnregister)->RangeMultiplier(10)->Range(100, 100000)->Complexity();

}  // namespace
