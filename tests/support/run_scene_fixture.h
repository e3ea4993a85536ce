#pragma once

#include "tests/support/engine_fixture.h"

namespace test {

/// The run scene as the game reaches it after start-up: the real content, the scene's builder registered and
/// start-up's process-wide owners in the kept scene.
class RunSceneTest : public EngineTest {
protected:
    RunSceneTest();

    /// Loads the run scene and steps past the first wave's entry.
    void LoadRun(int frames = 10);
};

}  // namespace test
