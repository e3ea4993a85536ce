/*
 * Checks an enemy that gains speed every second until a limit, a touch or its death stops it. Time
 * passes by stepping whole frames, and each boost shows in `BonusSpeed`, in the number taken and
 * in the boost event.
 */
#include "combat/enemies/pursuer.h"

#include <gtest/gtest.h>

#include "core/framework/game_events.h"
#include "tests/combat/enemies/special_enemy_fixture.h"

namespace {

class PursuerTest : public test::SpecialEnemyTest {
protected:
    PursuerTest() {
        pursuer = &MakeEnemy<Pursuer>(FlatStats(), "Stalker");
        pursuer->SpeedBoostSound = "boost";
        // Compares addresses, so a boost of another unit is not counted.
        GameEvents::OnEnemyBoosted.Add([this](Unit& unit) { boosted += &unit == pursuer ? 1 : 0; });
    }

    /// Seconds in frames of 1/60 s, a few frames more so the last wait is surely over.
    void PassSeconds(int seconds) { Step(seconds * 60 + 3); }

    Pursuer* pursuer = nullptr;
    int boosted = 0;
};

TEST_F(PursuerTest, SpeedsUpEverySecondUpToItsLimit) {
    PassSeconds(1);
    EXPECT_EQ(pursuer->BonusSpeed, 45);
    EXPECT_EQ(boosted, 1);
    EXPECT_EQ(audio->LastRequest().clip, "boost");
    // Twelve seconds have passed by now, but only ten boosts of 45 count, which makes 450.
    PassSeconds(11);
    EXPECT_EQ(pursuer->BonusSpeed, 450);
    EXPECT_FLOAT_EQ(pursuer->BoostsTaken(), 10.0f);
    EXPECT_EQ(boosted, 10);
}

TEST_F(PursuerTest, TouchingSomethingTakesEveryBoostAway) {
    PassSeconds(3);
    ASSERT_EQ(pursuer->BonusSpeed, 135);
    pursuer->OnHitSomething(MakeUnit("Player"));
    EXPECT_EQ(pursuer->BonusSpeed, 0);
    EXPECT_FLOAT_EQ(pursuer->BoostsTaken(), 0.0f);
    PassSeconds(1);
    EXPECT_EQ(pursuer->BonusSpeed, 45);
}

TEST_F(PursuerTest, StopsSpeedingUpAtDeathAndStartsOverAtItsNextSpawn) {
    PassSeconds(2);
    pursuer->Die(nullptr, {}, false);
    PassSeconds(2);
    // The two boosts from before the death remain, 2 × 45; only Init clears them.
    EXPECT_EQ(pursuer->BonusSpeed, 90);
    pursuer->Init();
    EXPECT_EQ(pursuer->BonusSpeed, 0);
    PassSeconds(1);
    EXPECT_EQ(pursuer->BonusSpeed, 45);
}

}  // namespace
