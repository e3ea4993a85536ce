/*
 * Runs the spawner in the loaded run scene with the shipped game data. LoadRun enters the first
 * wave, so changes to GameData must come before it, and the singletons are read after it. The
 * first test takes the wave as shipped and looks at its markers, then at the units born from them.
 * The second silences the waves and takes one monster through birth, death and a second birth from
 * the pool.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/content/game_data.h"
#include "core/players/player_references.h"
#include "core/run/entity_birth.h"
#include "core/run/entity_spawner_manager.h"
#include "core/run/game_manager.h"
#include "core/run/map_mananger.h"
#include "core/run/ui_match_infor.h"
#include "core/units/entity.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "tests/support/run_scene_fixture.h"

namespace {

/// The run scene as it starts on its own, with its spawner and wave timer at hand.
class SpawnerSceneTest : public test::RunSceneTest {
protected:
    // Goes through the GameManager singleton, so call it only after LoadRun.
    EntitySpawnerManager& Spawner() const { return *GameManager::Instance()->EntitySpawnerManager.Get(); }
};

TEST_F(SpawnerSceneTest, TheRunSceneEntersTheFirstShippedWaveAndItsUnitsAreBornAwayFromThePlayer) {
    LoadRun();
    EntitySpawnerManager& spawner = Spawner();
    const GameData& data = *GameData::Instance();
    const UIMatchInfor& timer = *UIMatchInfor::Instance();
    EXPECT_EQ(GameManager::MatchState(), MatchState::Playing);
    EXPECT_EQ(timer.DifficultySettings.MaxEnemies, data.GetDifficultySettings(0).MaxEnemies);
    // By the time the load returns, the clock already stands one below the level's time.
    EXPECT_EQ(UIMatchInfor::GameTimeLeft, data.GetDifficultySettings(0).LevelTime.front() - 1);
    EXPECT_EQ(spawner.MapSize, MapMananger::Instance()->CurMapSize);
    ASSERT_NE(spawner.BirthScene.Get(), nullptr);
    EXPECT_EQ(spawner.BirthScene.Get()->Name(), "BirthesScene");
    EXPECT_EQ(spawner.EntityScene.Get()->Name(), "EntitiesScene");
    EXPECT_TRUE(spawner.Enemies.empty()) << "no training dummies in a run";
    ASSERT_FALSE(spawner.ActiveBirths.empty()) << "the first group's markers";
    EXPECT_EQ(spawner.ActiveBirths.front().Get()->GetSceneObject().GetScene().Name(), "BirthesScene");

    // Two births' time, so the first markers are done even if one had to start over.
    Step(120);
    ASSERT_FALSE(spawner.Enemies.empty());
    const engine::Vector2 player = GameManager::Instance()->LocalPlayerReferences.Get()->GetTransform().Position();
    // The distance is measured where each enemy stands after those frames, not at the moment of
    // its birth.
    for (const engine::Ref<Entity>& enemy : spawner.Enemies) {
        EXPECT_EQ(enemy.Get()->GetSceneObject().GetScene().Name(), "EntitiesScene");
        EXPECT_GE((enemy.Get()->GetTransform().Position() - player).Magnitude(), 299.0f);
    }
}

TEST_F(SpawnerSceneTest, AShippedMonsterIsBornThroughItsMarkerAndComesBackFromItsPool) {
    // A quiet arena: the shipped waves send nothing.
    GameData& data = *GameData::Instance();
    // Both sources of groups are emptied; a single shipped unit would upset the exact counts
    // below.
    data.AllWaveData.front().GroupsData.clear();
    data.GroupsDataInAllWaves.clear();
    LoadRun();
    EntitySpawnerManager& spawner = Spawner();
    std::vector<UnitKind> made;
    // Added after the load, so it hears only what is made from here on. It writes to a local,
    // which must outlive the stepping below.
    spawner.OnEntitySpawn.Add([&made](Entity&, UnitKind kind) { made.push_back(kind); });
    const std::shared_ptr<UnitStats> chaser = data.FindMonster("Chaser")->Settings;
    const engine::Vector2 spot{400.0f, 300.0f};
    SpawnRequest request(UnitKind::ENEMY, spot);
    request.SetData(chaser);
    spawner.StartBirth(request);
    ASSERT_EQ(spawner.ActiveBirths.size(), 1u);
    EntityBirth& marker = *spawner.ActiveBirths.front().Get();
    EXPECT_EQ(marker.GetTransform().Position(), spot);
    EXPECT_EQ(marker.MarkerSprite.Get()->GetColor(), EntitySpawnerManager::ENEMY_BIRTH_COLOR);
    ASSERT_NE(marker.MarkerSprite.Get()->GetSprite(), nullptr) << "the birth marker's sprite";

    // A birth takes 60 ticks; two more frames leave a margin.
    Step(62);
    ASSERT_EQ(spawner.Enemies.size(), 1u);
    Entity& enemy = *spawner.Enemies.front().Get();
    EXPECT_EQ(enemy.Stats, chaser) << "the shared record itself";
    EXPECT_EQ(enemy.GetSceneObject().GetScene().Name(), "EntitiesScene");
    EXPECT_EQ(made, std::vector<UnitKind>{UnitKind::ENEMY});
    EXPECT_FALSE(marker.GetSceneObject().IsActiveSelf());

    enemy.Die(nullptr, {}, false);
    // The monster goes to its pool when its death has run out, so the second birth has to wait for
    // that.
    Step(60);
    EXPECT_TRUE(spawner.Enemies.empty());
    EXPECT_EQ(spawner.EnemyPools[chaser->Template()].size(), 1u);
    spawner.StartBirth(request);
    Step(62);
    ASSERT_EQ(spawner.Enemies.size(), 1u);
    EXPECT_EQ(spawner.Enemies.front().Get(), &enemy) << "the same object again";
    // The second birth adds nothing here, because the event reports objects made, not units born.
    EXPECT_EQ(made.size(), 1u);
    EXPECT_EQ(spawner.ActiveBirths.size(), 0u);
    EXPECT_EQ(spawner.BirthPool.size(), 1u) << "one marker served both births";
}

}  // namespace
