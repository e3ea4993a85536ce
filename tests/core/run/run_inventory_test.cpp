/*
 * Checks how a player's run data takes cards on and gives them back: weapons with their set,
 * per-name and per-copy bonuses, items, appearances, the elite schedule and the contents of a new
 * run. The fixtures install a small ItemService first, then the tests drive the local player's
 * PlayerRunData and read its stat table and lists. Schedule tests script the random draws before
 * building. The last test mixes random additions and removals and demands the table of newly set
 * up stats.
 */
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "combat/effects/alien_eyes_effect.h"
#include "combat/effects/burn_chance_effect.h"
#include "combat/effects/chance_stat_damage_effect.h"
#include "combat/effects/class_bonus_effect.h"
#include "combat/effects/convert_stat_effect.h"
#include "combat/effects/deal_damage_when_death_effect.h"
#include "combat/effects/deal_damage_when_pickup_gold_effect.h"
#include "combat/effects/exploding_effect.h"
#include "combat/effects/gain_stat_for_every_stat_effect.h"
#include "combat/effects/healing_effect.h"
#include "combat/effects/hp_cap_effect.h"
#include "combat/effects/item_exploding_effect.h"
#include "combat/effects/mix_effect.h"
#include "combat/effects/null_effect.h"
#include "combat/effects/pacifist_effect.h"
#include "combat/effects/projectile_effect.h"
#include "combat/effects/remove_speed_effect.h"
#include "combat/effects/replace_effect.h"
#include "combat/effects/starting_item_effect.h"
#include "combat/effects/stat_effect.h"
#include "combat/effects/stat_gains_modification_effect.h"
#include "combat/effects/stat_with_max_effect.h"
#include "combat/effects/tier_effect.h"
#include "combat/effects/turret_effect.h"
#include "combat/effects/weapon_bonus_effect.h"
#include "combat/items/item_service.h"
#include "core/content/game_data.h"
#include "core/content/monster_settings.h"
#include "engine/core/log.h"
#include "tests/core/run/run_fixture.h"
#include "tests/core/run/test_content.h"
#include "tests/support/scripted_random.h"

namespace {

using test::MakeCharacter;
using test::MakeEffect;
using test::MakeItem;
using test::MakeWeapon;

// The list key goes into EffectKey while Key keeps the stat, so the record waits in that list and
// pays out as weapons are counted, instead of changing the stat when the character is set. With 2
// dodge per copy, three copies give 6, not 8.
std::shared_ptr<StatEffect> ListedStat(std::string listKey, std::string key, int value) {
    auto effect = MakeEffect<StatEffect>(std::move(key), value);
    effect->EffectKey = std::move(listKey);
    return effect;
}

class RunInventoryTest : public test::RunTest {
protected:
    // AddWeapon needs the set bonuses from the ItemService, so the service has to stand before a
    // test body runs. GoogleTest builds the fixture anew for each test, so one that shrinks Elites
    // does not disturb the next.
    RunInventoryTest() {
        auto service = std::make_unique<ItemService>();
        SuitCardEffect guns;
        guns.WeaponClass = CardType::Gun;
        // Index 0 is the bonus for two guns, and each entry gives one more than its index, so the
        // stat value tells which tier was chosen: four guns would use index 2 and give 3.
        for (int tier = 0; tier < 5; ++tier)
            guns.SetBonuses.push_back(SetEffects{{MakeEffect("stat_ranged_damage", tier + 1)}});
        service->Sets.push_back(guns);
        for (const char* name : {"EliteA", "EliteB", "EliteC"}) {
            auto elite = std::make_shared<MonsterSettings>();
            elite->Name = name;
            service->Elites.push_back(elite);
        }
        ItemService::SetInstance(std::move(service));
    }

