/*
 * Checks enemies that bring out others: a spawner that does so when killed, and an egg that
 * hatches and dies in the act. Neither test waits for a new unit to appear. The fixture listens to
 * the spawn request event and records which stats were asked for and where, and the tests compare
 * that record with the game data.
 */
#include "combat/enemies/spawner_enemy.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "combat/enemies/slasher_egg.h"
#include "core/content/game_data.h"
#include "core/content/monster_settings.h"
#include "core/framework/game_events.h"
#include "tests/combat/enemies/special_enemy_fixture.h"

namespace {

// Keeps a bare pointer, because the tests compare identity only. It does not keep the stats alive.
struct SpawnRequest {
    const UnitStats* stats;
    engine::Vector2 position;
};

/// Every unit-dead report it is given, by killer.
class DeathRecorder : public engine::Component {
public:
    void OnUnitDead(Unit& /*dead*/, Unit* killer) { killers.push_back(killer); }

    std::vector<Unit*> killers;
};

/// Spawning enemies; every spawn request is recorded.
class SpawnerEnemyTest : public test::SpecialEnemyTest {
protected:
    SpawnerEnemyTest() {
        GameEvents::OnEnemySpawnRequested.Add([this](const std::shared_ptr<UnitStats>& stats, engine::Vector2 at) {
            requests.push_back({stats.get(), at});
        });
    }

    SpawnerEnemy& MakeSpawner(std::string spawned = HATCHLING) {
        SpawnerEnemy& broodmother = MakeEnemy<SpawnerEnemy>(FlatStats(), "Broodmother", {100.0f, 50.0f});
        // Set after the enemy has been made, so the name must be looked up at death and not at
        // creation.
        broodmother.EnemyToSpawnName = std::move(spawned);
        return broodmother;
    }

    // Initialised after the base fixture but before this constructor's body, so the game data must
    // already be available by then.
    std::shared_ptr<MonsterSettings> hatchling = GameData::Instance()->FindMonster(HATCHLING);
    std::vector<SpawnRequest> requests;
};

TEST_F(SpawnerEnemyTest, AKillBringsOutThreeOfItsMonsterAroundIt) {
    SpawnerEnemy& broodmother = MakeSpawner();
    // Killed through damage, so the test covers the whole way from the hit to the death report.
    broodmother.TakeDamage(1000, nullptr, false, false, "", 1.0f, false);
    ASSERT_EQ(requests.size(), 3u);
    for (const SpawnRequest& request : requests) {
        EXPECT_EQ(request.stats, hatchling->Settings.get());
        EXPECT_LE(std::abs(request.position.x - 100.0f), 100.0f);
        EXPECT_LE(std::abs(request.position.y - 50.0f), 100.0f);
    }
    broodmother.Die(nullptr, {}, false);
    EXPECT_EQ(requests.size(), 3u) << "a second death report spawns nothing";
}

TEST_F(SpawnerEnemyTest, TheWavesCleanUpSpawnsNothing) {
    // The third argument marks the clean-up; with false in its place the same death brings out
    // monsters.
    MakeSpawner().Die(nullptr, {}, true);
    EXPECT_TRUE(requests.empty());
}

TEST_F(SpawnerEnemyTest, AnUnknownMonsterSpawnsNothing) {
    // Passes false, because a clean-up death would leave the list empty for any name.
    MakeSpawner("Nobody").Die(nullptr, {}, false);
    EXPECT_TRUE(requests.empty());
}

TEST_F(SpawnerEnemyTest, AnEggHatchesIntoWhatItsAttackSpawnsAndDiesWithNoKiller) {
    SlasherEgg& egg = MakeEnemy<SlasherEgg>(FlatStats(), "Egg");
    auto& deaths = Create("Deaths").AddComponent<DeathRecorder>();
    // Subscribed before the hatching, which reports the death within the call below.
    egg.AddUnitDead(deaths, &DeathRecorder::OnUnitDead);
    egg.OnAttackBehaviorWantedToSpawnAnEnemy(hatchling->Settings, {30.0f, 40.0f});
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].stats, hatchling->Settings.get());
    // The position is passed on exactly, without the scatter of up to 100 that the spawner adds.
    EXPECT_EQ(requests[0].position, (engine::Vector2{30.0f, 40.0f}));
    EXPECT_TRUE(egg.IsDead);
    // One comparison covers two rules: the death is reported exactly once, and with a null killer.
    EXPECT_EQ(deaths.killers, std::vector<Unit*>{nullptr});
}

}  // namespace
