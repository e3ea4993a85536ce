#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "bench/run_arena.h"
#include "core/players/player_controller.h"
#include "core/run/entity_spawner_manager.h"
#include "core/run/player_entry.h"
#include "core/run/player_manager.h"
#include "core/run/ui_match_infor.h"

namespace {

// Live mode's last wave, the one its most bots fight.
constexpr int LIVE_LAST_WAVE = 2;
// Long enough for the chasers to close in and the spitters to reach their range and fire.
constexpr int SETTLE_FRAMES = 300;
// A minute of game time at 60 Hz, well inside Live's shrinking circle.
constexpr int PEAK_FRAMES = 3600;
constexpr double PERCENTILE = 0.99;

/// Live's last wave as the game reaches it: entered through the match controller with all its bots, every
/// player too tough to fall, and the spawner's crowd at the difficulty's enemy cap, left to settle.
class LivePeak {
public:
    LivePeak() : m_arena(PlayMode::Live) {
        m_arena.EnterQuietWave(LIVE_LAST_WAVE);
        for (const auto& entry : PlayerManager::ins.Get()->players) {
            if (PlayerController* player = entry->Controller.Get()) RunArena::Toughen(*player);
        }
        m_arena.SpawnToughCrowd(EnemyCap());
        m_arena.Step(SETTLE_FRAMES);
    }

    void Step() { m_arena.Step(); }

    static int EnemyCap() { return UIMatchInfor::Instance()->DifficultySettings.MaxEnemies; }
    int EnemiesAlive() const { return m_arena.Spawner().LivingEnemyCount(); }
    size_t EnemyProjectiles() { return m_arena.EnemyProjectiles(); }

    static int BotsAlive() {
        int alive = 0;
        for (const auto& entry : PlayerManager::ins.Get()->players) {
            const PlayerController* bot = entry->IsMine() ? nullptr : entry->Controller.Get();
            if (bot != nullptr && !bot->IsDead) ++alive;
        }
        return alive;
    }

private:
    RunArena m_arena;
};

double Percentile(std::vector<double> values, double fraction) {
    const auto rank = static_cast<size_t>(std::ceil(fraction * static_cast<double>(values.size()))) - 1;
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(rank), values.end());
    return values[rank];
}

// One 60 Hz frame per iteration, each timed on its own for the 99th percentile.
void BM_LivePeakFrame(benchmark::State& state) {
    LivePeak peak;
    std::vector<double> frameSeconds;
    frameSeconds.reserve(PEAK_FRAMES);
    int64_t enemies = 0;
    int64_t shots = 0;
    int fewestBots = LivePeak::BotsAlive();
    for (auto _ : state) {
        const auto started = std::chrono::steady_clock::now();
        peak.Step();
        const std::chrono::duration<double> frame = std::chrono::steady_clock::now() - started;
        state.SetIterationTime(frame.count());
        frameSeconds.push_back(frame.count());
        enemies += peak.EnemiesAlive();
        shots += static_cast<int64_t>(peak.EnemyProjectiles());
        fewestBots = std::min(fewestBots, LivePeak::BotsAlive());
    }
    const auto frames = static_cast<double>(frameSeconds.size());
    state.counters["p99_ms"] = Percentile(frameSeconds, PERCENTILE) * 1000.0;
    state.counters["enemy_cap"] = LivePeak::EnemyCap();
    state.counters["enemies_alive"] = static_cast<double>(enemies) / frames;
    state.counters["enemy_projectiles"] = static_cast<double>(shots) / frames;
    state.counters["fewest_bots_alive"] = fewestBots;
}
BENCHMARK(BM_LivePeakFrame)->Iterations(PEAK_FRAMES)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
