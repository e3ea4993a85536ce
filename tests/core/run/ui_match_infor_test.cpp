/*
 * Checks when UIMatchInfor requests the enemy groups of a wave. Each test describes groups by
 * their second, enters the wave and lets Run advance the clock; Run returns, for each unit's
 * stats, the seconds left at which it was requested. Timed appends one stats object per call, so
 * stats[i] belongs to the i-th group made in the test. Expected values are therefore times left in
 * a 60-second wave, not elapsed times.
 */
#include "core/run/ui_match_infor.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/core/run/match_infor_fixture.h"

namespace {

using test::UIMatchInforTest;

TEST_F(UIMatchInforTest, TheFirstSecondFallsOnTheWavesFirstFrameAndEachGroupComesAtItsSecond) {
    WaveData wave;
    // Elements of a braced list are evaluated from left to right, so the order here is also the
    // order in stats.
    wave.GroupsData = {Timed(0), Timed(1), Timed(5), Timed(50), Timed(2)};
    wave.GroupsData[3].is_boss = true;
    wave.GroupsData[4].min_difficulty = 1;
    timer->EnterLevel(wave);
    EXPECT_EQ(UIMatchInfor::GameTimeLeft, 60);
    EXPECT_EQ(timer->GetCurrentTime(), 0);
    auto fired = Run(10);
    EXPECT_EQ(timer->GetCurrentTime(), 10);
    // Second 0 and second 1 are both due at the first evaluation, at 59 left; second 5 comes at 60
    // - 5 = 55.
    EXPECT_EQ(fired[stats[0].get()], std::vector<int>{59});
    EXPECT_EQ(fired[stats[1].get()], std::vector<int>{59});
    EXPECT_EQ(fired[stats[2].get()], std::vector<int>{55});
    EXPECT_EQ(fired[stats[3].get()], std::vector<int>{59}) << "a boss comes at the first evaluation";
    EXPECT_TRUE(fired[stats[4].get()].empty()) << "above the run's difficulty";
    timer->EnterLevel(wave);
    // A single quarter of a second is enough to lose the first second, and the ten seconds already
    // run in the previous entry leave nothing behind.
    Step(1, QUARTER);
    EXPECT_EQ(UIMatchInfor::GameTimeLeft, 59) << "the first step falls on the wave's first frame";
}

TEST_F(UIMatchInforTest, ARepeatingGroupComesBackAtShrinkingIntervalsAndItsRepeatsIgnoreTheChance) {
    WaveGroupData shrinking = Timed(20);
    shrinking.repeating = 3;
    shrinking.repeating_interval = 10;
    shrinking.reduce_repeating_interval = 3;
    shrinking.min_repeating_interval = 5;
    WaveGroupData unlikely = Timed(1);
    unlikely.repeating = 3;
    unlikely.repeating_interval = 2;
    unlikely.spawn_chance = 0.5f;
    WaveData wave;
    wave.GroupsData = {shrinking, unlikely};
    timer->EnterLevel(wave);
    // Every draw is 0.99 here: the unlikely group's own spawn fails.
    auto fired = Run(60);
    // The first spawn is at 60 - 20 = 40. The gaps are then 10, 7 and 5, because 7 - 3 = 4 is
    // below the minimum of 5: 40, 30, 23, 18.
    EXPECT_EQ(fired[stats[0].get()], (std::vector<int>{40, 30, 23, 18}));
    // The failed spawn at 59 is missing, yet it still starts the repeats, which follow every 2
    // seconds.
    EXPECT_EQ(fired[stats[1].get()], (std::vector<int>{57, 55, 53}));
}

TEST_F(UIMatchInforTest, AddedGroupsComeFromTheNextSecondAndTheClockStopsOutsidePlayAndAtTheEnd) {
    WaveGroupData always = Timed(1);
    always.repeating = 999;
    always.repeating_interval = 1;
    WaveData wave;
    wave.GroupsData = {always};
    timer->EnterLevel(wave);
    Run(10);
    const int now = timer->GetCurrentTime();
    // The group is due at the second that has already been evaluated, so it can only come one
    // second late: 10 seconds in, it is requested at 49 left.
    timer->AddGroups({Timed(now)});
    auto fired = Run(1);
    EXPECT_EQ(fired[stats[1].get()], std::vector<int>{60 - now - 1});
    GameManager::SetMatchState(MatchState::Pause);
    Run(3);
    EXPECT_EQ(timer->GetCurrentTime(), now + 1);
    GameManager::SetMatchState(MatchState::Playing);
    // More seconds than the wave has left, to show that the clock stops at 0 and the group
    // repeating each second is last requested at 1.
    fired = Run(60);
    EXPECT_EQ(UIMatchInfor::GameTimeLeft, 0);
    ASSERT_FALSE(fired[stats[0].get()].empty());
    EXPECT_EQ(fired[stats[0].get()].back(), 1) << "nothing after the wave's time is up";
}

}  // namespace
