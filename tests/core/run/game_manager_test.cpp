/*
 * Checks the parts of GameManager that work without the run scene: the order of a state change and
 * its event, the cache scenes kept by name, and the choice of a wave's data from the table.
 */
#include "core/run/game_manager.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/content/game_data.h"
#include "core/content/wave_data.h"
#include "core/framework/game_events.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "tests/support/engine_fixture.h"

namespace {

class GameManagerTest : public test::EngineTest {
protected:
};

TEST_F(GameManagerTest, ListenersToAStateChangeStillReadTheOldState) {
    // Set before the listener is added, so only the change to Playing is recorded.
    GameManager::SetMatchState(MatchState::Pause);
    std::vector<MatchState> seen;
    std::vector<bool> fromPause;
    // The handler captures locals by reference, so it has to be removed before the test returns.
    engine::EventToken token = GameEvents::OnMatchStateChanged.Add([&](MatchState next, bool wasPaused) {
        seen.push_back(GameManager::MatchState());
        fromPause.push_back(wasPaused);
        EXPECT_EQ(next, MatchState::Playing);
    });
    GameManager::SetMatchState(MatchState::Playing);
    GameEvents::OnMatchStateChanged.Remove(token);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen.front(), MatchState::Pause);
    EXPECT_TRUE(fromPause.front());
    EXPECT_EQ(GameManager::MatchState(), MatchState::Playing);
}

TEST_F(GameManagerTest, EachCacheSceneIsMadeOnceBetweenUnloads) {
    // Capturing starts before the component is added, because adding it already logs the error.
    engine::LogCapture log;
    GameManager& match = Create("GameManager").AddComponent<GameManager>();
    EXPECT_TRUE(log.Contains("no local player", engine::LogLevel::ERROR)) << "no player template is registered here";
    EXPECT_TRUE(match.UnloadAllCacheSceneOK());
    engine::Scene& projectiles = match.CreateCacheScene("ProjectilesScene");
    EXPECT_EQ(&match.CreateCacheScene("ProjectilesScene"), &projectiles);
    EXPECT_EQ(&match.GetScene("ProjectilesScene"), &projectiles);
    EXPECT_NE(&match.GetScene("EffectScene"), &projectiles) << "a missing one is made";
    EXPECT_FALSE(match.UnloadAllCacheSceneOK());
    EXPECT_EQ(projectiles.Name(), "ProjectilesScene");
}

TEST_F(GameManagerTest, WavesPastTheTableRepeatItsEntriesFromTheEleventhOn) {
    GameData data;
    data.AllWaveData.resize(20);
    const struct {
        int wave;
        int entry;
    } cases[] = {{0, 0}, {19, 19}, {20, 10}, {29, 19}, {30, 10}, {45, 15}};
    // From wave 20 on, the last ten entries repeat: wave 45 is 25 past the table, 25 modulo 10 is
    // 5, and 10 + 5 gives entry 15. Addresses are compared, so the result must point into the
    // table itself.
    for (const auto& [wave, entry] : cases)
        EXPECT_EQ(GameManager::ChooseWave(data, wave), &data.AllWaveData[static_cast<size_t>(entry)]) << wave;
    EXPECT_EQ(GameManager::ChooseWave(data, -1), nullptr);
    // With five entries there is no eleventh to repeat from, so wave 7 gets entry 4.
    data.AllWaveData.resize(5);
    EXPECT_EQ(GameManager::ChooseWave(data, 7), &data.AllWaveData[4]) << "a short table repeats its last entry";
}

}  // namespace
