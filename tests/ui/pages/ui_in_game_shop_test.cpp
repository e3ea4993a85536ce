/*
 * Runs the shop page without a match: the fixture builds the page and its ad dialog by hand, fills
 * the tier pools with known cards and hands the local player 1000 materials. Tests open the shop,
 * then reroll, lock, buy or watch ads through the page's own methods and check materials, offers
 * and widget texts. Part of the state outlives one opening: locked offers stay with the player,
 * and the wave index and remaining ad purchases are static members of PlayerRunData. Stats, held
 * offers and configuration that an opening depends on are therefore set before Open.
 */
#include "ui/pages/ui_in_game_shop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "combat/cards/prop_card.h"
#include "combat/cards/weapon_card.h"
#include "combat/items/shop_offer.h"
#include "combat/text/game_ui_text.h"
#include "core/framework/client_static_config.h"
#include "core/framework/game_events.h"
#include "core/framework/port.h"
#include "core/framework/services_port.h"
#include "engine/core/log.h"
#include "engine/core/templates.h"
#include "engine/render/colors.h"
#include "engine/ui/canvas_group.h"
#include "tests/ui/cards/card_widget_fixture.h"
#include "ui/hud/ui_elite_container.h"
#include "ui/pages/ad_buy_ui.h"

namespace {

using test::MakeItem;
using test::MakeWeapon;

// The template is registered under this key, and the page is given the same key to find it by.
constexpr const char* ELITES = "Test/Elites";

/// Every rewarded video is watched to the end.
class PayingServices final : public ServicesPort {
public:
    // Both callbacks run before the call returns, reward first, so whatever an ad pays is in place
    // as soon as the click that asked for it is done.
    bool ShowAD(int /*kind*/, std::function<void()> onReward, std::function<void()> onClose) override {
        ++shown;
        if (onReward) onReward();
        if (onClose) onClose();
        return true;
    }

    void SendEvent(std::string_view id, std::string_view /*label*/) override { events.emplace_back(id); }

    int shown = 0;
    std::vector<std::string> events;
};

/// A bare shop page over content of three weapons and four items in each tier, with the local player holding
/// plenty of materials.
class UIInGameShopTest : public test::CardWidgetTest {
protected:
    // Numbers encode the tier: tier 2 has weapons 200 to 202 and items 250 to 253. The first
    // weapon of a tier is a melee one and the other two shoot. The pools are filled after the
    // cards are added, since they are built from that content.
    UIInGameShopTest() {
        GameData& data = *GameData::Instance();
        for (int level = 1; level <= 4; ++level) {
            for (int i = 0; i < 3; ++i) {
                auto weapon =
                    MakeWeapon(level * 100 + i, "W", i == 0 ? AttackType::SWEEP : AttackType::SHOOT, {}, level);
                weapon->BaseWeaponPrice = 20;
                data.AllWeapon.push_back(weapon);
            }
            for (int i = 0; i < 4; ++i) {
                auto item = MakeItem(level * 100 + 50 + i, {}, level);
                item->BasePropPrice = 20;
                data.AllProp.push_back(item);
            }
        }
        ItemService::Instance()->FillTierPools(data);
        engine.Templates().Register(ELITES, [](engine::SceneObject& root) { root.AddComponent<UIEliteContainer>(); });
        auto services = std::make_unique<PayingServices>();
        // A borrowed pointer for the counters; the port owns the services from the next line on.
        ads = services.get();
        Port<ServicesPort>::Install(std::move(services));
        BuildPage();
        local->Materials = 1000;
        PlayerRunData::AdPurchasesLeft = 2;
        Step();
    }

