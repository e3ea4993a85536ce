/*
 * Checks an attack that spawns monsters instead of firing projectiles. `Spawner` creates an enemy
 * with the attack component and lets one frame pass; the tests then run the controller's fixed
 * updates or call Shoot directly. Requests arrive through the spawn event and are recorded, so no
 * monster has to appear. Scripted fractions fix both the cooldown and the places.
 */
#include "combat/enemies/spawning_attack_behavior.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "core/framework/game_events.h"
#include "engine/core/log.h"
#include "tests/combat/enemies/enemy_fixture.h"

namespace {

class SpawningAttackBehaviorTest : public test::EnemyTest {
protected:
    struct Request {
        const UnitStats* stats;
        engine::Vector2 position;
    };

    SpawningAttackBehaviorTest() {
        GameEvents::OnEnemySpawnRequested.Add([this](const std::shared_ptr<UnitStats>& stats, engine::Vector2 position) {
            requests.push_back({stats.get(), position});
        });
    }

    /// A spawner at (200, 100), woken and past its first frame.
    SpawningAttackBehavior& Spawner(std::function<void(SpawningAttackBehavior&)> configure = {}) {
        EnemyDescription<MonsterController> description;
        description.sprite = "monster_broodmother";
        description.attack = [configure](engine::SceneObject& behaviours) {
            auto& spawning = behaviours.AddComponent<SpawningAttackBehavior>();
            spawning.EnemyToSpawnName = HATCHLING;
            // Applied after the default monster name, so a test can replace it.
            if (configure) configure(spawning);
        };
        spawner = &Spawn(description, {200, 100});
        Step();
        return *spawner->GetSceneObject().GetComponentInChildren<SpawningAttackBehavior>();
    }

    // Returns a reference because the tests compare addresses: a request must carry these very
    // stats, not equal ones.
    const UnitStats& Hatchling() const { return *GameData::Instance()->FindMonster(HATCHLING)->Settings; }

    MonsterController* spawner = nullptr;
    std::vector<Request> requests;
};

TEST_F(SpawningAttackBehaviorTest, WindsUpWhateverTheDistanceToThePlayer) {
    target->SetPosition({100000, 100000});
    // Must be set before the spawn, which takes both draws. The lowest cooldown draw gives 60 - 10
    // = 50 frames, so 49 steps leave the spawner free and the 50th makes it busy.
    random->fractions = {0.5f, 0.0f};  // its idle speed, then 50 frames
    SpawningAttackBehavior& spawning = Spawner();
    for (int i = 0; i < 49; ++i)
        spawner->OnFixUpdate();
    EXPECT_FALSE(spawning.Busy);
    spawner->OnFixUpdate();
    EXPECT_TRUE(spawning.Busy);
    const float held = spawning.Countdown();
    spawner->OnFixUpdate();
    EXPECT_FLOAT_EQ(spawning.Countdown(), held) << "no countdown while busy";
    // The highest draw gives the other end of the cooldown, 60 + 10 = 70.
    random->fractions = {1.0f};
    spawner->OnAnimationFinished("Shoot_Long");
    EXPECT_FALSE(spawning.Busy);
    EXPECT_FLOAT_EQ(spawning.Countdown(), 70.0f);
}

TEST_F(SpawningAttackBehaviorTest, SpawnsAtTheUnitAroundItOrAnywhereOnTheMap) {
    struct Case {
        const char* name;
        bool randomPos;
        int radius;
        engine::Vector2 expected;
    };
    // Map half-extents (1000, 800), margin 64; lowest draws.
    const Case cases[] = {
        {"at the unit", false, -1, {200, 100}},
        {"in the square of side 100 around it", false, 100, {150, 50}},
        {"anywhere 64 inside the border", true, -1, {-936, -736}},
    };
    // A radius of -1 turns the scatter off. With 100 the lowest draw moves each axis by half the
    // side, from (200, 100) to (150, 50). On the whole map it gives -1000 + 64 = -936 and -800 +
    // 64 = -736.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SpawningAttackBehavior& spawning = Spawner([&](SpawningAttackBehavior& s) {
            s.nbToSpawn = 2;
            s.spawnAtRandomPos = c.randomPos;
            s.spawnInRadiusAroundUnit = c.radius;
        });
        // Drops the requests of the previous row, so the count below belongs to this Shoot alone.
        requests.clear();
        // Two monsters with two coordinates each need four draws; the row without scatter has no
        // use for them.
        random->fractions = {0.0f, 0.0f, 0.0f, 0.0f};
        spawning.Shoot();
        ASSERT_EQ(requests.size(), 2u);
        for (const Request& request : requests) {
            EXPECT_EQ(request.stats, &Hatchling());
            EXPECT_NEAR(request.position.x, c.expected.x, 1e-3);
            EXPECT_NEAR(request.position.y, c.expected.y, 1e-3);
        }
    }
}

TEST_F(SpawningAttackBehaviorTest, AnUnknownMonsterIsLoggedAndNothingSpawns) {
    SpawningAttackBehavior& spawning = Spawner([](SpawningAttackBehavior& s) { s.EnemyToSpawnName = "Nobody"; });
    // Opened after the spawn, so only a message logged by Shoot can satisfy the check.
    engine::LogCapture log;
    spawning.Shoot();
    EXPECT_TRUE(requests.empty());
    EXPECT_TRUE(log.Contains("Nobody", engine::LogLevel::ERROR));
}

}  // namespace
