#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <new>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "tests/support/process_state.h"
#include "tests/support/run_scene_fixture.h"

namespace {

// Every allocation of this test binary goes through here, so a test can see what a stretch of code allocates or
// let it run out of memory.
int g_allocations = 0;
bool g_counting = false;
bool g_failing = false;

/// Counts the allocations made while it lives.
class AllocationCount {
public:
    AllocationCount() {
        g_allocations = 0;
        g_counting = true;
    }
    ~AllocationCount() { g_counting = false; }
    AllocationCount(const AllocationCount&) = delete;
    AllocationCount& operator=(const AllocationCount&) = delete;

    int Count() const { return g_allocations; }
};

/// Every allocation fails while it lives.
class OutOfMemory {
public:
    OutOfMemory() { g_failing = true; }
    ~OutOfMemory() { g_failing = false; }
    OutOfMemory(const OutOfMemory&) = delete;
    OutOfMemory& operator=(const OutOfMemory&) = delete;
};

/// Busy at shutdown: a routine waiting and a hook to leave.
class Busy : public engine::Component {
public:
    void Start() override { StartRoutine("Wait", Wait()); }
    void Update() override {}

private:
    engine::Routine Wait() {
        while (true)
            co_await engine::WaitForSeconds{1.0f};
    }
};

TEST(ShutdownTest, TearingDownAnEngineWithItsScenesAllocatesNothing) {
    test::ResetProcessState();
    auto running = std::make_unique<engine::Engine>(7u);
    engine::Scene& scene = running->Scenes().CreateScene("Arena");
    for (int i = 0; i < 20; ++i) {
        engine::SceneObject& root = scene.CreateObject("Root");
        root.AddComponent<Busy>();
        root.CreateChild("Child").CreateChild("Grandchild").AddComponent<Busy>();
    }
    engine::SceneObject& inactive = scene.CreateObject("Inactive");
    inactive.AddComponent<Busy>();
    inactive.SetActive(false);
    running->Step(1.0f / 60.0f);

    AllocationCount allocations;
    running.reset();
    EXPECT_EQ(allocations.Count(), 0);
}

using RunSceneShutdownTest = test::RunSceneTest;

// What the engine's destructor does; here a throw would reach the test instead of ending the process.
TEST_F(RunSceneShutdownTest, TheRunSceneGoesWithoutAThrowWhenMemoryHasRunOut) {
    LoadRun(60);
    {
        OutOfMemory failing;
        engine.GetLifecycle().BeginShutdown();
        EXPECT_NO_THROW(engine.Scenes().UnloadAll());
    }
    EXPECT_EQ(engine.Scenes().SceneCount(), 0u);
}

// Null when memory has run out.
void* Allocate(std::size_t size) noexcept {
    if (g_failing) return nullptr;
    if (g_counting) ++g_allocations;
    return std::malloc(size == 0 ? 1 : size);
}

}  // namespace

void* operator new(std::size_t size) {
    if (void* memory = Allocate(size)) return memory;
    throw std::bad_alloc();
}

// Released by the plain delete below, so it must come from here too.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
