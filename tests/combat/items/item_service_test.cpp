/*
 * Tests the service that decides which cards the shop, item boxes and level-ups offer, and what
 * they cost. Content is built in code, Fill sorts it into the service's tier pools, and the tests
 * then draw cards under chosen player stats, owned items and scripted fractions. The price,
 * recycling and reroll tests need no content, since they call static functions that read the
 * player's stats. Tier indexes in the pools and in RollTier start at 0, while the levels given to
 * cards start at 1.
 */
#include "combat/items/item_service.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

#include "combat/cards/level_up_card.h"
#include "combat/cards/prop_card.h"
#include "combat/cards/weapon_card.h"
#include "core/content/game_data.h"
#include "engine/core/log.h"
#include "tests/core/run/run_fixture.h"
#include "tests/core/run/test_content.h"
#include "tests/support/scripted_random.h"

namespace {

using test::MakeItem;
using test::MakeUpgrade;
using test::MakeWeapon;

class ItemServiceTest : public test::RunTest {
protected:
    ItemServiceTest() {
        auto random = std::make_unique<test::ScriptedRandom>();
        // The raw pointer has to be taken before the move, which leaves the unique_ptr empty. The
        // engine owns the object from then on.
        script = random.get();
        script->fallback = 0.5f;
        engine.SetRandom(std::move(random));
    }

    /// Content in code, with the pools filled from it.
    void Fill(std::vector<std::shared_ptr<WeaponCard>> weapons, std::vector<std::shared_ptr<PropCard>> items,
              std::vector<std::shared_ptr<LevelUpCard>> upgrades = {}) {
        data.AllWeapon = std::move(weapons);
        data.AllProp = std::move(items);
        data.AllLevelUpCards = std::move(upgrades);
        // The pools are built from the lists as they stand at this call, so the three assignments
        // have to come first.
        service.FillTierPools(data);
    }

