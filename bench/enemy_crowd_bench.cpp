#include <benchmark/benchmark.h>

#include <memory>

#include "bench/run_arena.h"
#include "core/content/game_data.h"
#include "core/content/unit_stats.h"
#include "core/players/ai_player_controller.h"
#include "core/players/first_player_controller.h"
#include "core/run/entity_spawner_manager.h"
#include "core/run/player_entry.h"
#include "core/run/player_manager.h"
#include "core/run/player_run_data.h"
#include "engine/core/templates.h"
#include "engine/core/transform.h"
#include "engine/core/vector2.h"
#include "scenes/game_level/player_template.h"

namespace {

// Long enough for the chasers to close in and the spitters to reach their range and fire.
constexpr int SETTLE_FRAMES = 300;
// On either side of the local player, inside the crowd.
constexpr engine::Vector2 BOT_SPOTS[] = {{-250.0f, 0.0f}, {250.0f, 0.0f}};

/// The run scene with the local player, two bot players and `count` shipped enemies that outlive the run, half
/// chasers and half spitters, spawned by the spawner on random spots of the map and left to settle.
class EnemyCrowd {
public:
    explicit EnemyCrowd(int count) {
        FirstPlayerController& player = m_arena.LocalPlayer();
        RunArena::MakeTough(*player.RunData());
        player.Init();
        for (engine::Vector2 spot : BOT_SPOTS)
            PlaceBot(spot, player);
        m_arena.SpawnToughCrowd(count);
        m_arena.Step(SETTLE_FRAMES);
    }

    void Step() { m_arena.Step(); }

    int EnemiesAlive() const { return m_arena.Spawner().LivingEnemyCount(); }

    size_t EnemyProjectiles() { return m_arena.EnemyProjectiles(); }

private:
    // Listed as a participant whose controller the spawner ticks, with the local player's weapons.
    static void PlaceBot(engine::Vector2 spot, const FirstPlayerController& player) {
        engine::SceneObject* object = engine::Instantiate(PlayerTemplate::AI_PATH);
        auto* bot = object->GetComponent<AIPlayerController>();
        PlayerManager& participants = *PlayerManager::ins.Get();
        std::shared_ptr<PlayerEntry> entry = participants.MakeEntry(participants.NextBotId());
        participants.AddPlayer(entry);
        entry->RunData->ResetForRun(false);
        for (const auto& weapon : player.RunData()->Weapons)
            entry->RunData->AddWeapon(weapon, true);
        RunArena::MakeTough(*entry->RunData);
        entry->Controller = *bot;
        bot->Info = entry;
        bot->Stats = std::make_shared<UnitStats>(*GameData::Instance()->AIPlayerStats);
        object->GetTransform().SetPosition(spot);
        bot->Init();
    }

    RunArena m_arena;
};

// One 60 Hz frame per iteration, with the crowd and the enemy shots in flight on average.
void BM_EnemyCrowdFrame(benchmark::State& state) {
    EnemyCrowd crowd(static_cast<int>(state.range(0)));
    int64_t alive = 0;
    int64_t shots = 0;
    int64_t frames = 0;
    for (auto _ : state) {
        crowd.Step();
        alive += crowd.EnemiesAlive();
        shots += static_cast<int64_t>(crowd.EnemyProjectiles());
        ++frames;
    }
    state.counters["enemies_alive"] = static_cast<double>(alive) / static_cast<double>(frames);
    state.counters["enemy_projectiles"] = static_cast<double>(shots) / static_cast<double>(frames);
}
BENCHMARK(BM_EnemyCrowdFrame)->Arg(50)->Arg(100)->Arg(300)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
