/*
 * Checks how the pool counts projectiles in flight and limits them. A projectile is live from
 * DequeueProjectile until SetTobeDisabled queues it again or its object is destroyed, and
 * LiveProjectileCap limits the live ones only. The second fixture adds an enemy template and
 * checks which live projectiles the position query reports.
 */
#include "combat/projectiles/projectiles_pool.h"

#include <gtest/gtest.h>

#include <vector>

#include "combat/projectiles/enemy_projectile.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "tests/combat/projectiles/projectile_fixture.h"

namespace {

class ProjectilesPoolTest : public test::ProjectileTest {
protected:
    /// Fires `count` shots; how many got a projectile.
    int FireShots(int count) {
        int fired = 0;
        for (int i = 0; i < count; ++i) {
            // Calls the spawner directly because Fire expects a projectile and dereferences it,
            // while a refused shot yields null here.
            if (WeaponStatCalculator::SpawnProjectile(0.0f, Stats(), {}, {}, false, nullptr, nullptr)) ++fired;
        }
        return fired;
    }
};

TEST_F(ProjectilesPoolTest, PastTheCapAShotFiresNoMoreAndTheCapIsLoggedOnce) {
    pool->LiveProjectileCap = 4;
    engine::LogCapture log;
    EXPECT_EQ(FireShots(10), 4);
    EXPECT_EQ(pool->LiveCount(), 4u);
    EXPECT_EQ(FireShots(3), 0);
    // Six of the first ten shots and all of the next three were refused, yet the nine refusals
    // leave a single warning.
    EXPECT_EQ(log.Count(engine::LogLevel::WARNING), 1);
    EXPECT_TRUE(log.Contains("4 projectiles are in flight", engine::LogLevel::WARNING));
}

TEST_F(ProjectilesPoolTest, AReturnedProjectileMakesRoomAndIsReusedWithinTheCap) {
    pool->LiveProjectileCap = 2;
    Projectile* first = pool->DequeueProjectile(BULLET);
    Projectile* second = pool->DequeueProjectile(BULLET);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // Only the projectile that will be returned needs InitData, which tells it the queue to go
    // back to. Both count as in flight from the moment they are dequeued, so the next request
    // finds the cap of 2 reached.
    first->InitData({}, {}, BULLET, nullptr);
    EXPECT_EQ(pool->DequeueProjectile(BULLET), nullptr);
    first->SetTobeDisabled();
    EXPECT_EQ(pool->LiveCount(), 1u);
    EXPECT_EQ(pool->DequeueProjectile(BULLET), first) << "the cap counts projectiles in flight, not copies made";
}

TEST_F(ProjectilesPoolTest, AProjectileDestroyedInFlightTakesNoRoomUnderTheCap) {
    pool->LiveProjectileCap = 2;
    Projectile* first = pool->DequeueProjectile(BULLET);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(pool->DequeueProjectile(BULLET), nullptr);
    // The object goes without SetTobeDisabled, so the pool is not told of a return and has to
    // notice the loss by the next dequeue. The count of 2 below is the untouched second projectile
    // plus the new one.
    engine::DestroyImmediate(first->GetSceneObject());
    EXPECT_NE(pool->DequeueProjectile(BULLET), nullptr) << "no frame has passed, yet the gone one is not counted";
    EXPECT_EQ(pool->LiveCount(), 2u);
}

TEST_F(ProjectilesPoolTest, TheLiveListKeepsItsOrderThroughReturnsAndForgetsDestroyedProjectiles) {
    std::vector<PlayerProjectile*> fired;
    for (int i = 0; i < 6; ++i)
        fired.push_back(&Fire(Stats()));
    fired[1]->SetTobeDisabled();
    fired[4]->SetTobeDisabled();
    // From here on fired[2] dangles and must not be used; the loop below visits only the survivors
    // 0, 3 and 5.
    engine::DestroyImmediate(fired[2]->GetSceneObject());
    Step();
    EXPECT_EQ(pool->LiveCount(), 3u) << "the destroyed one never came back and is dropped from the list";
    for (int i : {0, 3, 5})
        EXPECT_FLOAT_EQ(fired[static_cast<size_t>(i)]->GetTransform().Position().x, 10.0f) << i;

    // Each survivor still finds its slot after the list was compacted: returning it is noticed.
    fired[5]->SetTobeDisabled();
    fired[0]->SetTobeDisabled();
    EXPECT_EQ(pool->LiveCount(), 1u);
    // The four are 1 and 4 from before the step, then 5 and 0; the destroyed one is in neither
    // count.
    EXPECT_EQ(pool->QueuedCount(BULLET), 4u);
    Step();
    EXPECT_FLOAT_EQ(fired[3]->GetTransform().Position().x, 20.0f) << "the one left in flight is still ticked";
}

TEST_F(ProjectilesPoolTest, AProjectileThatNeverLeftThePoolIsNotQueued) {
    engine::SceneObject& arm = Create("Arm");
    auto& orbiting = arm.AddComponent<PlayerProjectile>();
    // This projectile was added to a scene object directly and not dequeued, so the pool must turn
    // it away instead of lending it out later.
    pool->EnqueueProjectile(orbiting);
    EXPECT_EQ(pool->QueuedCount(BULLET), 0u);
    EXPECT_EQ(pool->LiveCount(), 0u);
}

}  // namespace

namespace {

class EnemyShotQueryTest : public test::ProjectileTest {
protected:
    static constexpr const char* ENEMY_SHOT = "Test/EnemyShot";

    EnemyShotQueryTest() {
        engine.Templates().Register(ENEMY_SHOT, [](engine::SceneObject& root) {
            root.AddComponent<EnemyProjectile>();
            engine::SceneObject& box = root.CreateChild("HitBox");
            box.AddComponent<engine::CircleCollider2D>(4.0f).SetTrigger(true);
            box.AddComponent<HitBox>();
        });
    }

    // Puts a projectile in flight at a fixed place. The tests compare positions exactly and in the
    // order taken, so they run no frame in between.
    Projectile& Take(const char* path, engine::Vector2 at) {
        Projectile* projectile = pool->DequeueProjectile(path);
        EXPECT_NE(projectile, nullptr);
        projectile->InitData({}, at, path, nullptr);
        return *projectile;
    }

    std::vector<engine::Vector2> EnemyShots() const {
        // The query appends, so each call starts from an empty list to keep earlier results out.
        std::vector<engine::Vector2> positions;
        pool->AppendEnemyProjectilePositions(positions);
        return positions;
    }
};

TEST_F(EnemyShotQueryTest, OnlyEnemyShotsInFlightAreSeenAndAReturnedOneIsNot) {
    Take(BULLET, {5, 5});
    Projectile& first = Take(ENEMY_SHOT, {100, 0});
    Take(ENEMY_SHOT, {0, -50});
    EXPECT_EQ(EnemyShots(), (std::vector<engine::Vector2>{{100, 0}, {0, -50}})) << "the player's bullet is no threat";
    first.SetTobeDisabled();
    EXPECT_EQ(EnemyShots(), (std::vector<engine::Vector2>{{0, -50}}));
}

}  // namespace
