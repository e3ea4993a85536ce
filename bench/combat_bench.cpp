#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <numbers>

#include "bench/run_arena.h"
#include "combat/cards/weapon_card.h"
#include "combat/projectiles/projectiles_pool.h"
#include "combat/weapons/ranged_weapon_stats.h"
#include "core/content/game_data.h"
#include "core/players/first_player_controller.h"
#include "core/run/player_run_data.h"
#include "engine/core/transform.h"
#include "scenes/game_level/training_ground.h"

namespace {

constexpr int TARGETS = 200;
// Every target stands inside every weapon's reach.
constexpr float CROWD_RADIUS = 140.0f;
// Four guns and two blades, of the starting tier.
constexpr int WEAPONS[] = {2121, 2131, 2141, 2161, 2051, 2011};

/// The run scene with the local player holding six weapons among 200 standing targets that never die. With
/// `projectilesPerShot` above 0 every gun fires that many projectiles per shot.
class Battle {
public:
    explicit Battle(int projectilesPerShot = 0) {
        FirstPlayerController& player = m_arena.LocalPlayer();
        PlayerRunData& runData = *player.RunData();
        runData.RemoveAllWeapons();
        for (int number : WEAPONS) {
            for (const auto& card : GameData::Instance()->AllWeapon) {
                if (card->CardNumber != number) continue;
                auto ranged = std::dynamic_pointer_cast<RangedWeaponStats>(card->Stats);
                if (projectilesPerShot > 0 && ranged) {
                    // A copy of the card, so the shared content stays as shipped.
                    auto flooded = std::make_shared<WeaponCard>(*card);
                    auto stats = std::make_shared<RangedWeaponStats>(*ranged);
                    stats->NbProjectiles = projectilesPerShot;
                    flooded->Stats = stats;
                    runData.AddWeapon(flooded, false);
                } else {
                    runData.AddWeapon(card, false);
                }
            }
        }
        player.Init();
        for (int i = 0; i < TARGETS; ++i) {
            float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / TARGETS;
            float radius = CROWD_RADIUS * (0.5f + 0.5f * static_cast<float>(i % 7) / 6.0f);
            TrainingGround::PlaceDummy(engine::Vector2{std::cos(angle), std::sin(angle)} * radius, 1 << 30);
        }
        // Let the crowd settle and the weapons reach their firing rhythm.
        m_arena.Step(240);
    }

    void Step() { m_arena.Step(); }

    size_t Projectiles() const { return ProjectilesPool::Instance()->LiveCount(); }

private:
    RunArena m_arena;
};

// Steps the battle once per iteration and reports the projectiles in flight on average.
void StepBattle(benchmark::State& state, Battle& battle) {
    size_t projectiles = 0;
    int64_t frames = 0;
    for (auto _ : state) {
        battle.Step();
        projectiles += battle.Projectiles();
        ++frames;
    }
    state.counters["projectiles_in_flight"] = static_cast<double>(projectiles) / static_cast<double>(frames);
}

void BM_CombatFrame(benchmark::State& state) {
    Battle battle;
    StepBattle(state, battle);
}
BENCHMARK(BM_CombatFrame)->Unit(benchmark::kMillisecond);

// Guns firing the most projectiles a shot that content may give (100), and far more than that (100,000, which
// only code can set): the pool's cap keeps the frame and the memory bounded.
void BM_ProjectileFlood(benchmark::State& state) {
    Battle battle(static_cast<int>(state.range(0)));
    StepBattle(state, battle);
}
BENCHMARK(BM_ProjectileFlood)->Arg(100)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
