/*
 * Drives the player's health rules through a real player: regeneration, heals, life steal, maximum
 * health, starting health, per-second loss and pickup reach. A test writes stats by key into
 * `local`, and `StartWave` then runs `Init`, which turns them into `MaxStats` and `CurrentStats`
 * and refills health. Health set by hand therefore has to come after `StartWave`. Time passes only
 * through `Step` and `Advance`, so each tick can be bracketed exactly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/effects/stat_effect.h"
#include "core/framework/game_events.h"
#include "core/framework/on_trigger_event.h"
#include "engine/core/engine.h"
#include "engine/physics/circle_collider_2d.h"
#include "tests/core/players/player_fixture.h"
#include "tests/core/run/test_content.h"

namespace {

class PlayerHealthTest : public test::PlayerTest {};

TEST_F(PlayerHealthTest, RegenerationTicksAtTheIntervalAndAmountItsStatsGive) {
    struct Case {
        const char* name;
        int regeneration;
        int torture;
        int doubled;
        float interval;
        int amount;
        float volume;
    };
    // Without torture the expected interval is 5 / ((regeneration - 1) / 2.25 + 1): 1 gives 5 s,
    // and 10 gives 5 / (4 + 1) = 1 s. Doubling changes the amount, not the interval. Torture
    // brings its own pair, 2 health each second or 1 every 99 s. The volume change is lower at the
    // short intervals.
    const std::vector<Case> cases{
        {"regeneration 1", 1, 0, 0, 5.0f, 1, 0.0f},
        {"regeneration 10", 10, 0, 0, 1.0f, 1, -0.1f},
        {"regeneration 20", 20, 0, 0, 5.0f / (19.0f / 2.25f + 1.0f), 1, -0.2f},
        {"double regeneration", 1, 0, 1, 5.0f, 2, 0.0f},
        {"torture 2", 0, 2, 0, 1.0f, 2, -0.1f},
        {"torture 1", 0, 1, 0, 99.0f, 1, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        local->SetInt("stat_hp_regeneration", c.regeneration);
        local->SetInt("torture", c.torture);
        local->SetInt("double_hp_regen", c.doubled);
        StartWave(100);
        player->CurrentStats.health = 50;
        // `Init` left the player at full health, where regeneration does not run, so it has to be
        // re-evaluated after health drops to 50.
        player->Vitality.RefreshRegeneration();
        EXPECT_FLOAT_EQ(player->Vitality.RegenInterval, c.interval);
        // The 99 s row uses 0.1 s frames, which makes its first wait 989 steps.
        const float frame = c.interval > 10.0f ? 0.1f : FRAME;
        // Stops 0.1 s short of the tick, then crosses it with 0.2 s, so a tick that is early or
        // late by more than that fails. The later full interval ends 0.1 s past the second tick.
        Advance(c.interval - 0.1f, frame);
        EXPECT_EQ(player->CurrentStats.health, 50);
        Advance(0.2f, frame);
        EXPECT_EQ(player->CurrentStats.health, 50 + c.amount);
        ASSERT_GT(audio->RequestCount(), 0u);
        EXPECT_FLOAT_EQ(audio->LastRequest().volumeChange, c.volume);
        Advance(c.interval, frame);
        EXPECT_EQ(player->CurrentStats.health, 50 + 2 * c.amount);
        player->CleanUp();
    }
}

TEST_F(PlayerHealthTest, WithoutRegenerationNothingHeals) {
    StartWave(100);
    player->CurrentStats.health = 50;
    player->Vitality.RefreshRegeneration();
    EXPECT_FALSE(player->Vitality.RegenRunning);
    // Two minutes outlasts even the 99 s interval of the slowest regeneration case.
    Advance(120.0f, 0.25f);
    EXPECT_EQ(player->CurrentStats.health, 50);
}

TEST_F(PlayerHealthTest, RegenerationStopsAtFullHealthAndStartsAgainAfterAHit) {
    local->SetInt("stat_hp_regeneration", 10);
    StartWave(100);
    player->CurrentStats.health = 99;
    player->Vitality.RefreshRegeneration();
    // Regeneration 10 ticks once a second, so 1.1 s holds one tick: 99 becomes 100 and the timer
    // stops itself.
    Advance(1.1f);
    EXPECT_EQ(player->CurrentStats.health, 100);
    EXPECT_FALSE(player->Vitality.RegenRunning);
    // The hit leaves 97 and must restart the timer on its own; three ticks within 3.1 s bring back
    // the 3 health.
    Hit(3, false);
    EXPECT_TRUE(player->Vitality.RegenRunning);
    Advance(3.1f);
    EXPECT_EQ(player->CurrentStats.health, 100);
}

TEST_F(PlayerHealthTest, HealingNeverGoesPastTheMaximumAndTortureBlocksEveryOtherHeal) {
    StartWave(100);
    player->CurrentStats.health = 95;
    GameEvents::RaisePlayerHeal(20);
    EXPECT_EQ(player->CurrentStats.health, 100);
    EXPECT_EQ(healthValue->GetText(), "100/100");
    size_t sounds = audio->RequestCount();
    GameEvents::RaisePlayerHeal(5);
    EXPECT_EQ(audio->RequestCount(), sounds) << "a heal of nothing makes no sound";

    // Set without another `Init`, so the block has to take effect in the middle of a wave.
    local->SetInt("torture", 1);
    player->CurrentStats.health = 50;
    GameEvents::RaisePlayerHeal(20);
    player->Vitality.OnLifeSteal(1);
    EXPECT_EQ(player->CurrentStats.health, 50);
    // The true flag lets a heal pass the torture block; the same call with false would be refused
    // like the two above.
    player->OnHealingEffect(5, true);
    EXPECT_EQ(player->CurrentStats.health, 55) << "the regeneration's own heal";
}

TEST_F(PlayerHealthTest, LifeStealHealsAtMostOnceEveryTenthOfASecond) {
    StartWave(100);
    player->CurrentStats.health = 50;
    GameEvents::RaisePlayerLifeSteal(1);
    GameEvents::RaisePlayerLifeSteal(1);
    EXPECT_EQ(player->CurrentStats.health, 51);
    // Five frames are still under a tenth of a second, so this steal is refused. Two more frames
    // are enough for the next one, which shows that a refused steal does not restart the wait.
    Step(5);
    GameEvents::RaisePlayerLifeSteal(1);
    EXPECT_EQ(player->CurrentStats.health, 51);
    Step(2);
    GameEvents::RaisePlayerLifeSteal(1);
    EXPECT_EQ(player->CurrentStats.health, 52);
}

TEST_F(PlayerHealthTest, TheMaximumHealthStaysWithinOneAndTheCap) {
    struct Case {
        int maxHp;
        int cap;
        int expected;
    };
    // The cap applies first and the floor of 1 last: 80 with cap 50 gives 50, while 80 with cap -3
    // gives 1 instead of a negative maximum.
    const std::vector<Case> cases{{80, 50, 50}, {80, 999999, 80}, {80, 0, 1}, {80, -3, 1}, {0, 100, 1}, {-5, 0, 1}};
    StartWave(100);
    for (const Case& c : cases) {
        local->SetInt("stat_max_hp", c.maxHp);
        local->SetInt("hp_cap", c.cap);
        player->UpdatePlayerStats();
        EXPECT_EQ(player->MaxStats.health, c.expected) << "stat_max_hp " << c.maxHp << ", hp_cap " << c.cap;
    }
}

TEST_F(PlayerHealthTest, StatsComeFromTheTotalStatsOfTheRunData) {
    local->SetInt("stat_speed", 30);
    local->SetInt("stat_armor", 4);
    local->SetInt("stat_dodge", 90);
    local->SetInt("dodge_cap", 70);
    // Temporary stats are added to the permanent ones: 4 + 3 gives the 7 armour expected below.
    local->TempStats.Add("stat_armor", 3);
    StartWave(100);
    // A speed stat of 30 means 30 percent more: 300 * 13 / 10 = 390. Multiplying first keeps the
    // integer division exact. Dodge is cut from 90 to its cap of 70, then stored as the fraction
    // 0.7.
    EXPECT_EQ(player->MaxStats.speed, SPEED * 13 / 10);
    EXPECT_EQ(player->MaxStats.armor, 7);
    EXPECT_FLOAT_EQ(player->MaxStats.dodge, 0.7f);
    EXPECT_EQ(player->CurrentStats.armor, 7);
    EXPECT_FLOAT_EQ(player->CurrentStats.dodge, 0.7f);
}

TEST_F(PlayerHealthTest, AWaveStartsAtItsShareOfHealthAndTheNextWaveShareLastsOneWave) {
    local->SetInt("hp_start_wave", 50);
    StartWave(100);
    EXPECT_EQ(player->CurrentStats.health, 50);
    EXPECT_EQ(healthValue->GetText(), "50/100");

    // The one-wave share takes the place of the usual one: the result is 30, not 30 percent of 50.
    // `Init` then puts the key back to 100, the value at which `hp_start_wave` decides again.
    local->SetInt("hp_start_next_wave", 30);
    StartWave(100);
    EXPECT_EQ(player->CurrentStats.health, 30);
    EXPECT_EQ(local->GetInt("hp_start_next_wave"), 100);

    local->SetInt("hp_start_wave", 0);
    StartWave(100);
    EXPECT_EQ(player->CurrentStats.health, 1) << "a wave never starts dead";
}

TEST_F(PlayerHealthTest, NextWaveStatsBecomeTemporaryStatsOnce) {
    AddEntry("stats_next_wave", test::MakeEffect<StatEffect>("stat_armor", 3));
    StartWave(100);
    EXPECT_EQ(local->TempStats.GetStat("stat_armor"), 3);
    EXPECT_TRUE(local->GetContainer<EffectList>("stats_next_wave")->empty());
    // The first wave emptied the list, so the second has nothing to add; applying the entry again
    // would give 6.
    StartWave(100);
    EXPECT_EQ(local->TempStats.GetStat("stat_armor"), 3);
}

TEST_F(PlayerHealthTest, ThePickupRangeSizesTheAttractAreaButNeverBelowThirty) {
    auto* area = dynamic_cast<engine::CircleCollider2D*>(player->ItemAttractArea->Collider());
    ASSERT_NE(area, nullptr);
    // The radius is 150 * (1 + range / 100): -50 gives 75. At -90 the formula gives 15, which is
    // raised to 30.
    const std::vector<std::pair<int, float>> cases{{0, 150.0f}, {100, 300.0f}, {-50, 75.0f}, {-90, 30.0f}};
    for (const auto& [range, radius] : cases) {
        local->SetInt("pickup_range", range);
        StartWave(100);
        EXPECT_FLOAT_EQ(area->Radius(), radius) << "pickup_range " << range;
    }
}

TEST_F(PlayerHealthTest, LosingHealthEverySecondIgnoresInvulnerabilityAndStopsWithTheWave) {
    local->SetInt("lose_hp_per_second", 2);
    local->SetInt("stat_armor", 50);
    StartWave(100);
    player->Vitality.Invulnerable = true;
    // The extra 0.05 s puts each check just past a tick. Both losses are the full 2, untouched by
    // 50 armour or invulnerability.
    Advance(1.05f);
    EXPECT_EQ(player->CurrentStats.health, 98);
    Advance(1.0f);
    EXPECT_EQ(player->CurrentStats.health, 96);
    player->CleanUp();
    Advance(2.0f);
    EXPECT_EQ(player->CurrentStats.health, 96);
}

TEST_F(PlayerHealthTest, ADestroyedPlayerLeavesTheHealAndLifeStealEvents) {
    size_t heals = GameEvents::OnPlayerHeal.Count();
    size_t steals = GameEvents::OnPlayerLifeSteal.Count();
    engine::Destroy(player->GetSceneObject());
    // The frame lets the destruction take effect before the subscribers are counted. Counts are
    // compared with those taken earlier, as other objects may listen too.
    Step();
    EXPECT_EQ(GameEvents::OnPlayerHeal.Count(), heals - 1);
    EXPECT_EQ(GameEvents::OnPlayerLifeSteal.Count(), steals - 1);
    // With the player gone, a handler left behind would run on a destroyed object here.
    GameEvents::RaisePlayerHeal(5);
    GameEvents::RaisePlayerLifeSteal(1);
}

}  // namespace
