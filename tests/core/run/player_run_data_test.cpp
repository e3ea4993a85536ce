/*
 * Checks the numbers a player carries through a run: stats and their modifiers, temporary and
 * linked bonuses, experience, materials and shop currency. Plain values are written with SetInt or
 * AddStat and read back through GetStat or GetTotalStat, which apply the gain modifiers. Linked
 * bonuses come from effects that are applied first and then computed by RecomputeLinkedStats.
 * Changes reach the rest of the game through global events, the HUD port and, for bots, the unit's
 * controller. Events and ports are shared state, so each test that hooks into one also lets go of
 * it.
 */
#include "core/run/player_run_data.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "combat/effects/gain_stat_for_every_stat_effect.h"
#include "combat/weapons/weapon_stats.h"
#include "core/framework/game_events.h"
#include "core/framework/port.h"
#include "core/players/player_controller.h"
#include "core/players/player_hud_port.h"
#include "engine/core/log.h"
#include "tests/core/run/run_fixture.h"

namespace {

class PlayerRunDataTest : public test::RunTest {
protected:
    /// The bot's unit in the arena, at `health` of `maxHealth`.
    PlayerController& BotController(PlayerRunData& bot, int health, int maxHealth) {
        auto& controller = Create("Bot").AddComponent<PlayerController>();
        // Both directions are needed: the controller knows its entry through Info, and the run
        // data finds the unit to heal through the entry's Controller.
        controller.Info = bot.Owner.lock();
        controller.Info->Controller = controller;
        controller.MaxStats.health = maxHealth;
        controller.CurrentStats.health = health;
        return controller;
    }
};

TEST_F(PlayerRunDataTest, AFreshRunStartsFromTheInitialTable) {
    EXPECT_EQ(local->GetInt("stat_max_hp"), 10);
    EXPECT_EQ(local->GetInt("weapon_slot"), 6);
    EXPECT_EQ(local->GetInt("hp_cap"), 999999);
    EXPECT_EQ(local->GetInt("harvesting_growth"), 5);
    EXPECT_EQ(local->GetInt("stat_luck"), 0);
    EXPECT_EQ(local->Materials, 30);
    EXPECT_EQ(local->Level, 0);
    // The cost of a level is (level + 3) squared, so level 1 costs 16, level 2 costs 25 and level
    // 3 costs 36.
    EXPECT_EQ(local->XpToNextLevel, 16);
    EXPECT_NE(local->GetContainer<IntPair>("remove_speed"), nullptr);
    EXPECT_NE(local->GetContainer<BurningData>("burn_chance"), nullptr);
    EXPECT_NE(local->GetContainer<EffectList>("stat_links"), nullptr);
    EXPECT_NE(local->GetContainer<CardList>("starting_item"), nullptr);
}

TEST_F(PlayerRunDataTest, ContainersKeepTheirIdentityAcrossReads) {
    // The write goes through the returned pointer into the stored list. If a copy were returned,
    // effects that edit a container would be lost.
    local->GetContainer<IntPair>("remove_speed")->at(0) = 7;
    local->GetContainer<CardList>("starting_item")->push_back(nullptr);
    EXPECT_EQ(local->GetContainer<IntPair>("remove_speed")->at(0), 7);
    EXPECT_EQ(local->GetContainer<CardList>("starting_item")->size(), 1u);
}

TEST_F(PlayerRunDataTest, AMissingKeyReadsZeroAndIsLogged) {
    engine::LogCapture log;
    EXPECT_EQ(local->GetInt("no_such_key"), 0);
    // The logged text is the key followed by the Chinese for "does not exist".
    EXPECT_TRUE(log.Contains("no_such_key:不存在"));
    // Asking for an existing key with the wrong type gives null, so callers must check before
    // using the result.
    EXPECT_EQ(local->GetContainer<EffectList>("stat_max_hp"), nullptr) << "an integer key is no list";
}

TEST_F(PlayerRunDataTest, GainModifiersScaleTheStat) {
    local->SetInt("stat_luck", 10);
    // Gain values are percentages on top of 100: 10 × 1.5 = 15, and -100 removes the stat
    // entirely.
    local->SetInt("gain_stat_luck", 50);
    EXPECT_FLOAT_EQ(local->GetStat("stat_luck"), 15.0f);
    local->SetInt("gain_stat_luck", -100);
    EXPECT_FLOAT_EQ(local->GetStat("stat_luck"), 0.0f);
    EXPECT_FLOAT_EQ(local->GetGainModifier("weapon_slot"), 1.0f) << "no gain key";
}

TEST_F(PlayerRunDataTest, TotalStatAddsTheTemporaryAndTheLinkedBonus) {
    local->SetInt("stat_armor", 2);
    local->SetInt("gain_stat_armor", 50);
    local->TempStats.Add("stat_armor", 3);
    EXPECT_EQ(local->TempStats.GetStat("stat_armor"), 4) << "3 × 1.5 truncated";
    EXPECT_EQ(local->TempStats.GetStat("weapon_slot"), 0);

    auto link = std::make_shared<GainStatForEveryStatEffect>();
    link->Key = "stat_armor";
    link->value = 1;
    link->StatScaled = "materials";
    link->NumberStatScaled = 10;
    link->ApplyEffect(*local);
    // Applying the effect only registers the link; the bonus appears once it is recomputed.
    local->LinkedStats.RecomputeLinkedStats();
    EXPECT_TRUE(local->LinkedStats.DependsOnMaterials);
    EXPECT_EQ(local->LinkedStats.GetLinkedBonus("stat_armor"), 4) << "3 (30 materials) × 1.5";
    // Each part is scaled and truncated by itself: 2 × 1.5 = 3 permanent, 4 temporary and 4 linked
    // make 11. Scaling the sum 2 + 3 + 3 in one go would give 12.
    EXPECT_FLOAT_EQ(local->GetTotalStat("stat_armor"), 3.0f + 4.0f + 4.0f);

    local->AddMaterials(5);
    // Bonuses holds the value before the gain modifier, 35 / 10 rounded down, whereas
    // GetLinkedBonus above returns the scaled one. No explicit recompute is called here; a change
    // of materials triggers it.
    EXPECT_EQ(local->LinkedStats.Bonuses.at("stat_armor"), 3) << "35 materials still give 3";
    local->SpendMaterials(30);
    EXPECT_EQ(local->LinkedStats.Bonuses.at("stat_armor"), 0) << "follows every purchase";
}

TEST_F(PlayerRunDataTest, ALinkFollowingAStatUsesPermanentAndTemporaryButNotOtherLinks) {
    auto armorFromHp = std::make_shared<GainStatForEveryStatEffect>();
    armorFromHp->Key = "stat_armor";
    armorFromHp->value = 1;
    armorFromHp->StatScaled = "stat_max_hp";
    armorFromHp->NumberStatScaled = 4;
    auto hpFromMaterials = std::make_shared<GainStatForEveryStatEffect>();
    hpFromMaterials->Key = "stat_max_hp";
    // This link alone is worth 100 × 30 = 3000 maximum health. If the armour link counted it,
    // armour would be 753 instead of 3, and results would depend on the order in which links are
    // computed.
    hpFromMaterials->value = 100;
    hpFromMaterials->StatScaled = "materials";
    hpFromMaterials->NumberStatScaled = 1;
    armorFromHp->ApplyEffect(*local);
    hpFromMaterials->ApplyEffect(*local);
    local->TempStats.Add("stat_max_hp", 2);
    local->LinkedStats.RecomputeLinkedStats();
    EXPECT_EQ(local->LinkedStats.Bonuses.at("stat_armor"), 3) << "(10 + 2) / 4";
}

TEST_F(PlayerRunDataTest, ALinkWithoutAStepIsSkippedAndLogged) {
    auto link = std::make_shared<GainStatForEveryStatEffect>();
    link->Key = "stat_armor";
    link->value = 1;
    link->StatScaled = "stat_luck";
    // The step is a divisor, so 0 has to be caught before dividing. The stat still gets an entry
    // of 0 in Bonuses.
    link->NumberStatScaled = 0;
    link->ApplyEffect(*local);
    engine::LogCapture log;
    local->LinkedStats.RecomputeLinkedStats();
    EXPECT_EQ(local->LinkedStats.Bonuses.at("stat_armor"), 0);
    EXPECT_TRUE(log.Contains("NumberStatScaled 0", engine::LogLevel::WARNING));
}

TEST_F(PlayerRunDataTest, AddXpFortyFromZeroGivesOneLevelAndTwoExperienceEvents) {
    std::vector<std::pair<float, float>> xpEvents;
    int levelUps = 0;
    auto xpToken = GameEvents::OnXpChanged.Add([&](float xp, float next) { xpEvents.emplace_back(xp, next); });
    auto levelToken = GameEvents::OnLevelUp.Add([&] { ++levelUps; });
    // 40 covers the 16 for level 1 and leaves 24, one short of the 25 for level 2. One event
    // reports the gain before the level is paid for, the second what remains afterwards.
    local->AddXp(40);
    // The handlers refer to local variables of this test, so they must be removed before it
    // returns.
    GameEvents::OnXpChanged.Remove(xpToken);
    GameEvents::OnLevelUp.Remove(levelToken);

    EXPECT_EQ(local->Level, 1);
    EXPECT_FLOAT_EQ(local->Xp, 24.0f);
    EXPECT_EQ(local->XpToNextLevel, 25);
    ASSERT_EQ(xpEvents.size(), 2u);
    EXPECT_EQ(xpEvents[0], (std::pair<float, float>{40.0f, 16.0f}));
    EXPECT_EQ(xpEvents[1], (std::pair<float, float>{24.0f, 25.0f}));
    EXPECT_EQ(levelUps, 1);
}

TEST_F(PlayerRunDataTest, ABotLevellingUpGainsMaximumHealthAndItsControllerIsHealed) {
    PlayerRunData& bot = AddBot();
    PlayerController& controller = BotController(bot, 5, 20);
    // A gain of 100 percent doubles the 20 points to 40, enough for one level. That level adds 1
    // to the maximum health, 10 to 11, and 1 to the unit's current health, 5 to 6.
    bot.SetInt("xp_gain", 100);
    bot.AddXp(20);
    EXPECT_EQ(bot.Level, 1) << "doubled to 40 experience";
    EXPECT_EQ(bot.GetInt("stat_max_hp"), 11);
    EXPECT_EQ(controller.CurrentStats.health, 6);
}

TEST_F(PlayerRunDataTest, ABotsLifeStealHealsItsControllerUpToItsMaximum) {
    PlayerRunData& bot = AddBot();
    PlayerController& controller = BotController(bot, 19, 20);
    WeaponStats stealing;
    // A full chance, so the outcome does not depend on a random roll.
    stealing.lifeSteal = 1.0f;
    bot.TryLifeSteal(stealing);
    EXPECT_EQ(controller.CurrentStats.health, 20);
    bot.TryLifeSteal(stealing);
    EXPECT_EQ(controller.CurrentStats.health, 20) << "never above the maximum";
    controller.IsDead = true;
    controller.CurrentStats.health = 3;
    bot.TryLifeSteal(stealing);
    EXPECT_EQ(controller.CurrentStats.health, 3) << "the dead are not healed";
}

struct FormulaCase {
    const char* name;
    float actual;
    float expected;
};

TEST_F(PlayerRunDataTest, FormulaTables) {
    // GetEndlessFactor(-1) means the wave after the current one, so this makes it wave 21.
    PlayerRunData::CurrentWave = 20;
    // With n waves past 20 the endless factor is n × (n + 1) / 100 in the rows up to 35: 2 gives
    // 0.06 and 15 gives 2.4. At 40 it is 6.3, already above the 4.2 of that formula. Armour
    // mirrors around 1, so 15 halves damage and -15 adds half. Zero regeneration gives a long
    // interval instead of a division by zero.
    const FormulaCase cases[] = {
        {"endless 20", PlayerRunData::GetEndlessFactor(20), 0.0f},
        {"endless 21", PlayerRunData::GetEndlessFactor(21), 0.02f},
        {"endless 22", PlayerRunData::GetEndlessFactor(22), 0.06f},
        {"endless 35", PlayerRunData::GetEndlessFactor(35), 2.4f},
        {"endless 40", PlayerRunData::GetEndlessFactor(40), 6.3f},
        {"endless current + 1", PlayerRunData::GetEndlessFactor(-1), 0.02f},
        {"armour 0", PlayerRunData::GetArmorFactor(0), 1.0f},
        {"armour 15", PlayerRunData::GetArmorFactor(15), 0.5f},
        {"armour -15", PlayerRunData::GetArmorFactor(-15), 1.5f},
        {"regen 0", PlayerRunData::GetRegenInterval(0), 99.0f},
        {"regen 1", PlayerRunData::GetRegenInterval(1), 5.0f},
        {"regen 10", PlayerRunData::GetRegenInterval(10), 1.0f},
        {"xp for level 3", static_cast<float>(PlayerRunData::XpForLevel(3)), 36.0f},
        {"percent floor", static_cast<float>(local->ApplyPercentDamage(0.3f)), 1.0f},
    };
    for (const FormulaCase& c : cases)
        EXPECT_NEAR(c.actual, c.expected, 1e-4f) << c.name;

    local->SetInt("stat_percent_damage", -100);
    // -100 percent would leave no damage, but a hit deals at least 1.
    EXPECT_EQ(local->ApplyPercentDamage(50.0f), 1);
    local->SetInt("stat_percent_damage", 50);
    EXPECT_EQ(local->ApplyPercentDamage(5.0f), 7) << "7.5 truncated";
}

TEST_F(PlayerRunDataTest, AddStatOfZeroIsSilentSubtractStatOfZeroIsNot) {
    std::vector<int> changes;
    auto token = GameEvents::OnStatChanged.Add(
        [&](PlayerRunData&, const std::string&, int change) { changes.push_back(change); });
    local->AddStat("stat_armor", 0);
    local->SubtractStat("stat_armor", 0);
    local->AddStat("stat_armor", 3);
    local->SubtractStat("stat_armor", 1);
    GameEvents::OnStatChanged.Remove(token);
    // The leading 0 comes from SubtractStat, which raises the event even when nothing changes.
    // Subtractions are reported as negative changes.
    EXPECT_EQ(changes, (std::vector<int>{0, 3, -1}));
    EXPECT_EQ(local->GetInt("stat_armor"), 2);
}

TEST_F(PlayerRunDataTest, TheHealthShopShowsAndSpendsTheSameUnit) {
    // With this flag set, purchases are paid from maximum health instead of materials. Showing the
    // modified 30 while deducting from the raw 20 would offer health the player cannot spend.
    local->SetInt("hp_shop", 1);
    local->SetInt("stat_max_hp", 20);
    local->SetInt("gain_stat_max_hp", 50);
    EXPECT_EQ(local->GetShopCurrency(), 20) << "the raw health that a purchase takes off, not 30";
    local->SpendShopCurrency(15);
    EXPECT_EQ(local->GetShopCurrency(), 5);
    EXPECT_EQ(local->Materials, 30);

    local->SetInt("hp_shop", 0);
    local->SpendShopCurrency(40);
    EXPECT_EQ(local->Materials, 0) << "never below 0";
}

/// The HUD's bank counter as the run data reaches it.
class ShownBank final : public PlayerHudPort {
public:
    // Holds a reference, so the vector must outlive the installed port; the test resets the port
    // before the vector goes out of scope.
    explicit ShownBank(std::vector<int>& shown) : m_shown(shown) {}
    void UpdateNoPickCoins(int count) override { m_shown.push_back(count); }

private:
    std::vector<int>& m_shown;
};

TEST_F(PlayerRunDataTest, BankedMaterialsNeverGoBelowZeroAndOnlyTheLocalBankShowsOnTheHud) {
    std::vector<int> shown;
    Port<PlayerHudPort>::Install(std::make_unique<ShownBank>(shown));
    PlayerRunData& bot = AddBot();
    local->AddBankedMaterials(5);
    bot.AddBankedMaterials(4);
    // Asks for more than the 5 in the bank, which empties it and shows 0 rather than -3. The bot's
    // 4 never appears among the shown values.
    local->TakeBankedMaterials(8);
    Port<PlayerHudPort>::Reset();
    EXPECT_EQ(local->BankedMaterials, 0);
    EXPECT_EQ(bot.BankedMaterials, 4);
    EXPECT_EQ(shown, (std::vector<int>{5, 0}));
}

}  // namespace