    void BuildPage() {
        engine::SceneObject& object = canvas->CreateChild("Shop");
        shop = &object.AddComponent<UIInGameShop>();
        engine::SceneObject& content = object.CreateChild("Content");
        shop->Content = content;
        shop->UIEliteContainer = ELITES;
        // Index i ties a card widget, its lock button and its lock mark together as one slot, so
        // the three arrays have to be filled in step.
        for (size_t i = 0; i < UIInGameShop::OFFER_COUNT; ++i) {
            shop->UICardBases[i] = MakePopup();
            shop->CardLockBtns[i] = MakeButton(content, "Lock");
            shop->LockImages[i] = content.CreateChild("LockMark").AddComponent<engine::ui::CanvasGroup>();
        }
        shop->HaveCoinText = MakeText(content, "HaveCoin");
        shop->RefreshCoinText = MakeText(content, "RefreshCoin");
        shop->WeaponNumberText = MakeText(content, "WeaponNumber");
        shop->WaveText = MakeText(content, "Wave");
        shop->AsstestValue = MakeText(content, "AsstestValue");
        shop->ADButton = MakeButton(content, "ADButton");
        engine::SceneObject& dialogObject = canvas->CreateChild("Dialog");
        dialog = &dialogObject.AddComponent<ADBuyUI>();
        engine::SceneObject& dialogContent = dialogObject.CreateChild("Content");
        dialog->Content = dialogContent;
        dialog->ADLookCount = MakeText(dialogContent, "Looked");
        dialog->UseCount = MakeText(dialogContent, "Uses");
        // The dialog starts hidden, so a test that sees it shown knows that the page opened it.
        dialogContent.SetActive(false);
        shop->ADBuyUI = *dialog;
    }

    UIWeaponCard& Widget(int i) const { return *shop->UICardBases[static_cast<size_t>(i)].Get(); }
    std::shared_ptr<CardBase> Shown(int i) const { return Widget(i).Card(); }
    static std::string RerollText(int price) {
        return GameUIText::Fill(GameUIText::GetRerollText(), std::to_array({std::to_string(price)}));
    }
    bool AdButtonShown() const { return shop->ADButton->GetSceneObject().IsActiveSelf(); }

    /// Opens the shop after wave index `wave`.
    void Open(int wave = 0) {
        // The index counts from 0 while prices count waves from 1: index 0 gives offers priced for
        // wave 1 and a heading made with 2.
        PlayerRunData::CurrentWave = wave;
        shop->ShowShopPage();
    }

    /// Closes the shop; there is no match to enter the next wave in.
    void Close() {
        engine::LogCapture noMatch;
        shop->StartOff();
    }

    /// The offer `card` is in the next shop's first slot, held locked as first offered after wave number `wave`.
    void Offer(std::shared_ptr<CardBase> card, int wave) {
        // Call this before Open, which places held offers in the first slots. The wave number
        // counts from 1, so an offer made for wave 5 matches Open(4).
        local->LockedOffers.push_back(std::make_shared<ShopOffer>(std::move(card), wave));
    }

