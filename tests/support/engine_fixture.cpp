#include "tests/support/engine_fixture.h"

#include <filesystem>

#include "engine/runner/screenshot.h"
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

void EngineTest::StepAndScreenshot(const std::string& name, float delta) {
    const std::filesystem::path folder = std::filesystem::path(MARROWVALE_BINARY).parent_path() / "screenshots";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    ASSERT_FALSE(error) << folder << ": " << error.message();
    const std::filesystem::path file = folder / (name + ".png");
    EXPECT_TRUE(engine::Screenshot::StepAndSave(engine, delta, file.string())) << file;
}

}  // namespace test
