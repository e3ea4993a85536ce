/*
 * Checks the rules shared by all bosses: when a phase is entered, what it changes, and what a new
 * spawn resets. It also covers the life bar events, the health shares by wave, and the damage
 * modifiers that apply to bosses. Most tests build a boss of 1000 health with two phases, set its
 * health or hit it, and let time pass in quarter seconds. CurrentStateIndex is -1 until the first
 * phase is entered.
 */
#include "combat/enemies/bosses/boss.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/content/game_data.h"
#include "core/framework/game_utils.h"
#include "core/run/player_run_data.h"
#include "tests/combat/enemies/bosses/boss_fixture.h"

namespace {

using test::BossTest;

struct PhaseCase {
    const char* description;
    /// Health left before the first check, as a share of the maximum.
    float healthShare;
    // Checks come once a second, so this is also the number of seconds that pass.
    int checks;
    int expectedPhase;
};

TEST_F(BossTest, EntersThePhaseThatIsDueByHealthOrTimeOneACheck) {
    // 45 checks reach the first phase's 45 s and 90 the second's. With a tenth of the health left
    // both phases are due, yet the first check enters phase 0 and the second phase 1.
    const std::vector<PhaseCase> cases = {
        {"full health, one check short of 45 s", 1.0f, 44, -1},
        {"full health, 45 checks", 1.0f, 45, 0},
        {"full health, 89 checks", 1.0f, 89, 0},
        {"full health, 90 checks", 1.0f, 90, 1},
        {"just above half", 0.51f, 1, -1},
        {"half health, first check", 0.5f, 1, 0},
        {"half health, second check", 0.5f, 2, 0},
        {"90 % lost, first check", 0.1f, 1, 0},
        {"90 % lost, second check", 0.1f, 2, 1},
    };
    for (const PhaseCase& c : cases) {
        SCOPED_TRACE(c.description);
        Boss& boss = MakeBoss();
        boss.CurrentStats.health = GameUtils::ToInt(c.healthShare * static_cast<float>(boss.MaxStats.health));
        PassSeconds(boss, static_cast<float>(c.checks));
        EXPECT_EQ(boss.CurrentStateIndex(), c.expectedPhase);
        // Each case builds its own boss, so the finished one is switched off first.
        boss.GetSceneObject().SetActive(false);
    }
}

TEST_F(BossTest, ChecksNoMoreThanOnceASecond) {
    Boss& boss = MakeBoss();
    // Health of 1 makes both phases due from the start, so the wait for the first second is all
    // that holds the change back.
    boss.CurrentStats.health = 1;
    PassSeconds(boss, 0.75f);
    EXPECT_EQ(boss.CurrentStateIndex(), -1);
    PassSeconds(boss, 0.25f);
    EXPECT_EQ(boss.CurrentStateIndex(), 0);
}

TEST_F(BossTest, APhaseBringsItsBehavioursLookAndSoundAndLetsTheBossMove) {
    Boss& boss = MakeBoss();
    // Cleared beforehand, so that finding it true later proves the phase set it.
    boss.CanMove = false;
    // 400 of 1000 lies under the first threshold of 500 and above the second of 200.
    boss.CurrentStats.health = 400;
    PassSeconds(boss, 1.0f);
    ASSERT_EQ(boss.CurrentStateIndex(), 0);
    BossState& phase = State(boss, 0);
    EXPECT_EQ(boss.CurrentMovementBehavior(), phase.MovementBehavior.Get());
    EXPECT_EQ(boss.GetAttackBehavior(), phase.AttackBehavior.Get());
    EXPECT_EQ(boss.Body()->GetSprite(), phase.Look);
    EXPECT_TRUE(boss.CanMove);
    EXPECT_EQ(audio->LastRequest().clip, PHASE_SOUND);
    EXPECT_TRUE(audio->LastRequest().nonPositional);
}

TEST_F(BossTest, InitBindsEveryPhaseToTheBoss) {
    Boss& boss = MakeBoss();
    for (size_t i = 0; i < boss.States().size(); ++i) {
        BossState& phase = State(boss, i);
        EXPECT_EQ(phase.MovementBehavior.Get()->GetUnit(), &boss);
        // One init shows that the spawn prepared the phase's attack before the phase was ever
        // entered.
        EXPECT_EQ(dynamic_cast<test::ProbeAttack&>(*phase.AttackBehavior.Get()).inits, 1);
    }
}

TEST_F(BossTest, ASpawnStartsOverWithItsOwnBehavioursLookAndCounter) {
    Boss& boss = MakeBoss();
    // The boss's own behaviours and sprite are noted before any phase replaces them, to compare
    // with after the respawn.
    MovementBehavior* ownMovement = boss.CurrentMovementBehavior();
    AttackBehavior* ownAttack = boss.GetAttackBehavior();
    const auto ownLook = boss.Body()->GetSprite();
    PassSeconds(boss, 90.0f);
    ASSERT_EQ(boss.CurrentStateIndex(), 1);

    boss.Init();
    EXPECT_EQ(boss.CurrentStateIndex(), -1);
    EXPECT_EQ(boss.CurrentMovementBehavior(), ownMovement);
    EXPECT_EQ(boss.GetAttackBehavior(), ownAttack);
    EXPECT_EQ(boss.Body()->GetSprite(), ownLook);
    // With the counter kept at 90 the boss would be due for both phases at its first check.
    PassSeconds(boss, 1.0f);
    EXPECT_EQ(boss.CurrentStateIndex(), -1);
    // Together with the second before, this makes 45 s of the new life, just enough for the first
    // phase.
    PassSeconds(boss, 44.0f);
    EXPECT_EQ(boss.CurrentStateIndex(), 0);
}

TEST_F(BossTest, TheLifeBarIsShownByTheFirstHealthUpdateAndHiddenAtDeath) {
    Boss& boss = MakeBoss();
    Step();
    std::vector<bool> shows;
    std::vector<float> values;
    boss.OnLifeBarShowState.Add([&](bool shown) { shows.push_back(shown); });
    boss.OnLifeBarUpdate.Add([&](float health, float) { values.push_back(health); });
    ASSERT_FALSE(boss.LifeBarShown());
    boss.TakeDamage(10, nullptr, false, false, "", 1.0f, false);
    boss.TakeDamage(10, nullptr, false, false, "", 1.0f, false);
    // Two hits raise the show event once, while each of them reports the health left: 1000 - 10 =
    // 990, then 980.
    EXPECT_EQ(shows, std::vector<bool>{true});
    EXPECT_EQ(values, (std::vector<float>{990.0f, 980.0f}));
    boss.TakeDamage(5000, nullptr, false, false, "", 1.0f, false);
    EXPECT_EQ(shows, (std::vector<bool>{true, false}));
    EXPECT_FALSE(boss.LifeBarShown());
}

TEST_F(BossTest, ADyingBossEntersNoFurtherPhase) {
    Boss& boss = MakeBoss();
    boss.TakeDamage(5000, nullptr, false, false, "", 1.0f, false);
    // Two seconds would hold two checks, enough for a living boss this low on health to enter both
    // phases.
    PassSeconds(boss, 2.0f);
    EXPECT_EQ(boss.CurrentStateIndex(), -1);
}

struct HealthCase {
    int doubleBoss;
    int wave;
    float share;
};

TEST_F(BossTest, HasLessHealthInEarlyWavesAndWithDoubleBossInTheLastWave) {
    // A level of 20 waves makes index 19 the last one, where the double boss share applies.
    auto data = std::make_unique<GameData>();
    data->AllGameDifficultySettings.resize(1);
    data->AllGameDifficultySettings[0].LevelTime.assign(20, 60);
    GameData::SetInstance(std::move(data));
    const std::vector<HealthCase> cases = {
        {1, 19, 0.75f}, {1, 18, 1.0f}, {1, 11, 0.85f}, {0, 19, 1.0f}, {0, 12, 1.0f}, {0, 11, 0.85f}, {0, 0, 0.85f},
    };
    for (const HealthCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "double_boss " << c.doubleBoss << ", wave " << c.wave);
        local->SetInt("double_boss", c.doubleBoss);
        // The wave must be set before the enemies are made, since their health is worked out as
        // they spawn.
        PlayerRunData::CurrentWave = c.wave;
        const MonsterController& common = MakeEnemy<MonsterController>(FlatStats(1000));
        Boss& boss = MakeBoss();
        // The common enemy has the same stats in the same wave, so the comparison isolates the
        // boss's own share.
        EXPECT_EQ(boss.MaxStats.health, GameUtils::ToInt(static_cast<float>(common.MaxStats.health) * c.share));
        EXPECT_EQ(boss.CurrentStats.health, boss.MaxStats.health);
    }
}

