#include "tests/support/engine_fixture.h"

#include "tests/support/process_state.h"

namespace test {

EngineTest::EngineTest() : scene(engine.Scenes().CreateScene("Test")) {
    ResetProcessState();
}

void EngineTest::TearDown() {
    engine.Scenes().UnloadAll();
    engine.GetLifecycle().FlushDestroys();
    ResetProcessState();
}

}  // namespace test
