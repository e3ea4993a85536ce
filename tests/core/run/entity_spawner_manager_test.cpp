#include "core/run/entity_spawner_manager.h"

#include <gtest/gtest.h>

#include "tests/core/units/unit_fixture.h"

namespace {

class EntitySpawnerManagerTest : public test::UnitTest {
protected:
    EntitySpawnerManagerTest() { spawner = &Create("Spawner").AddComponent<EntitySpawnerManager>(); }

    EntitySpawnerManager* spawner = nullptr;
};

TEST_F(EntitySpawnerManagerTest, ARandomEnemyIsNeverTheExcludedOne) {
    EXPECT_EQ(spawner->GetRandEnemy(nullptr), nullptr) << "no enemy";
    Unit& first = MakeUnit("First");
    spawner->AddEnemy(first);
    spawner->AddEnemy(first);
    EXPECT_EQ(spawner->GetllAllEnemies().size(), 1u) << "listed once";
    EXPECT_EQ(spawner->GetRandEnemy(nullptr), &first.GetTransform());
    Unit& second = MakeUnit("Second");
    EXPECT_EQ(spawner->GetRandEnemy(&second.GetTransform()), nullptr) << "one enemy and an exclusion: none";
    spawner->AddEnemy(second);
    random->integers = {0, 0, 1};
    EXPECT_EQ(spawner->GetRandEnemy(&first.GetTransform()), &second.GetTransform()) << "drawn again past the first";
}

TEST_F(EntitySpawnerManagerTest, ADyingEnemyStaysListedUntilItsDeathAnimationEnds) {
    Unit& enemy = MakeUnit("Enemy");
    spawner->AddEnemy(enemy);
    enemy.Die(nullptr, {}, false);
    EXPECT_EQ(spawner->GetllAllEnemies().size(), 1u);
    Step(static_cast<int>(DEATH_LENGTH * 60.0f) + 5);
    EXPECT_TRUE(spawner->GetllAllEnemies().empty());
}

}  // namespace