struct BonusCase {
    int bonus;
    int hit;
    int dealt;
};

TEST_F(BossTest, DamageAgainstBossesRaisesEveryHit) {
    // Fractions are dropped: 25 % on 10 gives 12.5 and deals 12, and 10 % on 9 gives 9.9 and deals
    // 9, so a small bonus can be lost on a small hit.
    const std::vector<BonusCase> cases = {{25, 10, 12}, {0, 10, 10}, {50, 3, 4}, {100, 7, 14}, {10, 9, 9}};
    for (const BonusCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bonus << " % on " << c.hit);
        local->SetInt("damage_against_bosses", c.bonus);
        Boss& boss = MakeBoss();
        EXPECT_EQ(boss.TakeDamage(c.hit, nullptr, false, false, "", 1.0f, false)[0], c.dealt);
    }
}

TEST_F(BossTest, TakesATenthOfTheGiantCritShareOfACommonEnemy) {
    local->SetInt("giant_crit_damage", 50);
    const MonsterController& common = MakeEnemy<MonsterController>();
    const Boss& boss = MakeBoss();
    // 50 % is a factor of 0.5 for a common enemy and a tenth of that, 0.05, for a boss.
    EXPECT_FLOAT_EQ(boss.GiantCritDamageFactor(), 0.05f);
    EXPECT_FLOAT_EQ(common.GiantCritDamageFactor(), 0.5f);
    EXPECT_TRUE(boss.IsBoss());
    EXPECT_FALSE(common.IsBoss());
}

}  // namespace