    UIInGameShop* shop = nullptr;
    ADBuyUI* dialog = nullptr;
    PayingServices* ads = nullptr;
};

TEST_F(UIInGameShopTest, TheFirstShopOffersTwoWeaponsFirstAndRerollsRiseFromTwo) {
    Open();
    ASSERT_EQ(shop->Offers.size(), 4u);
    EXPECT_NE(std::dynamic_pointer_cast<WeaponCard>(Shown(0)), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<WeaponCard>(Shown(1)), nullptr);
    EXPECT_EQ(shop->RefreshCoinText->GetText(), RerollText(2));
    EXPECT_EQ(shop->HaveCoinText->GetText(), "1000");
    EXPECT_EQ(shop->WaveText->GetText(), GameUIText::GetShopText(2));
    // The two rerolls cost 2 and 3, leaving 995 materials and a price of 4 for the next one.
    shop->RefreshPage();
    shop->RefreshPage();
    EXPECT_EQ(local->Materials, 1000 - 2 - 3);
    EXPECT_EQ(shop->RerollPrice, 4);
    EXPECT_EQ(shop->RefreshCoinText->GetText(), RerollText(4));
}

TEST_F(UIInGameShopTest, FreeRerollsComeFirstThenThePricedOnes) {
    // Two free rerolls keep the price at 0 on opening and after the first reroll. The second uses
    // up the last one, and pricing then starts at 2, so free rerolls do not push the price up.
    local->SetInt("free_rerolls", 2);
    Open();
    EXPECT_EQ(shop->RerollPrice, 0);
    shop->RefreshPage();
    EXPECT_EQ(shop->RerollPrice, 0) << "the second free reroll";
    shop->RefreshPage();
    EXPECT_EQ(local->Materials, 1000);
    EXPECT_EQ(shop->RerollPrice, 2);
}

TEST_F(UIInGameShopTest, AnUnaffordableRerollDoesNothingAndShowsRed) {
    // One material is short of the first reroll price of 2.
    local->Materials = 1;
    Open();
    const std::shared_ptr<CardBase> first = Shown(0);
    EXPECT_FALSE(shop->CanAffordReroll);
    EXPECT_EQ(shop->RefreshCoinText->GetColor(), engine::Colors::RED);
    shop->RefreshPage();
    EXPECT_EQ(local->Materials, 1);
    EXPECT_EQ(Shown(0), first);
    // AddMaterials raises the change event that the page listens to. 1 + 5 = 6 covers the price of
    // 2, so the reroll becomes affordable without reopening the shop.
    local->AddMaterials(5);
    EXPECT_TRUE(shop->CanAffordReroll) << "the materials listener refreshes it";
    EXPECT_EQ(shop->HaveCoinText->GetText(), "6");
}

TEST_F(UIInGameShopTest, LockedOffersMoveToTheFirstSlotsWithTheirMarksAndNewOnesFillTheRest) {
    Open();
    // The cards are remembered by pointer, so the checks after the reroll prove that the same
    // offers moved and not merely equal ones.
    const std::shared_ptr<CardBase> second = Shown(1);
    const std::shared_ptr<CardBase> fourth = Shown(3);
    shop->ToggleOfferLock(Widget(1), 1);
    shop->ToggleOfferLock(Widget(3), 3);
    EXPECT_TRUE(shop->IsLockShown(1));
    ASSERT_EQ(local->LockedOffers.size(), 2u);
    // The offers of slots 1 and 3 move to slots 0 and 1 in the order they were locked. Two new
    // offers bring the count back to four, and their slots must not inherit the mark that slot 3
    // had before.
    shop->RefreshPage();
    EXPECT_EQ(Shown(0), second);
    EXPECT_EQ(Shown(1), fourth);
    EXPECT_TRUE(shop->IsLockShown(0));
    EXPECT_TRUE(shop->IsLockShown(1));
    EXPECT_FALSE(shop->IsLockShown(2));
    EXPECT_FALSE(shop->IsLockShown(3));
    ASSERT_EQ(shop->Offers.size(), 4u);
    shop->ToggleOfferLock(Widget(0), 0);
    EXPECT_FALSE(shop->IsLockShown(0));
    ASSERT_EQ(local->LockedOffers.size(), 1u) << "unlocking takes the offer out";
    EXPECT_EQ(local->LockedOffers.front()->Card, fourth);
}

TEST_F(UIInGameShopTest, FourLockedOffersCannotBeRerolled) {
    Open();
    for (int i = 0; i < 4; ++i)
        shop->ToggleOfferLock(Widget(i), i);
    // Comparing the vectors compares shared pointers, so equality means that the very same offers
    // are still there. With no free slot to fill, the reroll must not be charged either.
    const std::vector<std::shared_ptr<ShopOffer>> before = shop->Offers;
    shop->RefreshPage();
    EXPECT_EQ(local->Materials, 1000);
    EXPECT_EQ(shop->Offers, before);
}

TEST_F(UIInGameShopTest, ALockedOfferKeepsThePriceOfTheWaveItWasFirstOfferedFor) {
    // Wave index 2 prices the offer for wave 3. After reopening at index 5 a new offer would be
    // priced for wave 6, but the held one stays at 3.
    Open(2);
    const std::shared_ptr<CardBase> kept = Shown(0);
    ASSERT_EQ(Widget(0).WaveValue(), 3);
    shop->ToggleOfferLock(Widget(0), 0);
    Close();
    Open(5);
    ASSERT_EQ(Shown(0), kept);
    EXPECT_EQ(Widget(0).WaveValue(), 3);
    // The last argument is true for a weapon and false for an item in these tests; slot 0 of the
    // first shop holds a weapon.
    const int price = ItemService::GetPrice(3, kept->CardPrice(), true, true);
    EXPECT_EQ(Widget(0).Price(), price);
    shop->BuyOffer(Widget(0));
    EXPECT_EQ(local->Materials, 1000 - price);
    EXPECT_TRUE(local->LockedOffers.empty()) << "bought, it is no longer held";
}

TEST_F(UIInGameShopTest, BuyingTheLastOfferMakesTheNextRerollFree) {
    // Enough for four purchases, so that none of them fails on its price.
    local->Materials = 100000;
    Open();
    for (int i = 0; i < 4; ++i) {
        shop->BuyOffer(Widget(i));
        EXPECT_FALSE(Widget(i).IsActive()) << "bought offer " << i << " is hidden";
    }
    EXPECT_TRUE(shop->Offers.empty());
    // The price was 2 on opening. Emptying the shop drops it to 0, so a player who bought
    // everything can get new offers without paying.
    EXPECT_EQ(shop->RerollPrice, 0);
    EXPECT_EQ(shop->RefreshCoinText->GetText(), RerollText(0));
}

TEST_F(UIInGameShopTest, StatChangesRepriceTheShownOffersButNotTheBoughtOnes) {
    Open();
    // Slot 3 is bought first to have a widget whose offer is gone from the page: the later reload
    // must neither reprice it nor show it again.
    shop->BuyOffer(Widget(3));
    const int bought = Widget(3).Price();
    const int before = Widget(2).Price();
    // The items_price stat is the one changed below, so the test means something only if slot 2
    // holds an item.
    ASSERT_EQ(std::dynamic_pointer_cast<WeaponCard>(Shown(2)), nullptr) << "slot 2 holds an item";
    local->SetInt("items_price", 100);
    shop->ReloadShopItemsDescriptions();
    // The expected price is worked out after the stat change, for wave 1, since the shop was
    // opened at index 0.
    EXPECT_EQ(Widget(2).Price(), ItemService::GetPrice(1, Shown(2)->CardPrice(), true, false));
    EXPECT_GT(Widget(2).Price(), before);
    EXPECT_EQ(Widget(3).Price(), bought);
    EXPECT_FALSE(Widget(3).IsActive());
}

TEST_F(UIInGameShopTest, AHiddenOfferIsNotBoughtAgain) {
    Open();
    shop->BuyOffer(Widget(2));
    const int materials = local->Materials;
    // Items and weapons are added up so that the check holds whichever kind slot 2 offered.
    const size_t held = local->Items.size() + local->Weapons.size();
    shop->BuyOffer(Widget(2));
    EXPECT_EQ(local->Materials, materials);
    EXPECT_EQ(local->Items.size() + local->Weapons.size(), held);
}

TEST_F(UIInGameShopTest, ACopyBoughtOnAFullWeaponBarIsMergedIntoTheNextTierAndPaidOnce) {
    // The player holds the only weapon that fits in one slot, and the shop offers the same card.
    // The purchase is still allowed because the two copies merge into HigherLevelCard, which
    // leaves one weapon held.
    auto higher = MakeWeapon(901, "W2", AttackType::SHOOT, {}, 2);
    auto weapon = MakeWeapon(900, "W1", AttackType::SHOOT, {}, 1);
    weapon->HigherLevelCard = higher;
    local->SetInt("weapon_slot", 1);
    local->AddWeapon(weapon, false);
    Offer(weapon, 1);
    Open();
    ASSERT_EQ(Shown(0), weapon);
    const int price = Widget(0).Price();
    ASSERT_TRUE(shop->CanBuyOffer(Widget(0)));
    shop->BuyOffer(Widget(0));
    ASSERT_EQ(local->Weapons.size(), 1u);
    EXPECT_EQ(local->Weapons.front(), higher);
    // The price is taken once, for the offered copy; the merge itself costs nothing.
    EXPECT_EQ(local->Materials, 1000 - price);
    EXPECT_EQ(shop->WeaponNumberText->GetText(), GameUIText::GetWeaponsText(1, 1));
}

TEST_F(UIInGameShopTest, WithHpShopA35MaterialOfferCostsTwoMaxHealth) {
    // With this stat set, an offer is paid in maximum health at 5 % of its material price, rounded
    // up. A base price of 20 at wave 5 comes to 35 materials, and 35 × 0.05 = 1.75 becomes 2,
    // taking health from 20 to 18 while materials stay at 1000.
    local->SetInt("hp_shop", 1);
    local->SetInt("stat_max_hp", 20);
    auto item = MakeItem(950, {}, 1);
    item->BasePropPrice = 20;
    Offer(item, 5);
    // Index 4 is wave 5, the wave the held offer was made for.
    Open(4);
    ASSERT_EQ(Shown(0), item);
    EXPECT_EQ(ItemService::GetPrice(5, 20, true, false), 35);
    EXPECT_EQ(Widget(0).Price(), 2) << "5 % of 35 is 1.75, raised";
    shop->BuyOffer(Widget(0));
    EXPECT_EQ(local->GetInt("stat_max_hp"), 18);
    EXPECT_EQ(local->Materials, 1000);
    EXPECT_EQ(local->Items.back(), item);
}

// One weapon offer against one stat of the run: attack and level describe the weapon, stat and
// value are set on the player before the shop opens, and canBuy is the expected verdict.
struct BuyRuleCase {
    const char* name;
    AttackType attack;
    int level;
    const char* stat;
    int value;
    bool canBuy;
};

class ShopBuyRuleTest : public UIInGameShopTest, public ::testing::WithParamInterface<BuyRuleCase> {};

TEST_P(ShopBuyRuleTest, TheWeaponRulesOfTheRunDecide) {
    const BuyRuleCase& c = GetParam();
    local->SetInt(c.stat, c.value);
    auto weapon = MakeWeapon(960, "W", c.attack, {}, c.level);
    // A base price above zero is needed, because the test recognises a purchase by the materials
    // it took.
    weapon->BaseWeaponPrice = 20;
    Offer(weapon, 1);
    Open();
    ASSERT_EQ(Shown(0), weapon);
    EXPECT_EQ(shop->CanBuyOffer(Widget(0)), c.canBuy);
    // The purchase is tried even when the rule forbids it, so the test also proves that BuyOffer
    // applies the same rules as CanBuyOffer and takes no materials on a refusal.
    shop->BuyOffer(Widget(0));
    EXPECT_EQ(local->Materials < 1000, c.canBuy);
}

// Plain sets a ban on melee weapons and offers one that shoots, so a rule for the other kind must
// not interfere. Unaffordable raises weapon prices until the offer costs more than the 1000
// materials held. The case names become part of the test names, so they have to be unique and made
// of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Rules, ShopBuyRuleTest,
    ::testing::Values(BuyRuleCase{"Plain", AttackType::SHOOT, 1, "no_melee_weapons", 1, true},
                      BuyRuleCase{"NoRanged", AttackType::SHOOT, 1, "no_ranged_weapons", 1, false},
                      BuyRuleCase{"NoMelee", AttackType::THRUST, 1, "no_melee_weapons", 1, false},
                      BuyRuleCase{"BelowMinTier", AttackType::SHOOT, 1, "min_weapon_tier", 2, false},
                      BuyRuleCase{"AboveMaxTier", AttackType::SHOOT, 3, "max_weapon_tier", 2, false},
                      BuyRuleCase{"NoSlot", AttackType::SHOOT, 1, "weapon_slot", 0, false},
                      BuyRuleCase{"Unaffordable", AttackType::SHOOT, 1, "weapons_price", 100000, false}),
    [](const ::testing::TestParamInfo<BuyRuleCase>& param) { return std::string(param.param.name); });