    // Two guns with different names but one class let the tests tell counting by class from
    // counting by name. The knife belongs to a class without a set.
    std::shared_ptr<WeaponCard> pistol = MakeWeapon(10, "Pistol", AttackType::SHOOT, {CardType::Gun});
    std::shared_ptr<WeaponCard> smg = MakeWeapon(11, "SMG", AttackType::SHOOT, {CardType::Gun});
    std::shared_ptr<WeaponCard> knife = MakeWeapon(20, "Knife", AttackType::THRUST, {CardType::Blade});
};

TEST_F(RunInventoryTest, SetTierFollowsTheCountOfAClassAndComesOffWithTheWeapon) {
    // Pairs of gun count and expected ranged damage. One gun is below the first tier, six reach
    // the last entry (6 - 2 = index 4, value 5), and eight stay on that entry instead of running
    // past the list.
    const std::pair<int, int> cases[] = {{1, 0}, {2, 1}, {3, 2}, {6, 5}, {8, 5}};
    for (const auto& [count, expected] : cases) {
        local->ResetForRun(false);
        for (int i = 0; i < count; ++i)
            local->AddWeapon(i % 2 == 0 ? pistol : smg, false);
        EXPECT_EQ(local->GetInt("stat_ranged_damage"), expected) << count << " guns";
        EXPECT_EQ(local->EffectList.size(), count >= 2 ? 1u : 0u) << "tiers do not stack";
    }
    local->ResetForRun(false);
    local->AddWeapon(pistol, false);
    local->AddWeapon(smg, false);
    local->RemoveWeapon(smg);
    EXPECT_EQ(local->GetInt("stat_ranged_damage"), 0);
    EXPECT_TRUE(local->EffectList.empty());
}

TEST_F(RunInventoryTest, UniqueBonusesCountNamesAdditionalBonusesCountCopies) {
    auto character = MakeCharacter(1, {ListedStat("unique_weapon_effects", "stat_armor", 1),
                                       ListedStat("additional_weapon_effects", "stat_dodge", 2)});
    local->SetCharacter(character);
    for (int i = 0; i < 3; ++i)
        local->AddWeapon(knife, false);
    // Three knives share one name, so the unique bonus pays 1 once, while the other pays 2 for
    // each copy: 3 * 2 = 6.
    EXPECT_EQ(local->GetInt("stat_armor"), 1);
    EXPECT_EQ(local->GetInt("stat_dodge"), 6);
    local->RemoveWeapon(knife);
    // Two knives remain, so the name is still present and its bonus stays; only the share of the
    // removed copy goes, 6 - 2 = 4.
    EXPECT_EQ(local->GetInt("stat_armor"), 1);
    EXPECT_EQ(local->GetInt("stat_dodge"), 4);
    EXPECT_EQ(local->UniqueWeaponBonuses.size(), 1u);
    EXPECT_EQ(local->AdditionalWeaponBonuses.size(), 2u);
}

TEST_F(RunInventoryTest, RemovingAWeaponThatIsNotHeldChangesNothing) {
    auto heavy = MakeWeapon(30, "Rock", AttackType::SWEEP, {CardType::Primitive});
    // The card carries 3 armor so that a removal without a matching copy would show up as -3.
    heavy->Effects = {MakeEffect("stat_armor", 3)};
    engine::LogCapture log;
    local->RemoveWeapon(heavy);
    EXPECT_EQ(local->GetInt("stat_armor"), 0) << "no effect taken off for a copy that was never held";
    EXPECT_TRUE(log.Contains("not held", engine::LogLevel::WARNING));
}

TEST_F(RunInventoryTest, AddItemWithoutACardListsNothingAndLogs) {
    engine::LogCapture log;
    local->AddItem(nullptr);
    EXPECT_TRUE(local->Items.empty());
    EXPECT_TRUE(log.Contains("AddItem with no card", engine::LogLevel::WARNING));
}

TEST_F(RunInventoryTest, CanHoldWeaponTypeCountsSlotsAndFamilyCaps) {
    for (int i = 0; i < 6; ++i)
        local->AddWeapon(knife, false);
    EXPECT_FALSE(local->CanHoldWeaponType(AttackType::SHOOT)) << "six of six slots";
    local->ResetForRun(false);
    // The cap is written after the reset because the reset puts the stat table back to its
    // starting values. With one gun held a second still fits (1 < 2); the second reaches the cap
    // with four of six slots free.
    local->SetInt("max_ranged_weapons", 2);
    local->AddWeapon(pistol, false);
    EXPECT_TRUE(local->CanHoldWeaponType(AttackType::SHOOT));
    local->AddWeapon(smg, false);
    EXPECT_FALSE(local->CanHoldWeaponType(AttackType::SHOOT)) << "the ranged cap with free slots";
    EXPECT_TRUE(local->CanHoldWeaponType(AttackType::SWEEP)) << "melee counts apart";
}

TEST_F(RunInventoryTest, AppearancesKeepOnePiecePerPositionByPriority) {
    auto piece = [](std::string position, int priority) {
        auto data = std::make_shared<AppearanceData>();
        data->Position = std::move(position);
        data->DisplayPriority = priority;
        return data;
    };
    auto hat = piece("Head", 1);
    auto crown = piece("Head", 1);
    auto cap = piece("Head", 0);
    // Hat takes the empty Head position, the null entry is skipped, crown (1 against 1) replaces
    // hat, and cap (0 against 1) is dropped. The check below compares pointers because hat and
    // crown have equal fields.
    local->AddAppearances({hat, nullptr, crown, cap});
    ASSERT_EQ(local->Appearances.size(), 1u);
    EXPECT_EQ(local->Appearances[0], crown) << "equal priority replaces, lower is dropped";
}

class EliteScheduleTest : public RunInventoryTest {
protected:
    // Hands the random source to the engine and returns a reference that stays valid, because
    // moving the unique_ptr does not move the object. Fill the queues before BuildEliteSchedule,
    // which takes its draws during the call.
    test::ScriptedRandom& Script() {
        auto random = std::make_unique<test::ScriptedRandom>();
        test::ScriptedRandom& script = *random;
        engine.SetRandom(std::move(random));
        return script;
    }
};

TEST_F(EliteScheduleTest, LowDifficultiesHaveNoSpecialWaves) {
    GameManager::GameDifficulty = 1;
    local->BuildEliteSchedule(10, 0.4f);
    EXPECT_TRUE(local->EliteSchedule.empty());
}

TEST_F(EliteScheduleTest, HighDifficultyWithoutHordesGetsThreeDistinctElites) {
    GameManager::GameDifficulty = 4;
    test::ScriptedRandom& script = Script();
    // The integers are read in pairs: a wave, then an index into the elites still available, so
    // index 0 three times yields elites 0, 1 and 2. The fractions of 0.9 lie above the horde
    // chance of 0, which makes each slot an elite.
    script.integers = {11, 0, 13, 0, 17, 0};
    script.fractions = {0.9f, 0.9f, 0.9f};
    local->BuildEliteSchedule(10, 0.0f);
    ASSERT_EQ(local->EliteSchedule.size(), 3u);
    const ItemService& service = *ItemService::Instance();
    std::vector<int> waves;
    std::vector<std::shared_ptr<UnitStats>> stats;
    for (const EliteWaveEntry& entry : local->EliteSchedule) {
        EXPECT_EQ(entry.Kind, EliteWaveKind::ELITE);
        waves.push_back(entry.Wave);
        stats.push_back(entry.EliteStats);
    }
    EXPECT_EQ(waves, (std::vector<int>{11, 13, 17}));
    EXPECT_EQ(stats, (std::vector<std::shared_ptr<UnitStats>>{service.Elites[0]->Settings, service.Elites[1]->Settings,
                                                              service.Elites[2]->Settings}))
        << "each draw removes its elite from the working list";
}

TEST_F(EliteScheduleTest, AHordeIsDrawnAtOrBelowTheChanceAndTheThirdSlotIsAlwaysAnElite) {
    GameManager::GameDifficulty = 5;
    test::ScriptedRandom& script = Script();
    // Horde slots take only a wave number, so these are waves 10 and 14, then wave 16 with elite
    // index 0. A fraction of 0.4 equals the chance and still gives a horde; 0.0 would too, but the
    // third slot does not go by it.
    script.integers = {10, 14, 16, 0};
    script.fractions = {0.4f, 0.4f, 0.0f};
    local->BuildEliteSchedule(10, 0.4f);
    ASSERT_EQ(local->EliteSchedule.size(), 3u);
    EXPECT_EQ(local->EliteSchedule[0].Kind, EliteWaveKind::HORDE);
    EXPECT_EQ(local->EliteSchedule[1].Kind, EliteWaveKind::HORDE);
    EXPECT_EQ(local->EliteSchedule[2].Kind, EliteWaveKind::ELITE);
    PlayerRunData::CurrentWave = 14;
    EXPECT_TRUE(local->IsEliteWave(EliteWaveKind::HORDE));
    EXPECT_FALSE(local->IsEliteWave(EliteWaveKind::ELITE));
    EXPECT_TRUE(local->IsEliteWave(EliteWaveKind::NONE));
}

TEST_F(EliteScheduleTest, AnExhaustedEliteListStopsTheSchedule) {
    GameManager::GameDifficulty = 4;
    // The first slot takes the sole elite; the second finds the working list empty, logs a warning
    // and ends the schedule, leaving one entry instead of three.
    ItemService::Instance()->Elites.resize(1);
    test::ScriptedRandom& script = Script();
    script.fractions = {0.9f, 0.9f, 0.9f};
    engine::LogCapture log;
    local->BuildEliteSchedule(10, 0.0f);
    EXPECT_EQ(local->EliteSchedule.size(), 1u);
    EXPECT_TRUE(log.Contains("no elite left", engine::LogLevel::WARNING));
}

TEST_F(RunInventoryTest, ANewMixRunListsTheBonusCardThenBothCharacters) {
    auto data = std::make_unique<GameData>();
    auto bonus = MakeItem(PropCard::MIX_BONUS_CARD, {});
    data->AllProp.push_back(bonus);
    GameData::SetInstance(std::move(data));
    PlayerRunData::IsMixRun = true;
    auto first = MakeCharacter(1, {});
    auto second = MakeCharacter(2, {});
    local->Character = first;
    local->MixCharacter = second;
    // With true the reset keeps the chosen characters and lists them; with false, further down, it
    // clears Character and Items and leaves 30 materials.
    local->ResetForRun(true);
    ASSERT_EQ(local->Items.size(), 3u);
    EXPECT_EQ(local->Items[0], bonus);
    EXPECT_EQ(local->Items[1], first);
    EXPECT_EQ(local->Items[2], second);

    local->ResetForRun(false);
    EXPECT_TRUE(local->Items.empty());
    EXPECT_EQ(local->Character, nullptr);
    EXPECT_EQ(local->Materials, 30);
}

TEST_F(RunInventoryTest, StartingItemsAreAddedOncePerListing) {
    auto sword = MakeWeapon(40, "Sword", AttackType::SWEEP, {CardType::Blade});
    // The value is the number of copies: one record with value 2 gives two swords. More than two
    // would mean that the starting items were handed out twice.
    auto starting = MakeEffect<StartingItemEffect>("starting_item", 2);
    starting->Item = sword;
    local->Character = MakeCharacter(3, {starting});
    local->ResetForRun(true);
    EXPECT_EQ(local->Weapons.size(), 2u);
}

/// Cards over every effect kind, with values that are exact in binary so float containers add back exactly.
class RoundTripTest : public RunInventoryTest {
protected:
    RoundTripTest() {
        auto ranged = std::make_shared<RangedWeaponStats>();
        auto explosion = MakeEffect<ItemExplodingEffect>("explode_on_hit", 0);
        explosion->WeaponStats = std::make_shared<WeaponStats>();
        auto projectile = MakeEffect<ProjectileEffect>("projectiles_on_death", 1);
        projectile->WeaponStats = ranged;
        auto eyes = MakeEffect<AlienEyesEffect>("alien_eyes", 1);
        auto burn = MakeEffect<BurnChanceEffect>("burn_chance", 0);
        burn->BurningData = BurningData(0.25f, 2.0f, 3, 1, BurningType::ELEMENTAL);
        auto gains = MakeEffect<StatGainsModificationEffect>("stat_luck", 20);
        gains->StatsModified = {"stat_luck", "stat_dodge"};
        auto convert = MakeEffect<ConvertStatEffect>("stat_harvesting", 2);
        convert->EffectKey = "convert_stats_end_of_wave";
        auto onHeal = MakeEffect<ChanceStatDamageEffect>("stat_max_hp", 10);
        onHeal->CustomKey = "dmg_when_heal";
        auto classBonus = MakeEffect<ClassBonusEffect>("", 2);
        classBonus->CardType = CardType::Gun;
        auto link = MakeEffect<GainStatForEveryStatEffect>("stat_armor", 1);
        link->StatScaled = "materials";
        link->NumberStatScaled = 10;
        auto capped = MakeEffect<StatWithMaxEffect>("stat_max_hp", 1);
        capped->CustomKey = "consumable_stats_while_max";
        capped->MaxValue = 5;
        auto turret = MakeEffect<TurretEffect>("", 0);
        auto starting = MakeEffect<StartingItemEffect>("starting_item", 1);
        starting->Item = MakeItem(900, {});
        auto slow = MakeEffect<RemoveSpeedEffect>("", 10);
        auto keyed = MakeEffect("", 0);
        keyed->CustomKey = "stats_next_wave";
        keyed->Storage = EffectStorage::KEY_VALUE;

        // Each card mixes several kinds, so a single RemoveCard has to undo all of them. The same
        // card objects are applied again and again, also twice at the same time, so removal must
        // take off one copy and leave the other.
        items = {
            MakeItem(101, {MakeEffect("stat_armor", 3), MakeEffect<WeaponBonusEffect>("stat_range", 25), keyed}),
            MakeItem(102, {explosion, projectile, eyes, burn, slow}),
            MakeItem(103, {gains, convert, onHeal, classBonus, link, capped}),
            MakeItem(104,
                     {turret, starting, MakeEffect<DealDamageWhenDeathEffect>("", 25),
                      MakeEffect<DealDamageWhenPickupGoldEffect>("", 50), MakeEffect<PacifistEffect>("pacifist", 1),
                      MakeEffect<HealingEffect>("", 0), MakeEffect<NullEffect>("", 0), MakeEffect<MixEffect>("", 1)}),
        };
        auto cap = MakeEffect<HpCapEffect>("hp_cap", 40);
        characters = {MakeCharacter(1, {ListedStat("unique_weapon_effects", "stat_armor", 1),
                                        ListedStat("additional_weapon_effects", "stat_speed", 3)}),
                      MakeCharacter(2, {cap, MakeEffect("stat_max_hp", -2)})};
        difficulty = std::make_shared<DifficultyCard>();
        difficulty->Effects = {MakeEffect<ReplaceEffect>("enemy_health", 50), MakeEffect<TierEffect>("enemy_damage", 3),
                               MakeEffect("number_of_enemies", 25)};
        pistol->Effects = {MakeEffect<ExplodingEffect>("", 0), MakeEffect("stat_crit_chance", 5)};
        knife->Effects = {MakeEffect("stat_melee_damage", 2)};
        weapons = {pistol, smg, knife};
    }

