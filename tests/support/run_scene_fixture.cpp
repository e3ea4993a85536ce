#include "tests/support/run_scene_fixture.h"

#include "engine/core/scene_manager.h"
#include "engine/io/resources.h"
#include "scenes/game_level/game_level_scene.h"
#include "scenes/startup/process_owners.h"

namespace test {

RunSceneTest::RunSceneTest() {
    engine::Resources::SetRoot(MARROWVALE_DATA_DIR);
    GameLevelScene::Register(engine);
    ProcessOwners::Create(engine.Scenes().KeptScene().CreateObject("DontDestroy"));
}

void RunSceneTest::LoadRun(int frames) {
    engine.Scenes().LoadScene(GameLevelScene::NAME);
    Step(frames);
}

}  // namespace test