TEST_F(UIInGameShopTest, OpeningDestroysWeaponsOrUpgradesOneWhenTheStatsSaySo) {
    auto higher = MakeWeapon(971, "W2", AttackType::SHOOT, {}, 2);
    auto weapon = MakeWeapon(970, "W1", AttackType::SHOOT, {}, 1);
    weapon->HigherLevelCard = higher;
    local->AddWeapon(weapon, false);
    // The upgrade entry stays in its container, so it applies at each opening. The first turns W1
    // into W2 and leaves armour alone; on the second W2 has no higher card, so the entry's own
    // effect adds 2 armour.
    local->GetContainer<EffectList>("upgrade_random_weapon")->push_back(test::MakeEffect("stat_armor", 2));
    const int armor = local->GetInt("stat_armor");
    Open();
    ASSERT_EQ(local->Weapons.size(), 1u);
    EXPECT_EQ(local->Weapons.front(), higher);
    EXPECT_EQ(local->GetInt("stat_armor"), armor) << "a weapon took the upgrade";
    Close();
    Open(1);
    EXPECT_EQ(local->GetInt("stat_armor"), armor + 2) << "no weapon has a higher tier: the stat takes it";
    Close();
    local->SetInt("destroy_weapons", 1);
    Open(2);
    EXPECT_TRUE(local->Weapons.empty());
}