    test::ScriptedRandom* script = nullptr;
    GameData data;
    ItemService service;
    // Stays open for the whole test. A test that asserts on messages opens its own capture on top
    // of it.
    engine::LogCapture quiet;
};

// One scripted tier roll: r is the fraction drawn, and tier is the expected index from 0 to 3.
struct RollCase {
    int wave;
    int luck;
    float r;
    int tier;
};

TEST_F(ItemServiceTest, RollTierThresholdsByWaveAndLuck) {
    // Most rows come in pairs on either side of a threshold. At wave 10 without luck, tier 3 ends
    // near 0.007, tier 2 near 0.14 and tier 1 near 0.54. Luck shifts these limits: the border
    // between tiers 1 and 0 lies near 0.6 at luck 100 and near 0.27 at luck -100.
    const RollCase cases[] = {
        {1, 0, 0.0f, 3},     {1, 0, 0.01f, 0},     {10, 0, 0.0068f, 3},  {10, 0, 0.0071f, 2},  {10, 0, 0.139f, 2},
        {10, 0, 0.141f, 1},  {10, 0, 0.539f, 1},   {10, 0, 0.541f, 0},   {10, 100, 0.249f, 2}, {10, 100, 0.59f, 1},
        {10, 100, 0.61f, 0}, {10, -100, 0.26f, 1}, {10, -100, 0.28f, 0}, {3, 0, 0.119f, 1},    {3, 0, 0.121f, 0},
    };
    for (const RollCase& c : cases) {
        local->SetInt("stat_luck", c.luck);
        script->fractions = {c.r};
        EXPECT_EQ(service.RollTier(c.wave), c.tier) << "wave " << c.wave << " luck " << c.luck << " r " << c.r;
    }
}

TEST_F(ItemServiceTest, PricesRecyclingAndRerolls) {
    // Wave 5 and base price 20 give 20 + 5 + 20 × 5 × 0.1 = 35.
    EXPECT_EQ(ItemService::GetPrice(5, 20, false, false), 35);
    EXPECT_EQ(ItemService::GetPrice(5, 20, true, false), 35) << "no modifier stats";
    EXPECT_EQ(ItemService::GetPrice(0, 0, true, true), 1) << "never 0";
    local->SetInt("weapons_price", 50);
    local->SetInt("items_price", 10);
    // weapons_price raises the base from 20 to 30 before the wave is added, and items_price then
    // scales the sum of 50 by 1.1.
    EXPECT_EQ(ItemService::GetPrice(5, 20, true, true), 55) << "1.1 × (30 + 5 + 30 × 5 × 0.1)";
    // Without the last flag the weapon modifier is left out, so 1.1 × 35 = 38.5 comes out as 38.
    EXPECT_EQ(ItemService::GetPrice(5, 20, true, false), 38);
    // Both modifiers go back to 0 so that the recycling values below rest on the plain prices, 35
    // for a base of 20.
    local->SetInt("weapons_price", 0);
    local->SetInt("items_price", 0);
    EXPECT_EQ(ItemService::GetRecycleValue(5, 20, false, true), 3);
    local->SetInt("recycling_gains", -20);
    // The price is 200 + 5 + 100 = 305, and 0.05 of it is 15.25, which is cut to 15.
    EXPECT_EQ(ItemService::GetRecycleValue(5, 200, false, true), 15) << "share 0.05 of 305";

    // Each chain starts from the wave number and feeds every price into the next call. The steps
    // are 1, 2 and 5 for waves 1, 5 and 10, which matches half the wave rounded down with a
    // minimum of 1.
    const std::pair<int, std::vector<int>> rerolls[] = {{1, {2, 3, 4}}, {5, {7, 9, 11}}, {10, {15, 20, 25}}};
    for (const auto& [wave, expected] : rerolls) {
        std::vector<int> prices;
        int price = wave;
        for (int i = 0; i < 3; ++i)
            prices.push_back(price = ItemService::NextRerollPrice(wave, price));
        EXPECT_EQ(prices, expected) << "wave " << wave;
    }
}

TEST_F(ItemServiceTest, PoolsHoldUnlockedCardsByTier) {
    auto locked = MakeItem(2, {}, 2);
    // False is the value that marks the item as locked here.
    locked->PropDefaultLock = false;
    Fill({MakeWeapon(10, "Gun", AttackType::SHOOT, {CardType::Gun}, 3)}, {MakeItem(1, {}, 1), locked},
         {MakeUpgrade(50, 4)});
    EXPECT_EQ(service.GetTierPool(0, ItemPoolKey::ITEMS).size(), 1u);
    EXPECT_TRUE(service.GetTierPool(1, ItemPoolKey::ITEMS).empty()) << "a locked item stays out";
    // A card of level 3 is found at index 2, one below its level.
    EXPECT_EQ(service.GetTierPool(2, ItemPoolKey::WEAPONS).size(), 1u);
    EXPECT_EQ(service.GetTierPool(3, ItemPoolKey::UPGRADES).size(), 1u);
    // The only card at this tier is the weapon, so ALL_ITEMS takes in weapons as well as items.
    EXPECT_EQ(service.GetTierPool(2, ItemPoolKey::ALL_ITEMS).size(), 1u);
    // An index past the last tier gives an empty pool.
    EXPECT_TRUE(service.GetTierPool(7, ItemPoolKey::ITEMS).empty());
}

TEST_F(ItemServiceTest, AnEmptyPoolGivesNoCardAndTheShopSlotStaysEmpty) {
    Fill({}, {MakeItem(1, {}, 1)});
    engine::LogCapture log;
    EXPECT_EQ(service.PickShopCard(1, ItemPoolKey::WEAPONS, {}, nullptr, DropType::None), nullptr);
    EXPECT_TRUE(log.Contains("nothing drawn", engine::LogLevel::WARNING));
    EXPECT_EQ(service.PickItemCard(1, DropType::LegendaryBox), nullptr) << "no legendary item to give";
    ItemService::Offers offers = service.GenerateShopOffers(1, 4, {}, nullptr);
    // Slots that find no card are left out of the result, so its size can be smaller than the four
    // asked for.
    EXPECT_EQ(offers.size(), 2u) << "the two guaranteed weapon slots find nothing";
}

TEST_F(ItemServiceTest, WeaponTiersStayInRangeWhateverTheLimitsSay) {
    auto low = MakeWeapon(10, "Gun", AttackType::SHOOT, {CardType::Gun}, 1);
    auto high = MakeWeapon(11, "Gun_4", AttackType::SHOOT, {CardType::Gun}, 4);
    Fill({low, high}, {});
    // A minimum of 9 is above every tier, so it has to be clamped to the highest, where the level
    // 4 weapon is.
    local->SetInt("min_weapon_tier", 9);
    EXPECT_EQ(service.PickShopCard(1, ItemPoolKey::WEAPONS, {}, nullptr, DropType::None), high);
    local->SetInt("min_weapon_tier", 0);
    local->SetInt("max_weapon_tier", 0);
    // The 0.0 serves as the tier roll and would reach the top tier, so only the maximum can bring
    // the result down to the low weapon.
    script->fractions = {0.5f, 0.0f};
    EXPECT_EQ(service.PickShopCard(1, ItemPoolKey::WEAPONS, {}, nullptr, DropType::None), low)
        << "a roll of tier 4 clamped down to the lowest tier";
}

TEST_F(ItemServiceTest, TheFirstShopsGuaranteeWeaponsCountingLockedOnes) {
    auto gun = MakeWeapon(10, "Gun", AttackType::SHOOT, {CardType::Gun}, 1);
    auto ring = MakeItem(1, {}, 1);
    Fill({gun}, {ring});
    // Reduces the offers to one flag per slot, true for a weapon, so that whole shops can be
    // compared at once.
    auto kinds = [](const ItemService::Offers& offers) {
        std::vector<bool> weapon;
        for (const auto& offer : offers)
            weapon.push_back(std::dynamic_pointer_cast<WeaponCard>(offer->Card) != nullptr);
        return weapon;
    };
    PlayerRunData::CurrentWave = 0;
    EXPECT_EQ(kinds(service.GenerateShopOffers(1, 4, {}, nullptr)), (std::vector<bool>{true, true, false, false}));
    // Two locked guns already meet the guarantee of two, so the slots fall back to the ordinary
    // chance and the four new offers are all items.
    ItemService::Offers locked{std::make_shared<ShopOffer>(gun, 1), std::make_shared<ShopOffer>(gun, 1)};
    EXPECT_EQ(kinds(service.GenerateShopOffers(1, 4, {}, &locked)), (std::vector<bool>{false, false, false, false}));

    PlayerRunData::CurrentWave = 3;
    // The fractions fall into groups of three per slot, led by the weapon roll. The first slot is
    // a weapon despite its 0.9 because of the guarantee, the second because 0.1 is under 0.35, and
    // the two led by 0.9 become items.
    script->fractions = {0.9f, 0.5f, 0.5f, 0.1f, 0.5f, 0.5f, 0.9f, 0.5f, 0.5f, 0.9f};
    EXPECT_EQ(kinds(service.GenerateShopOffers(4, 4, {}, nullptr)), (std::vector<bool>{true, true, false, false}))
        << "one guaranteed, then the 0.35 chance";
    // With no weapon slots even the guaranteed weapon is dropped.
    local->SetInt("weapon_slot", 0);
    EXPECT_EQ(kinds(service.GenerateShopOffers(4, 2, {}, nullptr)), (std::vector<bool>{false, false}));
}

TEST_F(ItemServiceTest, ExcludedOffersAndOwnedUniquesStayOutUnlessNothingElseIsLeft) {
    auto unique = MakeItem(1, {}, 1);
    unique->CardTypes = {CardType::Unique};
    auto plain = MakeItem(2, {}, 1);
    Fill({}, {unique, plain});
    local->Items.push_back(unique);
    // Several draws are made because a single one could miss the owned unique by chance.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(service.PickShopCard(1, ItemPoolKey::ITEMS, {}, nullptr, DropType::None), plain);
    // Now the unique card is out because it is owned and the plain one because it is already
    // offered, so the normal candidates are empty.
    ItemService::Offers offered{std::make_shared<ShopOffer>(plain, 1)};
    EXPECT_EQ(service.PickShopCard(1, ItemPoolKey::ITEMS, offered, nullptr, DropType::None), plain)
        << "the excluded offer comes back through the backup list";
    local->Items.push_back(plain);
    plain->CardTypes = {CardType::Unique};
    // Both cards are now owned uniques. The pick still has to return one of them, and which one is
    // left open.
    auto card = service.PickShopCard(1, ItemPoolKey::ITEMS, {}, nullptr, DropType::None);
    EXPECT_TRUE(card == unique || card == plain) << "the tier's full list as a last resort";
}

TEST_F(ItemServiceTest, LimitedItemsStopAtTheirNumberLimit) {
    auto limited = MakeItem(1, {}, 1);
    limited->CardTypes = {CardType::Astrict};
    limited->NumberLimit = 2;
    auto plain = MakeItem(2, {}, 1);
    Fill({}, {limited, plain});
    local->Items = {limited};
    std::set<std::shared_ptr<CardBase>> seen;
    // The set collects the different cards drawn. Both have to turn up, since the player owns one
    // copy and the limit is 2.
    for (int i = 0; i < 20; ++i)
        seen.insert(service.PickShopCard(1, ItemPoolKey::ITEMS, {}, nullptr, DropType::None));
    EXPECT_EQ(seen.size(), 2u) << "one copy of two allowed";
    // The second copy reaches the limit, so from here on only the plain item may come.
    local->Items = {limited, limited};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(service.PickShopCard(1, ItemPoolKey::ITEMS, {}, nullptr, DropType::None), plain);
}

TEST_F(ItemServiceTest, LevelUpChoicesDoNotRepeatWhileTheTierHasEnough) {
    std::vector<std::shared_ptr<LevelUpCard>> upgrades;
    for (int i = 0; i < 5; ++i)
        upgrades.push_back(MakeUpgrade(60 + i, 1));
    Fill({}, {}, upgrades);
    // Five cards less this one previous choice leave exactly the four that are needed. The empty
    // entries stand for slots without an earlier choice.
    std::array<std::shared_ptr<LevelUpCard>, 4> previous{upgrades[0], nullptr, nullptr, nullptr};
    auto choices = service.PickLevelUpChoices(1, previous);
    std::set<std::shared_ptr<LevelUpCard>> distinct(choices.begin(), choices.end());
    EXPECT_EQ(distinct.size(), 4u);
    EXPECT_EQ(distinct.count(upgrades[0]), 0u) << "nor one of the previous choices";

    // Two cards cannot fill four slots without repeats, so the rule checked here is that no slot
    // stays empty.
    Fill({}, {}, {upgrades[0], upgrades[1]});
    auto few = service.PickLevelUpChoices(1, {});
    EXPECT_TRUE(std::ranges::all_of(few, [](const auto& card) { return card != nullptr; }))
        << "duplicates once the re-draws run out";
}

TEST_F(ItemServiceTest, MilestoneLevelsDrawFromFixedTiers) {
    // There is one upgrade per tier, so the level of the card drawn tells which tier was used.
    Fill({}, {}, {MakeUpgrade(1, 1), MakeUpgrade(2, 2), MakeUpgrade(3, 3), MakeUpgrade(4, 4)});
    const std::pair<int, int> cases[] = {{5, 2}, {10, 3}, {20, 3}, {25, 4}, {30, 4}};
    for (const auto& [level, tier] : cases)
        EXPECT_EQ(service.PickUpgradeCard(level)->LevelUpCardLevel, tier) << "level " << level;
}

}  // namespace