    std::vector<std::shared_ptr<PropCard>> items;
    std::vector<std::shared_ptr<CharacterCard>> characters;
    std::vector<std::shared_ptr<WeaponCard>> weapons;
    std::shared_ptr<DifficultyCard> difficulty;
};

TEST_F(RoundTripTest, AnySequenceThatEndsEmptyLeavesTheFreshTable) {
    engine::LogCapture quiet;  // the blades have no set here: two of them are reported on every recompute
    PlayerRunData fresh{std::weak_ptr<PlayerEntry>()};
    fresh.InitStats();
    // A fixed seed, and remainders instead of a standard distribution, give the same sequence on
    // every platform, so a failing run can be repeated.
    std::mt19937 random(7);
    for (int run = 0; run < 40; ++run) {
        local->ResetForRun(false);
        std::vector<std::shared_ptr<CardBase>> heldCards;
        std::vector<std::shared_ptr<WeaponCard>> heldWeapons;
        bool difficultyOn = false;
        for (int step = 0; step < 30; ++step) {
            // Of six outcomes two add a weapon, one an item, one a character, one toggles the
            // difficulty, and one removes a weapon and a card. Additions outnumber removals, so
            // copies pile up and a run usually ends with something still held.
            switch (random() % 6) {
                case 0:
                case 1:
                    heldWeapons.push_back(weapons[random() % weapons.size()]);
                    local->AddWeapon(heldWeapons.back(), false);
                    break;
                case 2:
                    heldCards.push_back(items[random() % items.size()]);
                    local->ApplyCard(heldCards.back());
                    break;
                case 3:
                    heldCards.push_back(characters[random() % characters.size()]);
                    local->ApplyCard(heldCards.back());
                    break;
                case 4:
                    // A replacement keeps one earlier value, so the difficulty is held once at most.
                    if (!difficultyOn) local->SetDifficultyCard(difficulty);
                    if (difficultyOn) local->RemoveCard(difficulty);
                    // The flag flips only after both checks; flipped between them, the card just
                    // set would be removed in the same step.
                    difficultyOn = !difficultyOn;
                    break;
                default:
                    if (!heldWeapons.empty()) {
                        size_t index = random() % heldWeapons.size();
                        local->RemoveWeapon(heldWeapons[index]);
                        // Erasing by position drops one copy; the same card can be in the list
                        // several times, and erasing by value would forget all of them.
                        heldWeapons.erase(heldWeapons.begin() + static_cast<std::ptrdiff_t>(index));
                    }
                    if (!heldCards.empty()) {
                        size_t index = random() % heldCards.size();
                        local->RemoveCard(heldCards[index]);
                        heldCards.erase(heldCards.begin() + static_cast<std::ptrdiff_t>(index));
                    }
                    break;
            }
        }
        // Whatever is left comes off now, weapons before cards, so that nothing is held when the
        // tables are compared.
        for (const auto& weapon : heldWeapons)
            local->RemoveWeapon(weapon);
        for (const auto& card : heldCards)
            local->RemoveCard(card);
        if (difficultyOn) local->RemoveCard(difficulty);
        // A key left behind at zero fails as well, since the table sizes must match, so removal
        // has to erase the keys that a card brought in.
        ASSERT_TRUE(test::TablesEqual(local->Effects, fresh.Effects)) << "run " << run;
        EXPECT_TRUE(local->EffectList.empty());
    }
}

}  // namespace