// adsNeeded is the configured count as it stands, while adsToPay is the number that really has to
// be watched, at least 1. materialsGained is the parameter times 2, because the test opens the
// shop at wave index 1, and not below 0.
struct AdPurchaseCase {
    const char* name;
    int adsNeeded;
    int assetParameter;
    int adsToPay;
    int materialsGained;
};

class ShopAdPurchaseTest : public UIInGameShopTest, public ::testing::WithParamInterface<AdPurchaseCase> {};

TEST_P(ShopAdPurchaseTest, ThePurchasePaysOnceEnoughAdsAreWatched) {
    const AdPurchaseCase& c = GetParam();
    ClientStaticConfig::Instance().ShopBuyAssetNeedADCount = c.adsNeeded;
    ClientStaticConfig::Instance().ShopAssetParameter = c.assetParameter;
    Open(1);
    shop->ShowADBuyAssets();
    ASSERT_TRUE(dialog->IsShown());
    // At index 1 the parameter is doubled: 100 shows X200.
    EXPECT_EQ(shop->AsstestValue->GetText(), "X" + std::to_string(c.assetParameter * 2));
    const int shown = std::max(1, c.adsNeeded);
    // Watches the ads before the paying one. With two needed it runs once and expects 1/2; with
    // one needed it does not run at all.
    for (int ad = 1; ad < c.adsToPay; ++ad) {
        dialog->OnClickYes();
        EXPECT_EQ(dialog->ADLookCount->GetText(), std::to_string(ad) + "/" + std::to_string(shown));
        EXPECT_EQ(local->Materials, 1000) << "not yet";
    }
    dialog->OnClickYes();
    EXPECT_EQ(local->Materials, 1000 + c.materialsGained);
    EXPECT_EQ(PlayerRunData::AdPurchasesLeft, 1);
    // The counter starts over after a payment, ready for the second of the fixture's two
    // purchases.
    EXPECT_EQ(dialog->ADLookCount->GetText(), "0/" + std::to_string(shown));
    EXPECT_TRUE(AdButtonShown()) << "one purchase is left";
    EXPECT_EQ(ads->shown, c.adsToPay);
}

