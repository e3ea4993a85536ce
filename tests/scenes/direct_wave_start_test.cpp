/*
 * Plays the run scene as it starts by itself and checks both ways a wave can end. When the clock
 * runs out, the room is cleared, the loot on the ground is collected and the next wave begins;
 * when the player dies, the match finishes and no wave follows. The tests step real frames and
 * read the outcome from the shared run state: CurrentWave, GameTimeLeft and the match state.
 */
#include "scenes/game_level/direct_wave_start.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/content/game_data.h"
#include "core/players/first_player_controller.h"
#include "core/players/player_references.h"
#include "core/run/entity_spawner_manager.h"
#include "core/run/game_manager.h"
#include "core/run/main_service.h"
#include "core/run/pickup_base.h"
#include "core/run/player_run_data.h"
#include "core/run/ui_match_infor.h"
#include "engine/core/scene_manager.h"
#include "scenes/game_level/training_ground.h"
#include "tests/support/run_scene_fixture.h"

namespace {

/// The run scene started directly, walking from wave to wave on its own.
class DirectWaveStartTest : public test::RunSceneTest {
protected:
    DirectWaveStartTest() { LoadRun(); }

    static FirstPlayerController& Player() {
        return *GameManager::Instance()->LocalPlayerReferences.Get()->FirstPlayer.Get();
    }
    static EntitySpawnerManager& Spawner() { return *GameManager::Instance()->EntitySpawnerManager.Get(); }

    /// Steps until the wave's clock has run out and a wave change was made (two minutes at most).
    void RunOutTheClock() {
        const int wave = PlayerRunData::CurrentWave;
        // The limit is 7200 frames, 60 for a second. Reaching it ends the loop without a failure,
        // so the caller has to check CurrentWave afterwards.
        for (int frame = 0; frame < 60 * 120 && PlayerRunData::CurrentWave == wave; ++frame)
            Step();
    }
};

TEST_F(DirectWaveStartTest, AWaveWhoseClockRunsOutGivesWayToTheNextWithTheRoomClearedAndTheGroundPickedUp) {
    Player().CurrentStats.health = 1'000'000;  // standing still, it must outlast the wave
    Step(60 * 4);
    ASSERT_EQ(PlayerRunData::CurrentWave, 0);
    // Enemies first appear as birth markers, so after four seconds either list may hold them.
    ASSERT_FALSE(Spawner().Enemies.empty() && Spawner().ActiveBirths.empty()) << "the first wave brought enemies";
    // Materials far from the player, where nothing pulls them.
    Unit* corpse = TrainingGround::PlaceDummy({900.0f, 900.0f}, 1);
    ASSERT_NE(corpse, nullptr);
    MainService& service = *MainService::Instance();
    service.SpawnGold(*corpse, UnitKind::ENEMY);
    // A copy, because the service's own list changes when the wave ends, while these same pickups
    // must still be checked afterwards.
    const std::vector<engine::Ref<PickupBase>> lying = service.ActiveMaterials;
    ASSERT_FALSE(lying.empty());
    RunOutTheClock();

    EXPECT_EQ(PlayerRunData::CurrentWave, 1);
    EXPECT_EQ(GameManager::MatchState(), MatchState::Playing);
    // Index 1 is the second wave's length; one second less is allowed, as its clock may already
    // have ticked.
    EXPECT_GE(UIMatchInfor::GameTimeLeft, GameData::Instance()->GetDifficultySettings(0).LevelTime[1] - 1);
    EXPECT_FALSE(service.WaveEnding) << "the new wave's kills drop loot again";
    EXPECT_EQ(Spawner().LivingEnemyCount(), 0) << "the old wave's enemies are gone; the new ones are still markers";
    for (const engine::Ref<PickupBase>& pickup : lying)
        EXPECT_TRUE(pickup.Get() && pickup.Get()->IsCollected()) << "what lay on the ground was collected";
}

TEST_F(DirectWaveStartTest, TheRunIsLostWhenTheLocalPlayerDiesAndNoWaveFollows) {
    FirstPlayerController& player = Player();
    // Damage equal to the whole current health kills in one blow.
    player.TakeDamage(player.CurrentStats.health, nullptr, false, false, {}, 1.0f, true);
    ASSERT_TRUE(player.IsDead);
    Step();
    EXPECT_EQ(GameManager::MatchState(), MatchState::Finish);
    EXPECT_FALSE(GameManager::Instance()->GameIsWin());
    // An expired clock is what normally brings the next wave; after a lost run it must change
    // nothing.
    UIMatchInfor::GameTimeLeft = 0;
    Step();
    EXPECT_EQ(PlayerRunData::CurrentWave, 0);
}

}  // namespace
