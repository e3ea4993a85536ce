/*
 * Applies effects to a bare PlayerRunData and takes them back, checking what the storage modes and
 * effect kinds leave behind. Integers, gain modifiers and shared containers live in that one
 * record, and a container fetched once shows later changes. Unapply is often the reverse of apply,
 * but the health cap, speed removal and healing break that symmetry.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "combat/effects/burn_chance_effect.h"
#include "combat/effects/healing_effect.h"
#include "combat/effects/hp_cap_effect.h"
#include "combat/effects/remove_speed_effect.h"
#include "combat/effects/starting_item_effect.h"
#include "combat/effects/stat_gains_modification_effect.h"
#include "core/framework/game_events.h"
#include "core/run/player_run_data.h"
#include "engine/core/log.h"
#include "tests/core/run/test_content.h"

namespace {

using test::MakeEffect;

class EffectApplyTest : public ::testing::Test {
protected:
    // Runs after both members exist, so the stats are set up with the log already captured.
    EffectApplyTest() { data.InitStats(); }

    PlayerRunData data{std::weak_ptr<PlayerEntry>()};
    engine::LogCapture quiet;
};

TEST_F(EffectApplyTest, SumAddsPerApplyAndReplaceRestoresItsEarlierValue) {
    auto armor = MakeEffect("stat_armor", 3);
    armor->ApplyEffect(data);
    armor->ApplyEffect(data);
    armor->UnapplyEffect(data);
    EXPECT_EQ(data.GetInt("stat_armor"), 3);

    auto cap = MakeEffect("hp_cap", 50);
    // REPLACE writes 50 over the 999999 that was there, and unapply puts that earlier value back
    // instead of subtracting.
    cap->Storage = EffectStorage::REPLACE;
    cap->ApplyEffect(data);
    EXPECT_EQ(data.GetInt("hp_cap"), 50);
    cap->UnapplyEffect(data);
    EXPECT_EQ(data.GetInt("hp_cap"), 999999);
}

TEST_F(EffectApplyTest, ACustomKeyListsTheSharedRecordItself) {
    auto effect = MakeEffect("stat_armor", 1);
    // With a CustomKey the list holds the shared effect once per apply, so two applies give two
    // entries pointing at one object.
    effect->CustomKey = "stats_next_wave";
    effect->Storage = EffectStorage::KEY_VALUE;
    effect->ApplyEffect(data);
    effect->ApplyEffect(data);
    auto list = data.GetContainer<EffectList>("stats_next_wave");
    ASSERT_EQ(list->size(), 2u);
    EXPECT_EQ((*list)[0], effect);
    effect->UnapplyEffect(data);
    EXPECT_EQ(list->size(), 1u) << "one occurrence per unapply";
    EXPECT_EQ(data.GetInt("stat_armor"), 0) << "a listed effect writes no integer";
}

TEST_F(EffectApplyTest, KeyValueWithoutAListIsLoggedAndWritesNothing) {
    auto effect = MakeEffect("stat_armor", 1);
    effect->Storage = EffectStorage::KEY_VALUE;
    engine::LogCapture log;
    effect->ApplyEffect(data);
    EXPECT_EQ(data.GetInt("stat_armor"), 0);
    EXPECT_TRUE(log.Contains("KEY_VALUE", engine::LogLevel::ERROR));
}

TEST_F(EffectApplyTest, GainModificationsMoveEveryListedModifier) {
    // The value counts in hundredths: 1 + 20 / 100 = 1.2 for both listed stats.
    auto gains = MakeEffect<StatGainsModificationEffect>("", 20);
    gains->StatsModified = {"stat_luck", "stat_dodge"};
    gains->ApplyEffect(data);
    EXPECT_FLOAT_EQ(data.GetGainModifier("stat_luck"), 1.2f);
    EXPECT_FLOAT_EQ(data.GetGainModifier("stat_dodge"), 1.2f);
    gains->UnapplyEffect(data);
    EXPECT_FLOAT_EQ(data.GetGainModifier("stat_luck"), 1.0f);
}

TEST_F(EffectApplyTest, TheHealthCapTakesTheCurrentTotalAndAnyUnapplyLiftsIt) {
    data.SetInt("stat_max_hp", 47);
    // A gain of -20 takes a fifth off 47, which gives 37.6.
    data.SetInt("gain_stat_max_hp", -20);
    auto current = MakeEffect<HpCapEffect>("", 0);
    current->SetCapToCurrentMaxHp = true;
    auto fixed = MakeEffect<HpCapEffect>("", 20);
    current->ApplyEffect(data);
    EXPECT_EQ(data.GetInt("hp_cap"), 37) << "37.6 truncated";
    fixed->ApplyEffect(data);
    current->UnapplyEffect(data);
    EXPECT_EQ(data.GetInt("hp_cap"), HpCapEffect::NO_CAP) << "even with another cap still applied";
}

TEST_F(EffectApplyTest, StartingItemsAreListedValueTimesAndTakenBackAsListed) {
    auto item = test::MakeItem(5, {});
    auto starting = MakeEffect<StartingItemEffect>("starting_item", 2);
    starting->Item = item;
    starting->ApplyEffect(data);
    auto list = data.GetContainer<CardList>("starting_item");
    EXPECT_EQ(*list, (CardList{item, item}));
    // With one of the two entries gone, unapply has two to remove and finds one; it has to stop
    // there without failing.
    list->pop_back();
    starting->UnapplyEffect(data);
    EXPECT_TRUE(list->empty()) << "only as many removed as are listed";
}

TEST_F(EffectApplyTest, SpeedRemovalSharesOneCap) {
    auto ten = MakeEffect<RemoveSpeedEffect>("", 10);
    auto five = MakeEffect<RemoveSpeedEffect>("", 5);
    ten->ApplyEffect(data);
    five->ApplyEffect(data);
    auto pair = data.GetContainer<IntPair>("remove_speed");
    // The first number sums the applied effects, 10 + 5, while the second is set to 20 and not
    // added up. Undoing five sets it to 0 even though ten is still applied.
    EXPECT_EQ(*pair, (IntPair{15, 20}));
    five->UnapplyEffect(data);
    EXPECT_EQ(*pair, (IntPair{10, 0}));
}

TEST_F(EffectApplyTest, BurnChanceAddsIntoTheRunRecordAndComesBackOut) {
    auto burning = data.GetContainer<BurningData>("burn_chance");
    *burning = BurningData(0.25f, 1.0f, 2, 0, BurningType::ELEMENTAL);
    BurningData before = *burning;
    auto effect = MakeEffect<BurnChanceEffect>("", 0);
    // Unlike two fires on a unit, the numbers add here instead of taking the larger: 0.25 + 0.5, 1
    // + 3, 2 + 4 and 0 + 1. These fractions are exact in binary, so the exact comparison after
    // unapply can hold.
    effect->BurningData = BurningData(0.5f, 3.0f, 4, 1, BurningType::ENGINEERING);
    effect->ApplyEffect(data);
    EXPECT_EQ(*burning, BurningData(0.75f, 4.0f, 6, 1, BurningType::ELEMENTAL)) << "the type stays";
    effect->UnapplyEffect(data);
    EXPECT_EQ(*burning, before);
}

TEST_F(EffectApplyTest, HealingHealsAtLeastOneAndTakesNothingBack) {
    std::vector<int> heals;
    auto token = GameEvents::OnPlayerHeal.Add([&](int amount, bool) { heals.push_back(amount); });
    auto heal = MakeEffect<HealingEffect>("", 0);
    heal->ApplyEffect(data);
    // Before this the effect had neither a value nor the stat to go by and still healed 1; now it
    // heals the stat's 3.
    data.SetInt("consumable_heal", 3);
    heal->ApplyEffect(data);
    heal->UnapplyEffect(data);
    // The listener writes into a local vector and the event outlives the test, so it must be
    // removed before the function ends.
    GameEvents::OnPlayerHeal.Remove(token);
    EXPECT_EQ(heals, (std::vector<int>{1, 3}));
}

}  // namespace