INSTANTIATE_TEST_SUITE_P(Purchases, ShopAdPurchaseTest,
                         ::testing::Values(AdPurchaseCase{"TwoAds", 2, 100, 2, 200},
                                           AdPurchaseCase{"NoNeedIsOneAd", 0, 100, 1, 200},
                                           AdPurchaseCase{"NegativeNeedIsOneAd", -3, 100, 1, 200},
                                           AdPurchaseCase{"NothingToGrant", 1, 0, 1, 0},
                                           AdPurchaseCase{"NegativeGrantTakesNothing", 1, -50, 1, 0}),
                         [](const ::testing::TestParamInfo<AdPurchaseCase>& param) {
                             return std::string(param.param.name);
                         });

TEST_F(UIInGameShopTest, TheLastAdPurchaseHidesTheButtonAndTheDialog) {
    ClientStaticConfig::Instance().ShopBuyAssetNeedADCount = 1;
    PlayerRunData::AdPurchasesLeft = 1;
    Open();
    EXPECT_TRUE(AdButtonShown());
    shop->ShowADBuyAssets();
    dialog->OnClickYes();
    // The event is sent once for the completed purchase.
    EXPECT_EQ(std::count(ads->events.begin(), ads->events.end(), "RewardAD_Buy_Assets"), 1);
    EXPECT_EQ(PlayerRunData::AdPurchasesLeft, 0);
    EXPECT_FALSE(AdButtonShown());
    EXPECT_FALSE(dialog->IsShown());
    // With nothing left the request has to be refused by the page itself, since the hidden button
    // is bypassed here.
    shop->ShowADBuyAssets();
    EXPECT_FALSE(dialog->IsShown()) << "none left";
}

