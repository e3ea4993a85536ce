/*
 * Checks how a bot grows: the head start from InitAIData, the live growth from AddAIDataEffects,
 * the bonus Init adds at later waves, and the weapon step, tested both directly and through Init.
 * The stat tables are checked by taking a snapshot of the primary stats, running one call and
 * comparing the differences as a map, so an unexpected change to a primary stat fails too. Play
 * mode and wave decide the amounts and are global, so they are set before the call and reset in
 * TearDown. Weapon lists are compared by card number and in order.
 */
#include "core/players/ai_player_growth.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "combat/weapons/weapon_base.h"
#include "combat/weapons/weapon_stats.h"
#include "core/framework/app_state.h"
#include "tests/core/players/ai_player_fixture.h"
#include "tests/core/run/test_content.h"
#include "tests/support/scripted_random.h"

namespace {

using Table = std::map<std::string, int>;

/// The stats the bot's growth touches, by key.
Table Snapshot(const PlayerRunData& data) {
    // Reads the plain table values, and just for the keys in PRIMARY_STATS; a change to another
    // key does not show up in the comparison.
    Table table;
    for (std::string_view key : PlayerRunData::PRIMARY_STATS)
        table[std::string(key)] = data.GetInt(key);
    return table;
}

/// What changed from `before` to `after`, zero changes left out.
Table Changes(const Table& before, const Table& after) {
    Table changes;
    for (const auto& [key, value] : after) {
        // Both maps come from Snapshot and hold the same keys, so `at` finds each one. Armour
        // going from 0 to 20 gives {stat_armor, 20}, an unchanged stat gives no entry, and an
        // empty map means no growth.
        if (value != before.at(key)) changes[key] = value - before.at(key);
    }
    return changes;
}

class AIPlayerGrowthTest : public test::AIPlayerTest {
protected:
    void SetUp() override { PlayerRunData::CurrentWave = 0; }
    void TearDown() override {
        // The mode belongs to a singleton that outlives the test, so a leftover mode would change
        // the growth in the next one.
        AppState::Instance().Mode = PlayMode::Single;
        PlayerRunData::CurrentWave = 0;
    }

    /// A weapon card of `level` whose next tier is `higher`.
    static std::shared_ptr<WeaponCard> Weapon(int number, int level, const std::shared_ptr<WeaponCard>& higher = {}) {
        auto card = test::MakeWeapon(number, "Weapon_" + std::to_string(number), AttackType::SHOOT, {}, level);
        // A card left without a next tier is one that cannot rise.
        card->HigherLevelCard = higher;
        return card;
    }

