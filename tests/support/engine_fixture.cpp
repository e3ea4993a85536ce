/*
 * Builds and tears down the engine around a test and offers helpers that act on its scenes. The
 * engine is declared before the scene reference because the scene is created from it.
 */
#include "tests/support/engine_fixture.h"

#include <filesystem>

#include "engine/core/scene_manager.h"
#include "engine/core/scene_object.h"
#include "engine/runner/screenshot.h"
#include "engine/ui/button.h"
#include "tests/support/process_state.h"

namespace test {

EngineTest::EngineTest() : scene(engine.Scenes().CreateScene("Test")) {
    ResetProcessState();
}

// Scenes are unloaded and queued destroys flushed before the reset, so components being torn down
// still find the process-wide state the test left.
void EngineTest::TearDown() {
    engine.Scenes().UnloadAll();
    engine.GetLifecycle().FlushDestroys();
    ResetProcessState();
}

void EngineTest::StepAndScreenshot(const std::string& name, float delta) {
    const std::filesystem::path folder = std::filesystem::path(MARROWVALE_BINARY).parent_path() / "screenshots";
    // With an error code the call reports failure instead of throwing; the assertion then returns
    // before any frame is stepped.
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    ASSERT_FALSE(error) << folder << ": " << error.message();
    const std::filesystem::path file = folder / (name + ".png");
    EXPECT_TRUE(engine::Screenshot::StepAndSave(engine, delta, file.string())) << file;
}

void EngineTest::Press(std::string_view name) {
    engine::SceneObject* object = engine::SceneManager::Get().Find(name);
    engine::ui::Button* button = object != nullptr ? object->GetComponent<engine::ui::Button>() : nullptr;
    ASSERT_NE(button, nullptr) << "no active button " << name;
    button->Press();
}

}  // namespace test
