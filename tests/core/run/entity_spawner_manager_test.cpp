/*
 * Checks which requests a wave group puts in the queue, how many, and at which spots, along with
 * the enemy list and its cap. OnGroupSpawnTimingReached first removes the enemies over the cap,
 * then queues the group's units; Queued() reads the queue before any frame can start their births.
 * The random source is scripted: fractions and integers are used up in order, so a list must
 * follow the exact sequence of the spawner's draws. A change in that sequence shifts the values
 * and breaks these tests even where the rules stay the same.
 */
#include "core/run/entity_spawner_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/framework/app_state.h"
#include "core/run/player_run_data.h"
#include "tests/core/run/spawner_fixture.h"

namespace {

class EntitySpawnerManagerTest : public test::SpawnerTest {
protected:
    /// The number of requests `group` queues.
    size_t Queued(const WaveGroupData& group) {
        // Requests of an earlier group would otherwise add to the count.
        spawner->RequestQueue.clear();
        spawner->OnGroupSpawnTimingReached(group);
        return spawner->RequestQueue.size();
    }
};

TEST_F(EntitySpawnerManagerTest, ARandomEnemyIsNeverTheExcludedOne) {
    EXPECT_EQ(spawner->GetRandEnemy(nullptr), nullptr) << "no enemy";
    Unit& first = MakeUnit("First");
    spawner->AddEnemy(first);
    spawner->AddEnemy(first);
    EXPECT_EQ(spawner->GetllAllEnemies().size(), 1u) << "listed once";
    EXPECT_EQ(spawner->GetRandEnemy(nullptr), &first.GetTransform());
    Unit& second = MakeUnit("Second");
    // The excluded unit isn't even listed, yet a single enemy with any exclusion gives null.
    EXPECT_EQ(spawner->GetRandEnemy(&second.GetTransform()), nullptr) << "one enemy and an exclusion: none";
    spawner->AddEnemy(second);
    // The two zeros hit the excluded first enemy and are drawn again; the 1 picks the second.
    random->integers = {0, 0, 1};
    EXPECT_EQ(spawner->GetRandEnemy(&first.GetTransform()), &second.GetTransform()) << "drawn again past the first";
}

TEST_F(EntitySpawnerManagerTest, ADyingEnemyStaysListedUntilItsDeathAnimationEnds) {
    Unit& enemy = MakeUnit("Enemy");
    spawner->AddEnemy(enemy);
    enemy.Die(nullptr, {}, false);
    EXPECT_EQ(spawner->GetllAllEnemies().size(), 1u);
    FinishDeaths();
    EXPECT_TRUE(spawner->GetllAllEnemies().empty());
}

TEST_F(EntitySpawnerManagerTest, TheCapRemovesTheSurplusOfLivingEnemiesWithoutLootBeforeTheGroupComes) {
    std::vector<Unit*> enemies;
    for (int i = 0; i < 130; ++i) {
        enemies.push_back(&MakeUnit("Enemy", {static_cast<float>(i) * 30.0f, 0.0f}));
        spawner->AddEnemy(*enemies.back());
    }
    // The fixture's cap is 100, so 130 enemies lose 30 and the two new units come on top.
    EXPECT_EQ(Queued(Group(Stats(), 2)), 2u) << "the group's own units are not capped";
    int removed = 0;
    for (const Unit* enemy : enemies) {
        // Loot is switched off on exactly the enemies that were removed, so the survivors still
        // drop theirs.
        EXPECT_EQ(enemy->CanDropLoot, !enemy->IsDead);
        removed += enemy->IsDead ? 1 : 0;
    }
    EXPECT_EQ(removed, 30);
    EXPECT_EQ(spawner->EnemiesRemovedForPerf, 30);
    EXPECT_EQ(spawner->EnemiesRemovedForPerfInRun(), 30);
    EXPECT_EQ(spawner->EnemiesKilledInRun(), 0) << "a removal is no kill";
}

TEST_F(EntitySpawnerManagerTest, TheCapNeitherDrawsNorCountsAnEnemyThatIsAlreadyDying) {
    // Six are listed and two of them are dying. Counting the list would remove three; counting the
    // living removes one.
    timer->DifficultySettings.MaxEnemies = 3;
    std::vector<Unit*> enemies;
    for (int i = 0; i < 6; ++i) {
        enemies.push_back(&MakeUnit("Enemy", {static_cast<float>(i) * 30.0f, 0.0f}));
        spawner->AddEnemy(*enemies.back());
    }
    enemies[0]->Die(nullptr, {}, false);
    enemies[1]->Die(nullptr, {}, false);
    Queued(Group(Stats()));
    EXPECT_EQ(Living(spawner->Enemies), 3);
    EXPECT_EQ(spawner->EnemiesRemovedForPerf, 1) << "four living, one over the cap";
    EXPECT_TRUE(enemies[0]->CanDropLoot) << "the dying are left to their killer";
}

TEST_F(EntitySpawnerManagerTest, TheLocalNumberOfEnemiesScalesAnEntrysCount) {
    struct Case {
        int numberOfEnemies;
        int count;
        std::vector<float> draws;
        size_t expected;
    };
    // At 100 each draw of 0.3 adds a unit, 4 + 4 = 8, while a 1.0 misses, 4 + 3 = 7. At 150 two
    // units get three draws, and even 1.0 adds: 2 + 3 = 5. At -50 the draws 0.2 and 0.4 take a
    // unit each, 4 - 2 = 2. The last case would lose all five, but one is kept.
    const Case cases[] = {
        {100, 4, {0.3f, 0.3f, 0.3f, 0.3f}, 8},
        {100, 4, {1.0f, 0.3f, 0.3f, 0.3f}, 7},
        {150, 2, {1.0f, 1.0f, 1.0f}, 5},
        {0, 3, {}, 3},
        {-50, 1, {}, 1},
        {-50, 4, {0.2f, 0.7f, 0.4f, 0.9f}, 2},
        {-100, 5, {0.0f, 0.0f, 0.0f, 0.0f, 0.0f}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.numberOfEnemies << " % of " << c.count);
        local->SetInt("number_of_enemies", c.numberOfEnemies);
        // The group's centre, the count, then the draws the bonus takes.
        random->fractions = {0.5f, 0.5f, 0.5f};
        random->fractions.insert(random->fractions.end(), c.draws.begin(), c.draws.end());
        EXPECT_EQ(Queued(Group(Stats(), c.count)), c.expected);
    }
}

TEST_F(EntitySpawnerManagerTest, TreesAddToANeutralEntryAndLiveModeGivesAtLeastFifteen) {
    struct Case {
        PlayMode mode;
        int trees;
        size_t expected;
    };
    // This would double an entry of enemies, so the counts below would show it if neutrals were
    // scaled too.
    local->SetInt("number_of_enemies", 100);
    // The entry itself asks for none, so the trees and the mode make up the whole count. Fifteen
    // is a floor and not an addition: 7 trees in Live give 21, not 22.
    for (const Case& c : {Case{PlayMode::Single, 0, 0}, Case{PlayMode::Single, 2, 2}, Case{PlayMode::Live, 0, 15},
                          Case{PlayMode::Live, 7, 21}}) {
        SCOPED_TRACE(testing::Message() << "mode " << static_cast<int>(c.mode) << ", trees " << c.trees);
        AppState::Instance().Mode = c.mode;
        local->SetInt("trees", c.trees);
        EXPECT_EQ(Queued(Group(Stats(), 0, UnitKind::NEUTRAL)), c.expected) << "enemy numbers leave neutrals alone";
    }
}

TEST_F(EntitySpawnerManagerTest, TheLastRegularWavesBossGroupSendsOneOfItsBossesUnlessDoubleBoss) {
    WaveGroupData group;
    group.is_boss = true;
    std::vector<std::shared_ptr<UnitStats>> bosses;
    for (int i = 0; i < 3; ++i) {
        bosses.push_back(Stats());
        // Group() builds a group with a single entry, which is moved over so that all three bosses
        // share one group.
        group.wave_units_data.push_back(Group(bosses.back(), 1, UnitKind::BOSS).wave_units_data.front());
    }
    struct Case {
        int wave;
        int doubleBoss;
        size_t expected;
    };
    // The wave index counts from 0, so 19 is the twentieth wave. The other two cases change one
    // condition each, and both send all three bosses.
    for (const Case& c : {Case{19, 0, 1}, Case{19, 1, 3}, Case{18, 0, 3}}) {
        SCOPED_TRACE(testing::Message() << "wave index " << c.wave << ", double boss " << c.doubleBoss);
        PlayerRunData::CurrentWave = c.wave;
        local->SetInt("double_boss", c.doubleBoss);
        // Picks the second boss; the cases that send all of them don't need the draw.
        random->integers = {1};
        ASSERT_EQ(Queued(group), c.expected);
        EXPECT_EQ(spawner->RequestQueue.front().Kind, UnitKind::BOSS);
        if (c.expected == 1) {
            EXPECT_EQ(spawner->RequestQueue.front().GetData<UnitStats>(), bosses[1]);
        }
        // An unused draw must not carry over to the next case.
        random->integers.clear();
    }
}

TEST_F(EntitySpawnerManagerTest, AUnitTooCloseToThePlayerIsDrawnAgainAsIfTheGroupHadNoArea) {
    spawner->PlayerPlacement = Create("Player").GetTransform();
    WaveGroupData group = Group(Stats());
    group.area = 200;
    // Centre, count, chance; the group's square lands on the player; then two anywhere-draws, the second far.
    random->fractions = {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5625f, 0.5f, 0.75f, 0.5f};
    ASSERT_EQ(Queued(group), 1u);
    // The map reaches 1000 to each side, so 0.5625 gives x = 125, still too close to the player at
    // the centre, and 0.75 gives 500, which is kept.
    EXPECT_EQ(spawner->RequestQueue.front().Position, (engine::Vector2{500.0f, 0.0f}));
    // Every scripted value is used, so the spawner drew again exactly twice.
    EXPECT_TRUE(random->fractions.empty());
}

TEST_F(EntitySpawnerManagerTest, AMapTooSmallForTheDistanceEndsTheDrawsAtTheFarthestSpot) {
    spawner->PlayerPlacement = Create("Player").GetTransform();
    // The spawner keeps its own size beside the map's, so both are shrunk together.
    spawner->MapSize = map->CurMapSize = {100.0f, 100.0f};
    // Centre, count, chance, the first spot at the player; the fifth draw again is a corner, the others near it.
    random->fractions = {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.9f, 0.9f,
                         0.9f, 0.9f, 0.9f, 0.9f, 0.9f, 0.9f, 1.0f, 1.0f};
    ASSERT_EQ(Queued(Group(Stats())), 1u);
    // On this map 0.9 gives (80, 80), about 113 from the player, and 1.0 gives the corner, about
    // 141. Neither is far enough, so the limit on draws ends the search and the corner is taken.
    EXPECT_EQ(spawner->RequestQueue.front().Position, (engine::Vector2{100.0f, 100.0f}));
}

TEST_F(EntitySpawnerManagerTest, SpotsLieOnTheDrawnEdgeOrInTheGroupsRange) {
    // One fraction is enough, as the edge is given and only the place along it is drawn; 0.5 is
    // the middle.
    random->fractions = {0.5f};
    // The map spans 1000 by 800 from its centre, so 64 inwards leaves 936 and 736. Up is negative
    // y.
    EXPECT_EQ(spawner->GetRandPosFromDirectionAtDistance(EntitySpawnerManager::EdgeDirection::Left, 64),
              (engine::Vector2{-936.0f, 0.0f}));
    random->fractions = {0.5f};
    EXPECT_EQ(spawner->GetRandPosFromDirectionAtDistance(EntitySpawnerManager::EdgeDirection::Up, 64),
              (engine::Vector2{0.0f, -736.0f}));
    random->fractions = {0.5f};
    EXPECT_EQ(spawner->GetRandPosFromDirectionAtDistance(EntitySpawnerManager::EdgeDirection::Right, 64),
              (engine::Vector2{936.0f, 0.0f}));
    random->fractions = {0.5f};
    EXPECT_EQ(spawner->GetRandPosFromDirectionAtDistance(EntitySpawnerManager::EdgeDirection::Down, 64),
              (engine::Vector2{0.0f, 736.0f}));
    // 0.25 × 100 mod 4 is 1, the second listed edge (Down); 0.75 gives 3 (Left).
    random->fractions = {0.25f, 0.5f, 0.75f, 0.5f};
    // Each call uses two fractions, first the edge, then the place along it.
    EXPECT_EQ(spawner->PickSpawnPosition({}, -1, 0, true), (engine::Vector2{0.0f, 736.0f}));
    EXPECT_EQ(spawner->PickSpawnPosition({}, -1, 0, true), (engine::Vector2{-936.0f, 0.0f}));
    WaveGroupData group;
    group.area = 300;
    group.spawn_dist_away_from_edges = 100;
    // The low end of x is -1000 + 100 = -900; the high end of y is 800 - 100 - 300 = 400.
    random->fractions = {0.0f, 1.0f};
    EXPECT_EQ(spawner->GetGroupData(group), (engine::Vector2{-900.0f, 400.0f})) << "the high end lacks the area";
}

}  // namespace
