/*
 * Feeds run data, a template and effects into the stat calculator and compares single computed
 * values with figures worked out by hand. The run data supplies the player's stats, the template
 * the weapon's own numbers, and the result is a separate object. The first fixture checks the
 * calculator directly for ranged, melee and burning values; the second goes through a card's
 * tooltip, which needs translated terms. Stats have to be initialised before a test sets its own.
 */
#include "combat/weapons/weapon_stat_calculator.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "combat/cards/weapon_card.h"
#include "combat/effects/burning_effect.h"
#include "combat/effects/class_bonus_effect.h"
#include "combat/effects/exploding_effect.h"
#include "combat/effects/weapon_stack_effect.h"
#include "combat/weapons/melee_weapon_stats.h"
#include "combat/weapons/ranged_weapon_stats.h"
#include "core/run/player_run_data.h"
#include "engine/core/log.h"
#include "tests/combat/text_root.h"
#include "tests/core/run/test_content.h"

namespace {

// One row of the table test. The set-up changes fresh inputs, and the reader turns the one field
// of interest into a float, so whole and fractional results share one comparison.
struct StatsCase {
    const char* name;
    std::function<void(PlayerRunData&, RangedWeaponStats&, EffectList&)> setUp;
    // Structures take part in fewer bonuses: the rows below show them skipping crit chance and
    // percent damage but keeping knockback.
    bool forStructure;
    std::function<float(const RangedWeaponStats&)> read;
    float expected;
};

class WeaponStatCalculatorTest : public ::testing::Test {
protected:
    // Captures the log for the lifetime of each test.
    engine::LogCapture quiet;
};

TEST_F(WeaponStatCalculatorTest, WorkedCases) {
    auto stat = [](const char* key, int value) {
        // The key and value are captured by copy, since the returned function runs long after this
        // helper has returned. The key itself points to a string literal, which outlives both.
        return [key, value](PlayerRunData& data, RangedWeaponStats&, EffectList&) { data.SetInt(key, value); };
    };
    // A positive attack speed divides: at +50 the cooldown of 60 becomes 60 / 1.5 = 40, and the
    // recoil of 25 becomes 16.67, cut to 16. A negative one multiplies: at -50 the cooldown is 60
    // × 1.5 = 90, not 60 / 0.5 = 120, and the recoil stays at 25.
    const StatsCase cases[] = {
        {"attack speed +50 shortens the cooldown", stat("stat_attack_speed", 50), false,
         [](const auto& s) { return static_cast<float>(s.coolDown); }, 40.0f},
        {"and the recoil", stat("stat_attack_speed", 50), false,
         [](const auto& s) { return static_cast<float>(s.Recoil); }, 16.0f},
        {"and the recoil time", stat("stat_attack_speed", 50), false, [](const auto& s) { return s.RecoilDuration; },
         0.0666667f},
        {"attack speed -50 lengthens the cooldown", stat("stat_attack_speed", -50), false,
         [](const auto& s) { return static_cast<float>(s.coolDown); }, 90.0f},
        {"but not the recoil", stat("stat_attack_speed", -50), false,
         [](const auto& s) { return static_cast<float>(s.Recoil); }, 25.0f},
        {"the cooldown never drops below 2",
         [](PlayerRunData& d, RangedWeaponStats& s, EffectList&) {
             // 30 / (1 + 20) is about 1.4, which is raised to the floor of 2.
             d.SetInt("stat_attack_speed", 2000);
             s.coolDown = 30;
         },
         false, [](const auto& s) { return static_cast<float>(s.coolDown); }, 2.0f},
        {"12.5 rounds to 12",
         [](PlayerRunData& d, RangedWeaponStats& s, EffectList&) {
             // 10 × 1.25 = 12.5 lies halfway and goes to the even neighbour, 12. The next row goes
             // up for the same reason.
             d.SetInt("stat_percent_damage", 25);
             s.damage = 10;
         },
         false, [](const auto& s) { return static_cast<float>(s.damage); }, 12.0f},
        {"7.5 rounds to 8",
         [](PlayerRunData& d, RangedWeaponStats& s, EffectList&) {
             // 6 × 1.25 = 7.5 goes to 8, the even neighbour. Rounding halves always up or always
             // down would fail one of these two rows.
             d.SetInt("stat_percent_damage", 25);
             s.damage = 6;
         },
         false, [](const auto& s) { return static_cast<float>(s.damage); }, 8.0f},
        {"an exploding weapon adds the explosion damage",
         [](PlayerRunData& d, RangedWeaponStats& s, EffectList& e) {
             // The two percentages are added before they are applied: 10 × (1 + 0.10 + 0.20) = 13.
             // Applied one after the other they would give 13.2.
             d.SetInt("stat_percent_damage", 10);
             d.SetInt("explosion_damage", 20);
             s.damage = 10;
             e.push_back(std::make_shared<ExplodingEffect>());
         },
         false, [](const auto& s) { return static_cast<float>(s.damage); }, 13.0f},
        {"a scaling bonus is truncated before the percent",
         [](PlayerRunData& d, RangedWeaponStats& s, EffectList&) {
             // 7 × 0.5 = 3.5 is cut to 3 and added to the damage of 1, giving 4.
             d.SetInt("stat_melee_damage", 7);
             s.damage = 1;
             s.ScalingStats = {ScalingStat("stat_melee_damage", 0.5f)};
         },
         false, [](const auto& s) { return static_cast<float>(s.damage); }, 4.0f},
        {"speed with range",
         [](PlayerRunData& d, RangedWeaponStats& s, EffectList&) {
             // The result of 4980 stays under the cap that the next row reaches.
             d.SetInt("stat_range", 200);
             s.InCreaseProjectileSpeedWithRange = true;
         },
         false, [](const auto& s) { return static_cast<float>(s.ProjectileSpeed); }, 4980.0f},
        {"speed with range is capped",
         [](PlayerRunData& d, RangedWeaponStats& s, EffectList&) {
             // Twice the range stat of the row above, yet the speed stops at exactly 6000.
             d.SetInt("stat_range", 400);
             s.InCreaseProjectileSpeedWithRange = true;
         },
         false, [](const auto& s) { return static_cast<float>(s.ProjectileSpeed); }, 6000.0f},
        {"piercing damage clamps the reduction at 0", stat("piercing_damage", 50), false,
         [](const auto& s) { return s.PiercingDmgReduction; }, 0.0f},
        {"crit chance adds up and rounds", stat("stat_crit_chance", 5), false,
         [](const auto& s) { return s.critChance; }, 0.08f},
        {"a structure keeps its crit chance", stat("stat_crit_chance", 5), true,
         [](const auto& s) { return s.critChance; }, 0.03f},
        {"a structure ignores percent damage",
         [](PlayerRunData& d, RangedWeaponStats& s, EffectList&) {
             // A held weapon would reach 15 with these numbers; the structure stays at 10.
             d.SetInt("stat_percent_damage", 50);
             s.damage = 10;
         },
         true, [](const auto& s) { return static_cast<float>(s.damage); }, 10.0f},
        {"a structure still takes knockback", stat("knockback", 3), true,
         [](const auto& s) { return static_cast<float>(s.knockback); }, 3.0f},
        {"no minimum range",
         [](PlayerRunData& d, RangedWeaponStats& s, EffectList&) {
             // Works as a switch: once set, it brings the template's minimum of 100 down to 0.
             d.SetInt("no_min_range", 1);
             s.minRange = 100;
         },
         false, [](const auto& s) { return static_cast<float>(s.minRange); }, 0.0f},
        {"a stack of three copies",
         [](PlayerRunData& d, RangedWeaponStats& s, EffectList& e) {
             // The copies beyond the first count: 1 + 5 × (3 - 1) = 11. The stacked ID has to
             // match the name of the weapons held.
             auto stack = std::make_shared<WeaponStackEffect>();
             stack->WeaponStackedID = "Txt_Weapon_Name_Rock";
             stack->value = 5;
             e.push_back(stack);
             auto rock = test::MakeWeapon(1, "Txt_Weapon_Name_Rock", AttackType::SWEEP, {});
             // The same card is listed three times, so the count goes by entries in the weapon
             // list, not by distinct objects.
             d.Weapons = {rock, rock, rock};
             s.damage = 1;
         },
         false, [](const auto& s) { return static_cast<float>(s.damage); }, 11.0f},
    };
    for (const StatsCase& c : cases) {
        // The weak pointer is empty: the calculations here need the run data but no player entry
        // behind it.
        PlayerRunData data{std::weak_ptr<PlayerEntry>()};
        data.InitStats();
        // Template and effects are new in each pass, so nothing set by one row reaches the next.
        RangedWeaponStats stats;
        EffectList effects;
        c.setUp(data, stats, effects);
        auto computed =
            WeaponStatCalculator::ComputeRangedWeaponStats(data, &stats, 0, nullptr, &effects, c.forStructure);
        EXPECT_NEAR(c.read(*computed), c.expected, 1e-4f) << c.name;
        // 60 is the default and 30 the value one row sets. Computing in place would have left 40,
        // 90 or 2 here.
        EXPECT_EQ(stats.coolDown == 60 || stats.coolDown == 30, true) << "the template is never changed";
    }
}

TEST_F(WeaponStatCalculatorTest, MeleeRangeKeepsHalfOfTheRangeStat) {
    // A stat of 100 adds half: 150 + 50 = 200. A stat of -200 would take 100 down to 0, but the
    // result is 125, more than the template itself has.
    const std::pair<int, int> cases[] = {{100, 200}, {-200, 125}};
    for (const auto& [range, expected] : cases) {
        PlayerRunData data{std::weak_ptr<PlayerEntry>()};
        data.InitStats();
        data.SetInt("stat_range", range);
        MeleeWeaponStats stats;
        stats.maxRange = range > 0 ? 150 : 100;
        auto computed = WeaponStatCalculator::ComputeMeleeWeaponStats(data, &stats, 0, nullptr, nullptr, false);
        EXPECT_EQ(computed->maxRange, expected) << "range stat " << range;
    }
}

TEST_F(WeaponStatCalculatorTest, ClassBonusesRaiseTheNamedPropertyForTheirClass) {
    PlayerRunData data{std::weak_ptr<PlayerEntry>()};
    data.InitStats();
    // A value of 10 is read as 10 %, so life steal rises from 0 to 0.1. The crit effect below adds
    // its 1 as it stands: 1.5 + 1 = 2.5.
    auto lifeSteal = test::MakeEffect<ClassBonusEffect>("", 10);
    lifeSteal->CardType = CardType::Blade;
    lifeSteal->StatName = "LifeSteal";
    auto crit = test::MakeEffect<ClassBonusEffect>("", 1);
    crit->CardType = CardType::Blade;
    crit->StatName = "CritDamage";
    auto other = test::MakeEffect<ClassBonusEffect>("", 5);
    other->CardType = CardType::Gun;
    other->StatName = "Damage";
    // Applying stores the bonuses in the run data. The calculator finds them there, so this has to
    // come before the first computation.
    for (const auto& effect : {lifeSteal, crit, other})
        effect->ApplyEffect(data);
    // The weapon's classes are passed separately from its stats. The bonus of 5 damage for another
    // class therefore leaves the damage at 1.
    std::vector<CardType> types{CardType::Blade};
    MeleeWeaponStats stats;
    auto computed = WeaponStatCalculator::ComputeMeleeWeaponStats(data, &stats, 0, &types, nullptr, false);
    EXPECT_FLOAT_EQ(computed->lifeSteal, 0.1f) << "life steal takes the value as a percentage";
    EXPECT_FLOAT_EQ(computed->critDamage, 2.5f) << "another float property takes the value itself";
    EXPECT_EQ(computed->damage, 1) << "another class's bonus";
    auto none = WeaponStatCalculator::ComputeMeleeWeaponStats(data, &stats, 0, nullptr, nullptr, false);
    EXPECT_FLOAT_EQ(none->lifeSteal, 0.0f) << "no card types, no class bonus";
}

TEST_F(WeaponStatCalculatorTest, BurningTakesTheRunsRecordOnlyWhenItHasNoChanceOfItsOwn) {
    PlayerRunData data{std::weak_ptr<PlayerEntry>()};
    data.InitStats();
    *data.GetContainer<BurningData>("burn_chance") = BurningData(0.5f, 3.0f, 4, 0, BurningType::ELEMENTAL);
    // Raises the second figure of a burn by 2, except for structures.
    data.SetInt("stat_elemental_damage", 2);
    BurningData none;
    BurningData own(0.2f, 1.0f, 2, 0, BurningType::ENGINEERING);
    // Without a chance of its own the weapon takes over the run's record, with the second figure
    // at 3 + 2 = 5.
    BurningData taken = WeaponStatCalculator::ComputeBurning(data, &none, false, false);
    EXPECT_EQ(taken, BurningData(0.5f, 5.0f, 4, 0, BurningType::ELEMENTAL));
    // With its own chance of 0.2 the weapon keeps its chance, third figure and type, but the run's
    // 3 is still added: 1 + 3 + 2 = 6.
    BurningData added = WeaponStatCalculator::ComputeBurning(data, &own, false, false);
    EXPECT_EQ(added, BurningData(0.2f, 6.0f, 2, 0, BurningType::ENGINEERING));
    // The run's share stays for a structure: 1 + 3 = 4.
    BurningData structure = WeaponStatCalculator::ComputeBurning(data, &own, false, true);
    EXPECT_EQ(structure, BurningData(0.2f, 4.0f, 2, 0, BurningType::ENGINEERING)) << "no elemental scaling";
}

TEST_F(WeaponStatCalculatorTest, ScalingNotation) {
    // At a full scale of 1 a single icon stands without a percentage; at 0.5 the percentage is
    // written in front.
    EXPECT_EQ(WeaponStatCalculator::FormatScalingStatIcon("stat_range", 1.0f), "[12]");
    EXPECT_EQ(WeaponStatCalculator::FormatScalingStatIcon("stat_range", 0.5f), "<color=white>50%</color>[12]");
    EXPECT_EQ(WeaponStatCalculator::FormatScalingStats({}), "<color=white></color>");
    // The list form differs from the single icon: it writes 100% out as well and puts one colour
    // tag around all entries, even around none.
    EXPECT_EQ(WeaponStatCalculator::FormatScalingStats(
                  {ScalingStat("stat_ranged_damage", 1.0f), ScalingStat("stat_engineering", 0.25f)}),
              "<color=white>100%[13]25%[7]</color>");
    // Opened just before the failing lookup, so the error found below comes from that call. The
    // lookup itself returns an empty text.
    engine::LogCapture log;
    EXPECT_EQ(WeaponStatCalculator::FormatScalingStatIcon("weapon_slot", 1.0f), "");
    EXPECT_TRUE(log.Contains("no stat icon", engine::LogLevel::ERROR));
}

class WeaponTooltipTest : public test::TextRootTest {
protected:
    WeaponTooltipTest() {
        UseTerms({{"Txt_GameUI_Damage", "Damage"},
                  {"Txt_GameUI_Critical", "Critical"},
                  {"Txt_GameUI_Cooldown", "Cooldown"},
                  {"Txt_Stats_Name_Range", "Range"},
                  {"Txt_Stats_Name_Knockback", "Knockback"},
                  {"Txt_Stats_Name_Bounces", "Bounces"},
                  {"Txt_Stats_Name_Damage", "damage"},
                  {"Txt_GameUI_LifeSteal", "Life steal"},
                  {"Txt_Effect_AdditionalCooldwonText", "{0} every {1} shots {2}"}});
        // The member is constructed before this body runs, so it can be initialised here.
        data.InitStats();
    }