    // Keeps the list order, so a test sees where a new card lands as well as which cards are held.
    static std::vector<int> Numbers(const PlayerRunData& data) {
        std::vector<int> numbers;
        for (const auto& card : data.Weapons)
            numbers.push_back(card->CardNumber);
        return numbers;
    }
};

TEST_F(AIPlayerGrowthTest, ANewBotGetsItsHeadStartAndInLiveTheGrowthOfEveryWavePlayed) {
    // In cooperation the wave index makes no difference here. In live the armour of 56 is the head
    // start of 20 plus 36, while dodge has no head start and shows the 36 alone.
    struct Case {
        PlayMode mode;
        int wave;
        Table changes;
    };
    // Live at wave index 3: six times k = 1, 2 and 3, so 6 × 6 = 36 per point and 108 health.
    const std::vector<Case> cases{
        {PlayMode::Cooperation, 0, {{"stat_armor", 20}, {"stat_dodge", 30}}},
        {PlayMode::Cooperation, 3, {{"stat_armor", 20}, {"stat_dodge", 30}}},
        {PlayMode::Live, 0, {{"stat_armor", 20}, {"stat_percent_damage", -80}}},
        {PlayMode::Live,
         3,
         {{"stat_max_hp", 108},
          {"stat_armor", 56},
          {"stat_dodge", 36},
          {"stat_hp_regeneration", 36},
          {"stat_lifesteal", 36},
          {"stat_percent_damage", -80}}},
    };
    // Ends up on the last case, live at wave index 3. That one gains health, so comparing its
    // maximum with the table after the loop really tests the refresh.
    AIPlayerController* late = nullptr;
    for (const Case& c : cases) {
        AppState::Instance().Mode = c.mode;
        PlayerRunData::CurrentWave = c.wave;
        // Each case takes a fresh bot, since growth is added to the run data and would pile up
        // from case to case.
        AIPlayerController& bot = MakeBot();
        // Taken after MakeBot, so the stats a bot starts with do not count as growth.
        const Table before = Snapshot(*bot.RunData());
        bot.InitAIData();
        EXPECT_EQ(Changes(before, Snapshot(*bot.RunData())), c.changes)
            << "mode " << static_cast<int>(c.mode) << ", wave index " << c.wave;
        late = &bot;
    }
    EXPECT_EQ(late->MaxStats.health, late->RunData()->GetInt("stat_max_hp")) << "the stats follow the growth";
}

TEST_F(AIPlayerGrowthTest, TheLiveTimersGrowthOfTheCurrentWaveReachesTheStatsAndTheLiveWeapons) {
    AIPlayerController& bot = PlaceBot();
    WeaponBase& weapon = *bot.CurrentWeapons().front().Get();
    const float lifeSteal = weapon.CurrentStats()->lifeSteal;
    const int health = bot.MaxStats.health;
    // Set after PlaceBot, whose Init ran at the first wave and so added no bonus that would mix
    // with this growth.
    PlayerRunData::CurrentWave = 2;
    // The -1 asks for the current wave. No Init follows, so this one call has to refresh both the
    // bot's stats and the weapon it already holds.
    bot.AddAIDataEffects(-1);
    EXPECT_EQ(bot.MaxStats.health, health + 9) << "wave index 2: three times 3";
    EXPECT_NEAR(weapon.CurrentStats()->lifeSteal, lifeSteal + 0.03f, 1e-4f) << "3 life steal, in hundredths";
}

TEST_F(AIPlayerGrowthTest, EveryWaveStartButTheFirstAddsTheWaveBonusOnceOrInLiveByTheWaveNumber) {
    struct Case {
        PlayMode mode;
        int wave;
        // Factor on the expected bonus: 0 at the first wave, 1 at a later cooperation wave, and
        // the wave number in live, so index 2 gives 3.
        int times;
    };
    const std::vector<Case> cases{
        {PlayMode::Cooperation, 0, 0}, {PlayMode::Cooperation, 4, 1}, {PlayMode::Live, 0, 0}, {PlayMode::Live, 2, 3}};
    for (const Case& c : cases) {
        AppState::Instance().Mode = c.mode;
        PlayerRunData::CurrentWave = c.wave;
        AIPlayerController& bot = MakeBot();
        // No weapon and no slot for one: the wave's weapon step changes nothing.
        bot.RunData()->SetInt("weapon_slot", 0);
        const Table before = Snapshot(*bot.RunData());
        // InitAIData is not called, so the head start stays out of the difference and the wave
        // bonus is what remains.
        bot.Init();
        Table expected;
        const int a = c.times;
        // With a factor of 0 the expected map stays empty. With 3 it asks for 9 health, 15 percent
        // damage, 15 attack speed and 6 melee damage.
        if (a > 0) {
            expected = {{"stat_max_hp", 3 * a},      {"stat_percent_damage", 5 * a}, {"stat_attack_speed", 5 * a},
                        {"stat_hp_regeneration", a}, {"stat_lifesteal", a},          {"stat_melee_damage", 2 * a},
                        {"stat_ranged_damage", a},   {"stat_elemental_damage", a},   {"stat_engineering", a}};
        }
        EXPECT_EQ(Changes(before, Snapshot(*bot.RunData())), expected)
            << "mode " << static_cast<int>(c.mode) << ", wave index " << c.wave;
        EXPECT_TRUE(bot.RunData()->Weapons.empty());
    }
}

TEST_F(AIPlayerGrowthTest, AFreeSlotTakesACharacterWeaponAndAFullOneUpgradesTheLowestThatCanRise) {
    // Built from the highest tier down, since each card needs the next one to exist already: 1
    // rises to 2 and 2 to 3, 11 rises to 12, while 3, 12 and 4 have no next tier.
    const auto gold = Weapon(3, 3);
    const auto silver = Weapon(2, 2, gold);
    const auto bronze = Weapon(1, 1, silver);
    const auto otherSilver = Weapon(12, 2);
    const auto otherBronze = Weapon(11, 1, otherSilver);
    const auto topTier = Weapon(4, 4);
    struct Case {
        const char* name;
        std::vector<std::shared_ptr<WeaponCard>> held;
        int slots;
        bool changed;
        std::vector<int> after;
    };
    // An upgrade takes the lower card out and appends the higher one: in {4, 11, 1} the first card
    // of level 1 is 11, so the list becomes {4, 1, 12}. In {2, 1} both could rise, and the lower
    // level goes first.
    const std::vector<Case> cases{
        {"free slot", {topTier}, 2, true, {4, 1}},
        {"full: the lowest rises", {silver, bronze}, 2, true, {2, 2}},
        {"full: the first of two lowest rises", {topTier, otherBronze, bronze}, 3, true, {4, 1, 12}},
        {"full and nothing can rise", {topTier, gold}, 2, false, {4, 3}},
    };
    for (const Case& c : cases) {
        AIPlayerController& bot = MakeBot();
        PlayerRunData& data = *bot.RunData();
        auto character = test::MakeCharacter(900, {});
        // One weapon to choose from makes the result of the free-slot draw certain.
        character->FirstWeapons = {bronze};
        data.Character = character;
        for (const auto& card : c.held)
            data.AddWeapon(card, false);
        // One card in two slots leaves room for a new one; two cards in two slots force an
        // upgrade.
        data.SetInt("weapon_slot", c.slots);
        EXPECT_EQ(AIPlayerGrowth::AddWeaponStep(data), c.changed) << c.name;
        EXPECT_EQ(Numbers(data), c.after) << c.name;
    }
}

TEST_F(AIPlayerGrowthTest, TheWeaponAFreeSlotTakesIsTheEnginesDrawAmongTheCharactersWeapons) {
    auto scripted = std::make_unique<test::ScriptedRandom>();
    // The draws are indices into the character's two weapons: 1 takes card 22, then 0 takes card
    // 21. A step that simply took the first weapon would fail on the first round. They are filled
    // in before the engine takes ownership of the object.
    scripted->integers = {1, 0};
    engine.SetRandom(std::move(scripted));
    auto character = test::MakeCharacter(903, {});
    character->FirstWeapons = {Weapon(21, 1), Weapon(22, 1)};
    for (int expected : {22, 21}) {
        PlayerRunData& data = *MakeBot().RunData();
        data.Character = character;
        ASSERT_TRUE(AIPlayerGrowth::AddWeaponStep(data));
        EXPECT_EQ(Numbers(data), (std::vector<int>{expected}));
    }
}

TEST_F(AIPlayerGrowthTest, ABotWithAFreeSlotAndNoCharacterWeaponKeepsWhatItHas) {
    AIPlayerController& bot = MakeBot();
    PlayerRunData& data = *bot.RunData();
    // This character is given no weapons, so the free slot has nothing to draw from and the step
    // reports no change by returning false.
    data.Character = test::MakeCharacter(901, {});
    data.AddWeapon(Weapon(4, 4), false);
    data.SetInt("weapon_slot", 6);
    EXPECT_FALSE(AIPlayerGrowth::AddWeaponStep(data));
    EXPECT_EQ(Numbers(data), (std::vector<int>{4}));
}

TEST_F(AIPlayerGrowthTest, ALaterCooperationWaveGivesTheBotItsNewWeaponInTheArena) {
    AppState::Instance().Mode = PlayMode::Cooperation;
    AIPlayerController& bot = MakeBot();
    const auto starting = LocalPlayer().RunData()->Weapons.front();
    auto character = test::MakeCharacter(902, {});
    character->FirstWeapons = {starting};
    bot.RunData()->Character = character;
    // The bot already holds the character's one weapon, so the later draw adds the same card a
    // second time; a duplicate takes a slot of its own.
    bot.RunData()->AddWeapon(starting, true);
    bot.InitAIData();
    bot.Init();
    ASSERT_EQ(bot.CurrentWeapons().size(), 1u) << "the first wave adds nothing";
    PlayerRunData::CurrentWave = 1;
    // No frame runs after this call, so Init itself has to add the card and also make a live
    // weapon of it.
    bot.Init();
    EXPECT_EQ(bot.RunData()->Weapons.size(), 2u);
    EXPECT_EQ(bot.CurrentWeapons().size(), 2u) << "the new card is a live weapon from this wave on";
}

}  // namespace
