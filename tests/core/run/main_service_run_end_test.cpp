/*
 * Checks which events end a run and whether it counts as won. The tests enter a wave on a real
 * timer, kill bosses or bots, step the frames and read the match state. The last regular boss ends
 * a normal run after a short delay, while in an endless run it brings more enemies instead. In
 * Live mode the run ends when the last bot dies in the last wave.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/content/game_data.h"
#include "core/content/monster_settings.h"
#include "core/framework/app_state.h"
#include "core/run/entity_spawner_manager.h"
#include "core/run/game_manager.h"
#include "core/run/main_service.h"
#include "core/run/player_run_data.h"
#include "core/run/ui_match_infor.h"
#include "scenes/game_level/combat_templates.h"
#include "tests/core/run/main_service_fixture.h"

namespace {

/// A wave of 60 s runs on the timer of a 20-wave difficulty.
class MainServiceRunEndTest : public test::MainServiceTest {
protected:
    // Length of the wave; the waiting helper and the endless test reckon from it.
    static constexpr int WAVE_SECONDS = 60;

    void EnterWave(int wave) {
        // The wave index comes first, as the later calls start that wave. Setting Playing also
        // undoes the Finish an earlier case may have left, so a test can enter several waves in
        // turn.
        PlayerRunData::CurrentWave = wave;
        timer->InitData(timer->DifficultySettings, 0);
        timer->EnterLevel(WaveData{});
        GameManager::SetMatchState(MatchState::Playing);
        service->OnWaveEnter();
    }

    void KillBoss() { MakeEnemy<test::StandInBoss>(FAR_AWAY, 0, UnitKind::BOSS).Die(player, {}, false); }

    /// Steps until the wave timer shows `seconds` left.
    void RunUntilTimeLeft(int seconds) {
        // The bound is 7200 frames, two minutes at 60 frames a second and twice the wave, so a
        // stuck timer fails the check below instead of looping forever.
        for (int frame = 0; frame < 120 * WAVE_SECONDS && UIMatchInfor::GameTimeLeft > seconds; ++frame)
            Step();
        ASSERT_EQ(UIMatchInfor::GameTimeLeft, seconds);
    }

    static bool Finished() { return GameManager::MatchState() == MatchState::Finish; }
};

TEST_F(MainServiceRunEndTest, OnlyTheLastRegularWavesBossEndsTheRunATenthOfASecondLater) {
    struct Case {
        int wave;
        int doubleBoss;
        int bosses;
        bool finishes;
    };
    // Wave 5 is not the last. Wave 19 is, and there double_boss raises the kills needed from one
    // to two.
    for (Case c : {Case{5, 0, 1, false}, Case{19, 0, 1, true}, Case{19, 1, 1, false}, Case{19, 1, 2, true}}) {
        EnterWave(c.wave);
        local->SetInt("double_boss", c.doubleBoss);
        for (int i = 0; i < c.bosses; ++i)
            KillBoss();
        EXPECT_FALSE(Finished()) << "wave " << c.wave << ": not at the kill itself";
        // Eight frames are about 0.13 s, just past the tenth of a second.
        Step(8);
        EXPECT_EQ(Finished(), c.finishes)
            << "wave " << c.wave << ", double boss " << c.doubleBoss << ", " << c.bosses << " bosses";
        if (c.finishes) {
            EXPECT_TRUE(match->GameIsWin());
        }
    }
}

TEST_F(MainServiceRunEndTest, ABossKilledWithOneSecondLeftHoldsTheTimerAtTwoAndTheRunIsWon) {
    EnterWave(19);
    RunUntilTimeLeft(1);
    KillBoss();
    // Lifting the timer from 1 to 2 keeps the timeout from overtaking the finish that is on its
    // way.
    EXPECT_EQ(UIMatchInfor::GameTimeLeft, 2);
    Step(8);
    EXPECT_TRUE(Finished());
    EXPECT_TRUE(match->GameIsWin());
}

TEST_F(MainServiceRunEndTest, InAnEndlessRunTheLastRegularBossReleasesOneGroupThatComesAtOnce) {
    GameData& data = *GameData::Instance();
    // One group, one unit group and one monster leave the spawner a single choice, so the size of
    // the queue depends on the group's level.
    data.EndlessGroups = {WaveGroupData{}};
    data.EndlessUnitGroups = {WaveUnitData{}};
    auto monster = std::make_shared<MonsterSettings>();
    monster->Settings->TemplatePath = CombatTemplates::TARGET_DUMMY;
    data.EndlessEnemy = {monster};
    PlayerRunData::IsEndless = true;
    EnterWave(19);
    RunUntilTimeLeft(WAVE_SECONDS - 3);
    KillBoss();
    // One second after the kill the units must already be requested.
    RunUntilTimeLeft(WAVE_SECONDS - 4);
    // One group of level 6 (trunc(20 / 10 × 3)) holds 2 or 3 units; a second group would bring at least 4.
    EXPECT_GE(spawner->RequestQueue.size(), 2u);
    EXPECT_LE(spawner->RequestQueue.size(), 3u);
    Step(8);
    EXPECT_FALSE(Finished()) << "the endless wave goes on";
}

TEST_F(MainServiceRunEndTest, TheLastBotDyingInTheLastLiveWaveEndsTheRunAsSurvived) {
    AppState::Instance().Mode = PlayMode::Live;
    struct Case {
        int wave;
        bool ends;
    };
    for (Case c : {Case{1, false}, Case{2, true}}) {
        EnterWave(c.wave);
        test::StandInBot& first = MakeBot();
        test::StandInBot& second = MakeBot();
        // An extra call while both bots live must not pass for a death: with one bot dead the
        // answer below is still no.
        service->AddAIPlayerDead();
        first.Die(player, {}, false);
        EXPECT_FALSE(service->AreAllAIPlayersDead());
        EXPECT_FALSE(service->RunSurvived);
        second.Die(player, {}, false);
        EXPECT_EQ(service->RunSurvived, c.ends) << "wave " << c.wave;
        EXPECT_EQ(Finished(), c.ends) << "wave " << c.wave;
        EXPECT_FALSE(player->IsDead);
        // Drops this case's dead bots, so the next case judges just its own two.
        manager->players.resize(1);
    }
    EXPECT_FALSE(service->RunLost);
    EXPECT_TRUE(match->GameIsWin());
}

TEST_F(MainServiceRunEndTest, OutsideLiveModeTheBotsNeverCountAsAllDead) {
    MakeBot().Die(player, {}, false);
    EXPECT_FALSE(service->AreAllAIPlayersDead());
    // Nothing but the mode changes here, so the answer must be worked out at the time of the call.
    AppState::Instance().Mode = PlayMode::Live;
    EXPECT_TRUE(service->AreAllAIPlayersDead());
}

}  // namespace