    PlayerRunData data{std::weak_ptr<PlayerEntry>()};
};

TEST_F(WeaponTooltipTest, ARangedCardShowsItsComputedStatsAgainstItsTemplate) {
    auto card = test::MakeWeapon(1, "Gun", AttackType::SHOOT, {CardType::Gun});
    auto stats = std::make_shared<RangedWeaponStats>();
    stats->damage = 3;
    stats->NbProjectiles = 4;
    // The shown 0.7 s is more than the bare cooldown of 30 / 60 = 0.5 s: twice the recoil time of
    // 0.1 s is added.
    stats->coolDown = 30;
    stats->maxRange = 400;
    stats->Bounce = 1;
    stats->lifeSteal = 0.1f;
    // Every third shot takes the multiplier on the whole shown time, 0.7 × 2 = 1.4 s. The text is
    // given two arguments, so its third placeholder stays.
    stats->AdditionalCooldownEveryXShots = 3;
    stats->AdditionalCooldownMultiplier = 2.0f;
    stats->ScalingStats = {ScalingStat("stat_ranged_damage", 1.0f)};
    card->Stats = stats;
    // Scaling at 100 % gives 3 + 2 = 5 damage for each of the four projectiles.
    data.SetInt("stat_ranged_damage", 2);
    // A ranged weapon takes the full range stat, 400 + 50 = 450, where a melee weapon takes half.
    data.SetInt("stat_range", 50);
    // A value better than the template's is green with the template's value in grey behind it; an
    // unchanged one is white and stands alone.
    EXPECT_EQ(card->GetStatsText(data),
              "<color=#EAE2B0>Damage</color> : <color=#00ff00>5</color>X4| <color=#555555>3X4</color> "
              "(<color=white>100%[13]</color>)\r\n"
              "<color=#EAE2B0>Critical</color> : X<color=white>1.5</color> (<color=white>3</color>%) \r\n"
              "<color=#EAE2B0>Cooldown</color> : <color=white>0.7</color>s\r\n"
              "<color=#EAE2B0>Range</color> : <color=#00ff00>450</color> | <color=#555555>400</color>\r\n"
              "<color=#EAE2B0>Bounces</color> : <color=white>1</color> (-<color=white>50</color>damage)\r\n"
              "<color=#EAE2B0>Life steal</color> : <color=white>10%</color>\r\n"
              "<color=white>1.4</color>s every 3 shots {2}\r\n");
}

TEST_F(WeaponTooltipTest, AMeleeCardTimesItsStroke) {
    auto card = test::MakeWeapon(2, "Spear", AttackType::THRUST, {CardType::Blade});
    auto stats = std::make_shared<MeleeWeaponStats>();
    stats->maxRange = 150;
    stats->coolDown = 60;
    stats->knockback = 2;
    card->Stats = stats;
    // Shortens the cooldown of 60 to 40, which is what turns the line green.
    data.SetInt("stat_attack_speed", 50);
    std::string text = card->GetStatsText(data);
    // The match stops at the colour tag, so the seconds themselves are not fixed by this test.
    EXPECT_NE(text.find("<color=#EAE2B0>Cooldown</color> : <color=#00ff00>"), std::string::npos)
        << "faster than the template is green: " << text;
    EXPECT_NE(text.find("<color=#EAE2B0>Knockback</color> : <color=white>2</color>\r\n"), std::string::npos);
    EXPECT_EQ(text.find("Life steal"), std::string::npos) << "no life steal line at 0";
}

}  // namespace
