/*
 * Checks what the spawner does with entities over their whole life: placing, pooling, refusing,
 * counting, capping and cleaning up. Where the marker doesn't matter, tests call
 * SpawnEntityFromRequest through the Spawn helpers and get the entity at once. A killed entity
 * reaches its pool only when its death has run out, so FinishDeaths must come between a kill and
 * the spawn that should reuse it. Reuse is proved by getting the same address back, and by made,
 * which grows for new objects and not for pooled ones.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "combat/effects/gain_stat_for_every_stat_effect.h"
#include "core/content/wave_data.h"
#include "core/framework/game_events.h"
#include "core/run/entity_spawner_manager.h"
#include "core/run/player_run_data.h"
#include "engine/core/log.h"
#include "tests/core/run/spawner_fixture.h"

namespace {

constexpr engine::Vector2 SPOT{300.0f, 200.0f};

class SpawnerPoolTest : public test::SpawnerTest {
protected:
    SpawnerPoolTest() {
        // The handler holds this, so it may be raised only while the fixture lives.
        spawner->OnEntitySpawn.Add([this](Entity& entity, UnitKind kind) { made.push_back({&entity, kind}); });
    }

    // The default record is built anew at each call, so two spawns don't share their stats unless
    // a test passes the same pointer.
    Entity* Spawn(UnitKind kind, std::shared_ptr<UnitStats> stats = Stats(), engine::Vector2 at = SPOT) {
        return spawner->SpawnEntityFromRequest(Request(kind, at, std::move(stats)));
    }

    Structure* SpawnStructure() {
        // The cast gives null both for a refused request and for an entity that is no Structure,
        // so one null check covers the two.
        return dynamic_cast<Structure*>(
            spawner->SpawnEntityFromRequest(Request(UnitKind::STRUCTURE, SPOT, StructureRecord(-1, 1))));
    }

    /// Structure requests made so far: waiting, being born or born (none of them dies here).
    int StructureRequests() const {
        // A request leaves one of these three lists as it enters the next, so the sum holds steady
        // while a birth runs and grows only with a new request.
        int requests = static_cast<int>(spawner->StructuresList.size());
        for (const SpawnRequest& request : spawner->RequestQueue)
            requests += request.Kind == UnitKind::STRUCTURE ? 1 : 0;
        for (const auto& marker : spawner->ActiveBirths)
            requests += marker.Get()->Request.Kind == UnitKind::STRUCTURE ? 1 : 0;
        return requests;
    }

    // The pointer is kept for comparing addresses and owns nothing.
    struct Made {
        Entity* entity;
        UnitKind kind;
    };
    std::vector<Made> made;
};

TEST_F(SpawnerPoolTest, AUnitOfEachKindIsReusedFromItsPoolAndReportedOnlyWhenMade) {
    struct Case {
        UnitKind kind;
        // A reference, so each check sees the spawner's list as it stands then, not as it was when
        // the table was built.
        const std::vector<engine::Ref<Entity>>& list;
        const char* secondTemplate;
    };
    const Case cases[] = {
        {UnitKind::ENEMY, spawner->Enemies, UNIT},
        {UnitKind::BOSS, spawner->Bosses, UNIT},
        // One queue serves every neutral template.
        {UnitKind::NEUTRAL, spawner->Neutrals, OTHER_UNIT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << static_cast<int>(c.kind));
        // Emptied per kind, so that a size of 1 below stands for this kind's first unit alone.
        made.clear();
        Entity* first = Spawn(c.kind);
        ASSERT_NE(first, nullptr);
        ASSERT_EQ(made.size(), 1u);
        EXPECT_EQ(made.front().entity, first);
        EXPECT_EQ(made.front().kind, c.kind);
        ASSERT_EQ(c.list.size(), 1u);
        EXPECT_EQ(first->GetTransform().Position(), SPOT);
        // The last argument tells a clean-up from a kill; false makes this a kill.
        first->Die(nullptr, {}, false);
        FinishDeaths();
        EXPECT_TRUE(c.list.empty());
        EXPECT_FALSE(first->GetSceneObject().IsActiveSelf()) << "idle in its pool";
        std::shared_ptr<UnitStats> again = Stats(c.secondTemplate);
        // The second spawn differs in record and place, so leftovers of the first life would show
        // in the checks below. For the neutral the template differs too, and the same object must
        // still come back.
        EXPECT_EQ(Spawn(c.kind, again, {-300.0f, 100.0f}), first);
        EXPECT_EQ(made.size(), 1u) << "a reused unit is not reported again";
        EXPECT_TRUE(first->GetSceneObject().IsActiveSelf());
        EXPECT_FALSE(first->IsDead);
        EXPECT_EQ(first->Stats, again);
        EXPECT_EQ(first->GetTransform().Position(), (engine::Vector2{-300.0f, 100.0f}));
        // Leaves no living unit behind for the next kind.
        first->Die(nullptr, {}, true);
        FinishDeaths();
    }
}

TEST_F(SpawnerPoolTest, AStructureTakesItsEffectAndGoesBackToThePoolOfItsTemplate) {
    Structure* structure = SpawnStructure();
    ASSERT_NE(structure, nullptr);
    EXPECT_EQ(structure->Owner, STRUCTURE);
    ASSERT_EQ(spawner->StructuresList.size(), 1u);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made.front().kind, UnitKind::STRUCTURE);
    structure->Die(nullptr, {}, false);
    FinishDeaths();
    EXPECT_TRUE(spawner->StructuresList.empty());
    // The subscript would create a missing queue with size 0, so 1 shows that the structure itself
    // came back.
    EXPECT_EQ(spawner->StructurePools[STRUCTURE].size(), 1u);
    EXPECT_EQ(SpawnStructure(), structure);
    EXPECT_EQ(made.size(), 1u);
}

TEST_F(SpawnerPoolTest, ARequestThatCannotBeServedIsLoggedAndPlacesNothing) {
    // This template can be built but adds no component, so the request gets past the registry and
    // fails at the search for an Entity.
    engine::TemplateRegistry::Get().Register("Test/Empty", [](engine::SceneObject&) {});
    struct Case {
        const char* what;
        SpawnRequest request;
        const char* logged;
    };
    const Case cases[] = {
        {"a structure carrying unit stats", Request(UnitKind::STRUCTURE, SPOT, Stats()), "another type of record"},
        {"an enemy carrying a structure", Request(UnitKind::ENEMY, SPOT, StructureRecord(-1, 1)),
         "another type of record"},
        {"an enemy without a record", Request(UnitKind::ENEMY, SPOT, {}), "without its unit stats"},
        {"a player", Request(UnitKind::PLAYER, SPOT, Stats()), "cannot be spawned"},
        {"a template nobody registered", Request(UnitKind::ENEMY, SPOT, Stats("Test/Nowhere")), "Test/Nowhere"},
        {"a template without an entity", Request(UnitKind::ENEMY, SPOT, Stats("Test/Empty")), "has no Entity"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh capture per case: two cases expect the same text, and the first one's message
        // must not satisfy the second.
        engine::LogCapture log;
        EXPECT_EQ(spawner->SpawnEntityFromRequest(c.request), nullptr);
        EXPECT_TRUE(log.Contains(c.logged, engine::LogLevel::ERROR));
    }
    // Checked once after the loop, since anything a case had placed would still be listed.
    EXPECT_TRUE(spawner->Enemies.empty());
    EXPECT_TRUE(spawner->StructuresList.empty());
    EXPECT_TRUE(made.empty());
}

TEST_F(SpawnerPoolTest, CleaningUpTheRoomEndsEveryBirthAndRemovesEveryEntityWithoutAKill) {
    std::vector<Entity*> units = {Spawn(UnitKind::ENEMY), Spawn(UnitKind::ENEMY), Spawn(UnitKind::BOSS),
                                  Spawn(UnitKind::NEUTRAL)};
    Structure* structure = SpawnStructure();
    // This birth is cut off while its marker runs, and the request queued below while it still
    // waits, so the clean-up meets both stages.
    spawner->StartBirth(Request(UnitKind::ENEMY, {-300.0f, 0.0f}, Stats()));
    // Taken now because the clean-up empties ActiveBirths; the object itself lives on in
    // BirthPool.
    EntityBirth* marker = spawner->ActiveBirths.front().Get();
    spawner->QueueSpawnRequest(UnitKind::ENEMY, SPOT, Stats());
    // Set by hand, so that the 0 expected later can come only from the clean-up.
    spawner->EnemiesRemovedForPerf = 5;
    spawner->CleanUpRoom();
    // Comparing the whole record shows that each unit died exactly once and with the clean-up
    // flag; a kill or a second death would change it.
    for (Entity* unit : units)
        EXPECT_EQ(dynamic_cast<test::DieProbe*>(unit)->cleanUps, std::vector<bool>{true});
    EXPECT_TRUE(structure->IsDead);
    EXPECT_TRUE(spawner->IsCleaningUp);
    EXPECT_TRUE(spawner->RequestQueue.empty());
    EXPECT_TRUE(spawner->ActiveBirths.empty());
    EXPECT_EQ(spawner->BirthPool.back().Get(), marker);
    EXPECT_FALSE(marker->GetSceneObject().IsActiveSelf());
    EXPECT_EQ(spawner->EnemiesRemovedForPerf, 0);
    EXPECT_EQ(spawner->EnemiesKilledInRun(), 0);
    // Waits out the time the birth would have taken; a marker still counting would place its enemy
    // here.
    FinishBirths();
    EXPECT_TRUE(spawner->Enemies.empty()) << "the freed marker gives no birth";
    // The boss was made from the same template but is not in this queue, so the size is 2 and not
    // 3.
    EXPECT_EQ(spawner->EnemyPools[UNIT].size(), 2u);
}

TEST_F(SpawnerPoolTest, ClearingTheCacheForgetsTheIdleAndDropsWhatDiesAfterIt) {
    // A completed birth is what puts a marker into BirthPool; its enemy stays alive and so is
    // missing from the pool sizes below.
    spawner->StartBirth(Request(UnitKind::ENEMY, {-300.0f, 300.0f}, Stats()));
    FinishBirths();
    Entity* pooled = Spawn(UnitKind::ENEMY);
    Entity* late = Spawn(UnitKind::ENEMY, Stats(), {300.0f, -200.0f});
    Spawn(UnitKind::NEUTRAL, Stats(), {-300.0f, -200.0f})->Die(nullptr, {}, false);
    pooled->Die(nullptr, {}, false);
    FinishDeaths();
    ASSERT_EQ(spawner->BirthPool.size(), 1u);
    ASSERT_EQ(spawner->EnemyPools[UNIT].size(), 1u);
    ASSERT_EQ(spawner->NeutralPool.size(), 1u);
    spawner->ClearCache();
    EXPECT_TRUE(spawner->EnemyPools.empty());
    EXPECT_TRUE(spawner->NeutralPool.empty());
    EXPECT_TRUE(spawner->BirthPool.empty());
    // This enemy was made before the clear, and the queue it would have returned to is gone.
    late->Die(nullptr, {}, false);
    FinishDeaths();
    // Tested with empty() because a subscript would create the very queue that must not exist.
    EXPECT_TRUE(spawner->EnemyPools.empty()) << "no queue is made for an entity dying after the clear";
    made.clear();
    EXPECT_NE(Spawn(UnitKind::ENEMY), pooled);
    EXPECT_EQ(made.size(), 1u);
}

TEST_F(SpawnerPoolTest, TheRunsCountsTellSpawnsKillsAndCapRemovalsApart) {
    for (int i = 0; i < 3; ++i)
        Spawn(UnitKind::ENEMY, Stats(), {static_cast<float>(i) * 60.0f, 0.0f});
    Entity* boss = Spawn(UnitKind::BOSS, Stats(), {0.0f, 300.0f});
    Spawn(UnitKind::NEUTRAL, Stats(), {0.0f, -300.0f});
    EXPECT_EQ(spawner->EnemiesSpawnedInRun(), 4) << "enemies and bosses";
    boss->Die(nullptr, {}, false);
    EXPECT_EQ(spawner->EnemiesKilledInRun(), 1);
    // Three enemies live and the cap is 2, so one has to go; the dead boss stands in another list.
    // The group is empty, so the call does nothing but apply the cap.
    timer->DifficultySettings.MaxEnemies = 2;
    spawner->OnGroupSpawnTimingReached(WaveGroupData{});
    EXPECT_EQ(spawner->EnemiesRemovedForPerfInRun(), 1);
    spawner->CleanUpRoom();
    // The clean-up resets the room's count, while the run's count of the same removals goes on.
    EXPECT_EQ(spawner->EnemiesRemovedForPerf, 0);
    EXPECT_EQ(spawner->EnemiesRemovedForPerfInRun(), 1) << "kept over the clean-up";
    EXPECT_EQ(spawner->EnemiesKilledInRun(), 1);
    // Without this wait the next spawn would find an empty pool and count a new enemy instead of a
    // pooled one.
    FinishDeaths();
    Spawn(UnitKind::ENEMY);
    EXPECT_EQ(spawner->EnemiesSpawnedInRun(), 5) << "a pooled enemy counts again";
}

TEST_F(SpawnerPoolTest, LinksOnLivingEnemiesFollowEverySpawnPooledOrNew) {
    auto link = std::make_shared<GainStatForEveryStatEffect>();
    link->Key = "stat_armor";
    link->value = 2;
    link->StatScaled = "living_enemy";
    link->NumberStatScaled = 1;
    // The link gives 2 armor for each living enemy: 0 now, 2 after the enemy, 4 after the boss,
    // which counts as well.
    link->ApplyEffect(*local);
    Entity* enemy = Spawn(UnitKind::ENEMY);
    EXPECT_EQ(local->LinkedStats.GetLinkedBonus("stat_armor"), 2);
    Spawn(UnitKind::BOSS, Stats(), {-300.0f, 0.0f});
    EXPECT_EQ(local->LinkedStats.GetLinkedBonus("stat_armor"), 4);
    enemy->Die(nullptr, {}, false);
    FinishDeaths();
    // Brings the bonus down to 2 after the death, so the 4 at the end can come only from the
    // pooled spawn.
    local->LinkedStats.RecomputeLinkedStats();
    ASSERT_EQ(local->LinkedStats.GetLinkedBonus("stat_armor"), 2);
    EXPECT_EQ(Spawn(UnitKind::ENEMY), enemy);
    EXPECT_EQ(local->LinkedStats.GetLinkedBonus("stat_armor"), 4) << "taken from its pool";
}

TEST_F(SpawnerPoolTest, AStructureBirthLeavesAtMostFiftyStructuresAlive) {
    struct Case {
        int living;
        int dying;
        int expectedDeaths;
    };
    // The dying stay listed but don't count: 51 living and 3 dying cost one structure, not four.
    for (const Case& c : {Case{50, 0, 0}, Case{51, 0, 1}, Case{51, 3, 1}, Case{53, 0, 3}}) {
        SCOPED_TRACE(testing::Message() << c.living << " living, " << c.dying << " dying");
        // Drops the structures of the case before, which would otherwise count against the cap.
        spawner->StructuresList.clear();
        std::vector<Structure*> structures;
        for (int i = 0; i < c.living + c.dying; ++i) {
            structures.push_back(&Create("Structure").AddComponent<Structure>());
            spawner->StructuresList.emplace_back(*structures.back());
        }
        for (int i = 0; i < c.dying; ++i)
            structures[static_cast<size_t>(i)]->Die(nullptr, {}, false);
        // The cap acts as the birth starts, so the deaths can be counted without stepping a frame.
        spawner->StartBirth(Request(UnitKind::STRUCTURE, SPOT, StructureRecord(-1, 1)));
        int dead = 0;
        for (const Structure* structure : structures)
            dead += structure->IsDead ? 1 : 0;
        // The test's own kills are taken off, leaving those the cap caused.
        EXPECT_EQ(dead - c.dying, c.expectedDeaths);
    }
}

TEST_F(SpawnerPoolTest, TheStructureRoutinePlacesEveryStructureFirstThenEachDueOneOncePerSecond) {
    auto structures = local->GetContainer<EffectList>("structures");
    // This record places two and, with -1, none after the first tick; the next places one and
    // comes due every second. The first tick thus gives 2 + 1 = 3.
    structures->push_back(StructureRecord(-1, 2));
    structures->push_back(StructureRecord(1, 1));
    timer->EnterLevel(WaveData{});
    spawner->EnterWave(WaveData{});
    // The wave clock stands still outside play; the routine's waits go on.
    GameManager::SetMatchState(MatchState::Shoping);
    // Quarter-second frames: the routine's waits and the running clock turn every fourth frame.
    constexpr float QUARTER = 0.25f;
    Step(5, QUARTER);
    EXPECT_EQ(StructureRequests(), 3) << "the first tick ignores the cooldowns";
    Step(8, QUARTER);
    EXPECT_EQ(StructureRequests(), 3) << "two more ticks in the same second of the wave place nothing";
    GameManager::SetMatchState(MatchState::Playing);
    // Eight quarter-second frames run the wave clock for two seconds: 3 + 2 = 5.
    Step(8, QUARTER);
    EXPECT_EQ(StructureRequests(), 5) << "the one-second structure, in each of two seconds";

    spawner->CleanUpRoom();
    FinishDeaths();
    ASSERT_EQ(StructureRequests(), 0);
    Step(8, QUARTER);
    EXPECT_EQ(StructureRequests(), 0) << "the routine ended with the clean-up";
    // Entering a wave lifts the clean-up state and starts the routine again, so the first tick
    // ignores the cooldowns once more.
    spawner->EnterWave(WaveData{});
    EXPECT_FALSE(spawner->IsCleaningUp);
    Step(5, QUARTER);
    EXPECT_EQ(StructureRequests(), 3) << "the next wave's first tick places all again";
}

TEST_F(SpawnerPoolTest, AnEnemysOwnSpawnRequestGetsItsMarkerAtOnce) {
    Step();
    std::shared_ptr<UnitStats> stats = Stats();
    GameEvents::RaiseEnemySpawnRequested(stats, SPOT);
    EXPECT_TRUE(spawner->RequestQueue.empty());
    ASSERT_EQ(spawner->ActiveBirths.size(), 1u);
    const EntityBirth& marker = *spawner->ActiveBirths.front().Get();
    EXPECT_EQ(marker.Request.Kind, UnitKind::ENEMY);
    EXPECT_EQ(marker.Request.GetData<UnitStats>(), stats);
    EXPECT_EQ(marker.GetTransform().Position(), SPOT);
    // The event is static and outlives the spawner; a handler left on it would be called on a
    // destroyed object.
    engine::DestroyImmediate(*spawner);
    EXPECT_TRUE(GameEvents::OnEnemySpawnRequested.Empty());
}

}  // namespace
