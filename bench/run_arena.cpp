#include "bench/run_arena.h"

#include <memory>

#include "combat/projectiles/projectiles_pool.h"
#include "core/content/game_data.h"
#include "core/content/monster_settings.h"
#include "core/content/unit_stats.h"
#include "core/framework/game_events.h"
#include "core/players/first_player_controller.h"
#include "core/players/player_references.h"
#include "core/run/entity_spawner_manager.h"
#include "core/run/game_manager.h"
#include "core/run/player_run_data.h"
#include "engine/io/resources.h"
#include "scenes/autoplay/autoplay_player.h"
#include "scenes/game_level/game_level_scene.h"
#include "scenes/game_level/training_ground.h"
#include "scenes/startup/process_owners.h"

namespace {

// Enough frames for the scene's own start to enter the first wave.
constexpr int WAVE_ENTRY_FRAMES = 10;
constexpr int TOUGH_HEALTH = 1 << 30;
// Far more than every gun in the arena takes away while a benchmark runs, so no kill shrinks the crowd.
constexpr int ENEMY_HEALTH = 1000000;

// A copy of the monster's stats, so the shared content stays as shipped.
std::shared_ptr<UnitStats> ToughStats(const char* monster) {
    auto stats = std::make_shared<UnitStats>(*GameData::Instance()->FindMonster(monster)->Settings);
    stats->Health = ENEMY_HEALTH;
    return stats;
}

}  // namespace

RunArena::RunArena(PlayMode mode, Start start) {
    engine::Resources::SetRoot(MARROWVALE_DATA_DIR);
    // As at launch: a match state or mode left by an earlier benchmark's arena would change how this run plays.
    GameManager::Reset();
    AppState::Instance().ChooseMode(mode);
    GameLevelScene::Register(m_engine);
    ProcessOwners::Create(m_engine.Scenes().KeptScene().CreateObject("DontDestroy"));
    if (start == Start::Autoplayed) AutoplayPlayer::Install(SEED, "");
    m_engine.Scenes().LoadScene(GameLevelScene::NAME);
    Step(WAVE_ENTRY_FRAMES);
    if (start == Start::Quiet) TrainingGround::QuietArena();
}

void RunArena::Step(int frames) {
    for (int i = 0; i < frames; ++i)
        m_engine.Step(FRAME);
}

void RunArena::EnterQuietWave(int wave) {
    PlayerRunData::CurrentWave = wave;
    GameManager::Instance()->EnterLevel();
    TrainingGround::QuietArena();
}

void RunArena::SpawnToughCrowd(int count) {
    const std::shared_ptr<UnitStats> chaser = ToughStats("Chaser");
    const std::shared_ptr<UnitStats> spitter = ToughStats("Spitter");
    EntitySpawnerManager& spawner = Spawner();
    for (int i = 0; i < count; ++i) {
        SpawnRequest request(UnitKind::ENEMY,
                             spawner.PickSpawnPosition({}, -1, EntitySpawnerManager::EDGE_MAP_DIST, false));
        request.SetData(i % 2 == 0 ? chaser : spitter);
        spawner.SpawnEntityFromRequest(request);
    }
}

size_t RunArena::EnemyProjectiles() {
    m_shots.clear();
    ProjectilesPool::Instance()->AppendEnemyProjectilePositions(m_shots);
    return m_shots.size();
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

void RunArena::Toughen(PlayerController& player) {
    PlayerRunData& runData = *player.RunData();
    MakeTough(runData);
    GameEvents::RaiseStatChanged(runData, "stat_max_hp", 0);
    player.CurrentStats.health = player.MaxStats.health;
}
