#include "bench/run_arena.h"

#include "core/players/first_player_controller.h"
#include "core/players/player_references.h"
#include "core/run/entity_spawner_manager.h"
#include "core/run/game_manager.h"
#include "core/run/player_run_data.h"
#include "engine/io/resources.h"
#include "scenes/game_level/game_level_scene.h"
#include "scenes/game_level/training_ground.h"
#include "scenes/startup/process_owners.h"

namespace {

// Enough frames for the scene's own start to enter the first wave.
constexpr int WAVE_ENTRY_FRAMES = 10;
constexpr int TOUGH_HEALTH = 1 << 30;

}  // namespace

RunArena::RunArena() {
    engine::Resources::SetRoot(MARROWVALE_DATA_DIR);
    GameLevelScene::Register(m_engine);
    ProcessOwners::Create(m_engine.Scenes().KeptScene().CreateObject("DontDestroy"));
    m_engine.Scenes().LoadScene(GameLevelScene::NAME);
    Step(WAVE_ENTRY_FRAMES);
    TrainingGround::QuietArena();
}

void RunArena::Step(int frames) {
    for (int i = 0; i < frames; ++i)
        m_engine.Step(FRAME);
}

FirstPlayerController& RunArena::LocalPlayer() const {
    return *GameManager::Instance()->LocalPlayerReferences.Get()->FirstPlayer.Get();
}

EntitySpawnerManager& RunArena::Spawner() const {
    return *GameManager::Instance()->EntitySpawnerManager.Get();
}

void RunArena::MakeTough(PlayerRunData& runData) {
    runData.SetInt("hp_cap", TOUGH_HEALTH);
    runData.SetInt("stat_max_hp", TOUGH_HEALTH);
}