TEST_F(UIInGameShopTest, AShopOpenedWithNoAdPurchaseLeftHidesTheButton) {
    PlayerRunData::AdPurchasesLeft = 0;
    Open();
    EXPECT_FALSE(AdButtonShown());
    // The button was hidden by the first opening, so the next one has to switch it on again and
    // not merely leave it as it is.
    PlayerRunData::AdPurchasesLeft = 3;
    Close();
    Open(1);
    EXPECT_TRUE(AdButtonShown());
}

TEST_F(UIInGameShopTest, TheMaterialsListenerIsSubscribedOnceHoweverOftenTheShopOpens) {
    // Other listeners may exist already, so counts are compared with the starting one. If the
    // second Open subscribed again, the page would refresh twice for a change and Close would
    // leave a listener behind.
    const size_t before = GameEvents::OnMaterialsChanged.Count();
    Open();
    Open();
    EXPECT_EQ(GameEvents::OnMaterialsChanged.Count(), before + 1);
    Close();
    EXPECT_EQ(GameEvents::OnMaterialsChanged.Count(), before);
    EXPECT_FALSE(shop->IsOpen());
}

TEST_F(UIInGameShopTest, TheTierListsHoldUnlockedCardsAndLoseTheRemovedItem) {
    // The lists are indexed by the tier itself and are filled without the shop having been opened.
    const std::shared_ptr<CardBase> item = shop->GetRandomPropWhitLevel(2);
    ASSERT_NE(std::dynamic_pointer_cast<PropCard>(item), nullptr);
    EXPECT_EQ(item->Level(), 2);
    EXPECT_EQ(shop->ItemTierLists[2].size(), 4u);
    // This list holds both kinds despite its name: 3 weapons + 4 items = 7. Removing an item
    // therefore has to take it out of two lists, leaving 3 and 6.
    EXPECT_EQ(shop->WeaponTierLists[2].size(), 7u) << "the tier's weapons and items";
    shop->RemoveCardFromPropPool(*item);
    EXPECT_EQ(shop->ItemTierLists[2].size(), 3u);
    EXPECT_EQ(shop->WeaponTierLists[2].size(), 6u);
    EXPECT_EQ(std::count(shop->ItemTierLists[2].begin(), shop->ItemTierLists[2].end(), item), 0);
    // A tier without cards yields null, which callers have to expect.
    EXPECT_EQ(shop->GetRandomPropWhitLevel(7), nullptr);
}

}  // namespace
