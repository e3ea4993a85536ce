#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>

#include "bench/run_arena.h"
#include "core/run/game_manager.h"
#include "core/run/match_state.h"
#include "core/run/player_run_data.h"

namespace {

// An hour of game time, far past the longest run of every wave: a run not ended by then is stuck.
constexpr int64_t MAX_RUN_FRAMES = 60 * 60 * 60;

bool RunEnded() {
    return GameManager::MatchState() == MatchState::Finish;
}

// One whole Single run per iteration, played by the autoplay bot from the first wave until it is won or lost;
// the time is the wall time of the run's frames.
void BM_SingleRun(benchmark::State& state) {
    std::unique_ptr<RunArena> arena;
    double simulatedSeconds = 0.0;
    double wallSeconds = 0.0;
    int64_t wavesReached = 0;
    int64_t won = 0;
    for (auto _ : state) {
        // The last arena goes before the next one is made: one engine at a time.
        arena.reset();
        arena = std::make_unique<RunArena>(PlayMode::Single, RunArena::Start::Autoplayed);
        const auto started = std::chrono::steady_clock::now();
        int64_t frames = 0;
        for (; !RunEnded() && frames < MAX_RUN_FRAMES; ++frames)
            arena->Step();
        const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - started;
        state.SetIterationTime(wall.count());
        if (!RunEnded()) state.SkipWithError("the run did not end");
        simulatedSeconds += static_cast<double>(frames) * RunArena::FRAME;
        wallSeconds += wall.count();
        wavesReached += PlayerRunData::CurrentWave + 1;
        won += GameManager::Instance()->GameIsWin() ? 1 : 0;
    }
    state.counters["x_real_time"] = simulatedSeconds / wallSeconds;
    state.counters["game_seconds"] = benchmark::Counter(simulatedSeconds, benchmark::Counter::kAvgIterations);
    state.counters["waves_reached"] =
        benchmark::Counter(static_cast<double>(wavesReached), benchmark::Counter::kAvgIterations);
    state.counters["won"] = benchmark::Counter(static_cast<double>(won), benchmark::Counter::kAvgIterations);
    state.counters["difficulty"] = GameManager::GameDifficulty;
}
BENCHMARK(BM_SingleRun)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace
