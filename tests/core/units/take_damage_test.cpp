/*
 * Checks how Unit::TakeDamage settles a hit, from dodge, hit protection, crit and armour to
 * health, sound, flash, push and death. Random draws are scripted: a test queues the rolls, and an
 * empty queue afterwards shows that each one was used. Results are read from three places, which
 * are the returned DamageResult, the unit's own state and the reports sent to listeners. Listeners
 * are therefore attached before the hit. CritKillTest builds on the same fixture for the rewards
 * of critical kills.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "combat/effects/effect.h"
#include "core/framework/game_events.h"
#include "engine/core/log.h"
#include "tests/core/run/test_content.h"
#include "tests/core/units/unit_fixture.h"

namespace {

using test::TookDamageReport;

/// Counts the unit-dead reports it is subscribed to, with their killers.
class DeadListener : public engine::Component {
public:
    void OnDead(Unit& /*dead*/, Unit* killer) { killers.push_back(killer); }

    // One entry per report, in order, so the size also tells how often a death was announced.
    std::vector<Unit*> killers;
};

class TakeDamageTest : public test::UnitTest {
protected:
    // Has to be called before the fatal hit, as only later reports are recorded. The listener sits
    // on an object of its own, apart from the unit.
    DeadListener& ListenToDeath(Unit& unit) {
        auto& listener = Create("Listener").AddComponent<DeadListener>();
        unit.AddUnitDead(listener, &DeadListener::OnDead);
        return listener;
    }
};

TEST_F(TakeDamageTest, OneHitAtATime) {
    // The fields down to `health` set up the hit. `dodge` is a fraction and `dodgeCap` a
    // percentage, so 0.9 with a cap of 60 dodges at 0.6. `rolls` are drawn in order. `result`
    // holds the damage dealt, the health actually removed and 1 for a dodge: a hit of 10 on 3
    // health gives {10, 3, 0}.
    struct Case {
        const char* name;
        int damage;
        bool dodgeable;
        bool armorApplies;
        int armor;
        float dodge;
        int dodgeCap;
        int protection;
        float critChance;
        float critFactor;
        std::vector<float> rolls;
        int health;
        // Expected.
        DamageResult result;
        int healthAfter;
        std::string sound;
        bool flashed;
        bool absorbed;
        bool crit;
        int protectionAfter;
    };
    // The rolls fix the order of the checks. A dodgeable hit that lands draws for the dodge and
    // then for the crit. A dodge needs a roll below the limit: 0.59 passes a cap of 60, 0.6 does
    // not. A dodge ends the hit before protection is used up. With a factor of 1.5, 10 becomes 15
    // and armour 2 leaves 13; with 0.5, 5 becomes 2.5 and rounds to 2. A hit of 0 draws nothing,
    // even at a crit chance of 1.
    const Case cases[] = {
        {"armour takes its share",
         3,
         false,
         true,
         10,
         0,
         60,
         0,
         0,
         0,
         {0.99f},
         10,
         {1, 1, 0},
         9,
         "hurt",
         true,
         false,
         false,
         0},
        {"armour that does not apply",
         3,
         false,
         false,
         10,
         0,
         60,
         0,
         0,
         0,
         {0.99f},
         10,
         {3, 3, 0},
         7,
         "hurt",
         true,
         false,
         false,
         0},
        {"dodged below the cap keeps the protection",
         5,
         true,
         true,
         0,
         0.9f,
         60,
         2,
         0,
         0,
         {0.59f},
         10,
         {0, 0, 1},
         10,
         "dodge",
         false,
         false,
         false,
         2},
        {"the cap stops a dodge the unit's own chance allows",
         5,
         true,
         true,
         0,
         0.9f,
         60,
         0,
         0,
         0,
         {0.6f, 0.99f},
         10,
         {5, 5, 0},
         5,
         "hurt",
         true,
         false,
         false,
         0},
        {"an undodgeable hit draws no dodge roll",
         5,
         false,
         true,
         0,
         1.0f,
         100,
         0,
         0,
         0,
         {0.99f},
         10,
         {5, 5, 0},
         5,
         "hurt",
         true,
         false,
         false,
         0},
        {"hit protection absorbs the hit",
         5,
         true,
         true,
         0,
         0,
         60,
         2,
         0,
         0,
         {0.99f},
         10,
         {0, 0, 0},
         10,
         "dodge",
         false,
         true,
         false,
         1},
        {"a crit grows from the raw damage, then armour applies",
         10,
         false,
         true,
         2,
         0,
         60,
         0,
         0.5f,
         1.5f,
         {0.1f},
         20,
         {13, 13, 0},
         7,
         "crit",
         true,
         false,
         true,
         0},
        {"a crit ignores whether armour applies",
         10,
         false,
         false,
         2,
         0,
         60,
         0,
         0.5f,
         1.5f,
         {0.1f},
         20,
         {13, 13, 0},
         7,
         "crit",
         true,
         false,
         true,
         0},
        {"a crit factor rounds halves to even",
         5,
         false,
         false,
         0,
         0,
         60,
         0,
         1.0f,
         0.5f,
         {0.0f},
         20,
         {2, 2, 0},
         18,
         "crit",
         true,
         false,
         true,
         0},
        {"a landing hit of 0 flashes with the dodge sound and rolls no crit",
         0,
         false,
         false,
         0,
         0,
         60,
         0,
         1.0f,
         2.0f,
         {},
         10,
         {0, 0, 0},
         10,
         "dodge",
         true,
         false,
         false,
         0},
        {"an overkill removes only the health left",
         10,
         false,
         false,
         0,
         0,
         60,
         0,
         0,
         0,
         {0.99f},
         3,
         {10, 3, 0},
         0,
         "hurt",
         true,
         false,
         false,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new unit for each case, so damage, death and flash do not carry over.
        Unit& unit = MakeUnit("Unit", {}, c.health);
        unit.CurrentStats.armor = c.armor;
        unit.CurrentStats.dodge = c.dodge;
        unit.HitProtection = c.protection;
        // The cap belongs to the local player's run data, not to the unit, and keeps its value
        // between cases, so each case sets it.
        local->SetInt("dodge_cap", c.dodgeCap);
        HitBox& box = MakeHitBox();
        box.Crit_chance = c.critChance;
        box.Crit_damage = c.critFactor;
        // Exactly the rolls the case expects. A draw that is left out leaves one in the queue and
        // fails the check below.
        random->fractions.assign(c.rolls.begin(), c.rolls.end());
        std::vector<TookDamageReport> reports;
        // Attached after the setup and before the hit, so the single report expected is the one of
        // this hit.
        test::RecordTookDamage(unit, reports);

        DamageResult result = unit.TakeDamage(c.damage, &box, c.dodgeable, c.armorApplies, {}, 1.0f, false);

        EXPECT_EQ(result, c.result);
        EXPECT_EQ(unit.CurrentStats.health, c.healthAfter);
        EXPECT_EQ(LastSound(), c.sound);
        EXPECT_FLOAT_EQ(Flash(unit), c.flashed ? 1.0f : 0.0f);
        EXPECT_EQ(unit.HitProtection, c.protectionAfter);
        EXPECT_TRUE(random->fractions.empty()) << "every scripted roll is drawn";
        ASSERT_EQ(reports.size(), 1u);
        // The report carries the damage before it is limited by the health left, so an overkill of
        // 10 on 3 health reports 10.
        EXPECT_EQ(reports[0].damage, c.result[0]);
        EXPECT_EQ(reports[0].dodged, c.result[2] == 1);
        EXPECT_EQ(reports[0].dodgedAgain, reports[0].dodged);
        EXPECT_EQ(reports[0].absorbed, c.absorbed);
        EXPECT_EQ(reports[0].crit, c.crit);
        // Death follows from the health alone: a hit that leaves 1 or more never kills.
        EXPECT_EQ(unit.IsDead, c.healthAfter == 0);
    }
}

TEST_F(TakeDamageTest, TheFlashEndsAfterATenthOfASecond) {
    Unit& unit = MakeUnit();
    unit.TakeDamage(1, nullptr, false, false, {}, 1.0f, false);
    // The flash is still at full strength after 3 frames and gone after 8, so it switches off
    // instead of fading.
    Step(3);
    EXPECT_FLOAT_EQ(Flash(unit), 1.0f);
    Step(5);
    EXPECT_FLOAT_EQ(Flash(unit), 0.0f);
}

TEST_F(TakeDamageTest, EveryOutcomeKeepsTheKnockBackAndReportsTheHealth) {
    Unit& unit = MakeUnit();
    unit.CurrentStats.dodge = 1.0f;
    HitBox& box = MakeHitBox();
    box.SetKnockBack({0.0f, 1.0f}, 4.0f);
    std::vector<std::pair<float, float>> health;
    unit.OnHealthUpdate.Add([&](float current, float max) { health.emplace_back(current, max); });
    // A roll of 0 is below any positive limit, so the dodge succeeds whatever cap the run data
    // holds.
    Script({0.0f});

    DamageResult result = unit.TakeDamage(5, &box, true, true, {}, 1.0f, false);

    EXPECT_EQ(result, (DamageResult{0, 0, 1}));
    // The push is the direction times the amount: (0, 1) × 4 = (0, 4).
    EXPECT_EQ(unit.Knockback, (engine::Vector2{0.0f, 4.0f})) << "a dodged hit still pushes";
    // The health is reported once even though it did not change, so a health display is refreshed
    // on a dodge too.
    EXPECT_EQ(health, (std::vector<std::pair<float, float>>{{10.0f, 10.0f}}));
}

TEST_F(TakeDamageTest, ACustomClipAlwaysPlaysAsItself) {
    Unit& unit = MakeUnit();
    unit.CurrentStats.dodge = 1.0f;
    Script({0.0f});
    unit.TakeDamage(5, nullptr, true, true, "boom", 1.0f, false);
    EXPECT_EQ(LastSound(), "boom") << "also for a dodged hit";
    // This second hit cannot be dodged and lands, so both outcomes are covered with the same clip;
    // without one they would play different sounds.
    unit.TakeDamage(5, nullptr, false, true, "boom", 1.0f, false);
    EXPECT_EQ(LastSound(), "boom");
}

TEST_F(TakeDamageTest, TheLocalPlayersHurtSoundIsItsOwn) {
    Unit& unit = MakeUnit<test::LocalUnit>();
    unit.TakeDamage(1, nullptr, false, false, {}, 1.0f, false);
    EXPECT_EQ(LastSound(), "player_hurt");
}

TEST_F(TakeDamageTest, AHitLeavingExactlyZeroKillsWithAtLeastTheSmallestPush) {
    Unit& victim = MakeUnit("Victim", {}, 4);
    Unit& killer = MakeUnit("Killer");
    HitBox& box = MakeHitBox(&killer);
    // An amount of 0 would leave the body where it is. The fatal hit keeps the direction and
    // raises the amount to the minimum, which gives (MIN_DEATH_KNOCKBACK_AMOUNT, 0).
    box.SetKnockBack({1.0f, 0.0f}, 0.0f);
    DeadListener& listener = ListenToDeath(victim);

    DamageResult result = victim.TakeDamage(4, &box, false, false, {}, 1.0f, false);

    EXPECT_EQ(result, (DamageResult{4, 4, 0}));
    EXPECT_TRUE(victim.IsDead);
    EXPECT_EQ(victim.Knockback, (engine::Vector2{Unit::MIN_DEATH_KNOCKBACK_AMOUNT, 0.0f}));
    // The killer is the unit the hit box was made for, not the box itself.
    EXPECT_EQ(listener.killers, (std::vector<Unit*>{&killer}));
    EXPECT_FALSE(victim.CanMove);
    // Both colliders are off at once, before the death animation has played, so the dying unit no
    // longer takes part in collisions.
    EXPECT_TRUE(victim.GetHurtBox()->ColliderIsDisable());
    EXPECT_FALSE(victim.MainCollider()->IsEnabled());
}

TEST_F(TakeDamageTest, ADeadUnitIgnoresHitsAndDoesNotDieTwice) {
    Unit& unit = MakeUnit("Unit", {}, 1);
    DeadListener& listener = ListenToDeath(unit);
    unit.TakeDamage(1, nullptr, false, false, {}, 1.0f, false);
    // Lets the death animation advance, so that a restart would be visible as a smaller state
    // time.
    Step(6);
    const float deathTime = unit.GetAnimator()->StateTime();
    ASSERT_GT(deathTime, 0.0f);
    std::vector<TookDamageReport> reports;
    test::RecordTookDamage(unit, reports);
    // Counted after the death, whose own sound must not hide or imitate one from the second hit.
    const size_t sounds = audio->RequestCount();

    EXPECT_EQ(unit.TakeDamage(5, nullptr, false, false, "boom", 1.0f, false), (DamageResult{0, 0, 0}));
    // Calling Die directly checks its own guard, as TakeDamage may already have returned before
    // reaching it.
    unit.Die(nullptr, {}, false);

    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(audio->RequestCount(), sounds);
    EXPECT_EQ(listener.killers.size(), 1u);
    EXPECT_FLOAT_EQ(unit.GetAnimator()->StateTime(), deathTime) << "the death animation is not restarted";
}

TEST_F(TakeDamageTest, TheEndOfTheDeathAnimationHandsTheEntityBackOnce) {
    Unit& unit = MakeUnit("Unit", {}, 1);
    int handedBack = 0;
    unit.AddDeadAction([&](Entity&) { ++handedBack; }, Create("Listener"));
    unit.TakeDamage(1, nullptr, false, false, {}, 1.0f, false);
    // The handover depends on this state coming to its end, so the test first makes sure the unit
    // is in it.
    ASSERT_EQ(unit.GetAnimator()->CurrentStateName(), "Death");
    // Enough frames for the animation to end with some to spare, in which a second handover would
    // be counted.
    Step(30);
    EXPECT_EQ(handedBack, 1);
    EXPECT_FALSE(unit.GetSceneObject().IsActiveSelf());
}

TEST_F(TakeDamageTest, ALocalPlayerWithRebirthsLeftLetsTheRebirthOfferReportTheDeath) {
    Unit& unit = MakeUnit<test::LocalUnit>("Player", {}, 1);
    PlayerRunData::RebirthsLeft = 1;
    DeadListener& listener = ListenToDeath(unit);
    std::function<void()> continuation;
    // The event hands over a function that completes the death. The handler only stores a copy,
    // which stays callable after the subscription is removed; it has to be removed before the
    // local it refers to goes out of scope.
    engine::EventToken token = GameEvents::OnPlayerDying.Add([&](std::function<void()> go) { continuation = go; });

    unit.TakeDamage(1, nullptr, false, false, {}, 1.0f, false);
    GameEvents::OnPlayerDying.Remove(token);

    // The fatal hit alone reports nothing while a rebirth is left; the report comes when the
    // stored function is called.
    EXPECT_TRUE(listener.killers.empty());
    ASSERT_TRUE(continuation);
    continuation();
    EXPECT_EQ(listener.killers.size(), 1u);
}

class CritKillTest : public test::UnitTest {
protected:
    /// A critical kill by a box carrying `effects`; returns the report's kind.
    DamageKind CritKill(std::vector<float> rolls, EffectList effects, bool crit = true) {
        // With 1 health and a hit of 1 the unit dies each time. The crit factor of 1 keeps the
        // damage at 1, so the crit changes only the rewards.
        Unit& unit = MakeUnit("Unit", {}, 1);
        HitBox& box = MakeHitBox();
        box.Crit_chance = crit ? 1.0f : 0.0f;
        box.Crit_damage = 1.0f;
        *box.Effects = std::move(effects);
        random->fractions.assign(rolls.begin(), rolls.end());
        std::vector<TookDamageReport> reports;
        test::RecordTookDamage(unit, reports);
        unit.TakeDamage(1, &box, false, false, {}, 1.0f, false);
        EXPECT_TRUE(random->fractions.empty()) << "every scripted roll is drawn";
        // NORMAL is also the answer when no report came at all.
        return reports.empty() ? DamageKind::NORMAL : reports.back().kind;
    }
};

TEST_F(CritKillTest, EverySuccessfulRollPaysOneMaterial) {
    local->SetInt("gold_on_crit_kill", 30);
    const int before = local->Materials;
    // Crit roll, then the run data's sum, then each listed effect of that key; rolls succeed at most at the value.
    DamageKind kind = CritKill({0.0f, 0.3f, 0.5f, 0.51f},
                               {test::MakeEffect("gold_on_crit_kill", 50), test::MakeEffect("stat_armor", 100),
                                test::MakeEffect("gold_on_crit_kill", 50)});
    EXPECT_EQ(local->Materials, before + 2);
    EXPECT_EQ(kind, DamageKind::GOLD_ON_CRIT_KILL);
}

TEST_F(CritKillTest, NoSuccessfulRollOrNoCritPaysNothing) {
    local->SetInt("gold_on_crit_kill", 30);
    const int before = local->Materials;
    // Both rewards miss narrowly: 0.31 is above 0.30 and 0.6 above 0.50, so the report keeps its
    // normal kind.
    EXPECT_EQ(CritKill({0.0f, 0.31f, 0.6f}, {test::MakeEffect("gold_on_crit_kill", 50)}), DamageKind::NORMAL);
    EXPECT_EQ(CritKill({}, {test::MakeEffect("gold_on_crit_kill", 100)}, false), DamageKind::NORMAL)
        << "a kill that is not critical draws no reward roll";
    EXPECT_EQ(local->Materials, before);
}

TEST_F(CritKillTest, HealOnCritKillHealsTheLocalPlayerByOne) {
    local->SetInt("heal_on_crit_kill", 40);
    std::vector<int> heals;
    engine::EventToken token = GameEvents::OnPlayerHeal.Add([&](int amount, bool) { heals.push_back(amount); });
    // The value of 40 accepts a roll of exactly 0.4 and refuses 0.41, so of the two kills only the
    // first heals, by 1.
    CritKill({0.0f, 0.4f}, {});
    CritKill({0.0f, 0.41f}, {});
    // The handler refers to the local vector, so it is removed before the test returns.
    GameEvents::OnPlayerHeal.Remove(token);
    EXPECT_EQ(heals, (std::vector<int>{1}));
}

}  // namespace
