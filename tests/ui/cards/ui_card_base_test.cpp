/*
 * Exercises selling, pricing and selecting through a pop-up card that stands in for the shared
 * card view. Each test gives the card to the pop-up with InitCardInfor before acting on it, then
 * reads the local player's materials or the widget's text and colour. Expected amounts are asked
 * of ItemService rather than written as numbers, so the tests pin down how the pop-up uses the
 * service and not its rates.
 */
#include "ui/cards/ui_card_base.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/run/player_run_data.h"
#include "engine/render/colors.h"
#include "tests/ui/cards/card_widget_fixture.h"

namespace {

class UICardBaseTest : public test::CardWidgetTest {
protected:
    UICardBaseTest() {
        popup = &MakePopup();
        weapon = test::MakeWeapon(7, "W7", AttackType::SHOOT, {CardType::Gun});
        weapon->BaseWeaponPrice = 20;
        item = test::MakeItem(40, {});
        item->BasePropPrice = 30;
    }

    // The payout expected for a sale, worked out for the wave after the current one from the
    // card's own price.
    int Recycled(const CardBase& card, bool isWeapon) const {
        return ItemService::GetRecycleValue(PlayerRunData::CurrentWave + 1, card.CardPrice(), isWeapon, true);
    }

    UIWeaponCard* popup;
    std::shared_ptr<WeaponCard> weapon;
    std::shared_ptr<PropCard> item;
};

TEST_F(UICardBaseTest, SellingAHeldWeaponPaysOnceAndClosesThePopup) {
    local->AddWeapon(weapon, false);
    popup->InitCardInfor(weapon, {});
    ASSERT_TRUE(popup->IsShow());
    // Read after the weapon is added, so the difference comes from the sale alone.
    const int before = local->Materials;
    popup->Sell();
    EXPECT_TRUE(local->Weapons.empty());
    EXPECT_EQ(local->Materials, before + Recycled(*weapon, true));
    // If the recycle value were 0, the check above would hold even when nothing was paid.
    EXPECT_GT(Recycled(*weapon, true), 0);
    EXPECT_FALSE(popup->IsShow());
    EXPECT_FALSE(popup->IsActive());

    popup->Sell();
    EXPECT_EQ(local->Materials, before + Recycled(*weapon, true)) << "a weapon no longer held is not sold again";
}

TEST_F(UICardBaseTest, ABoxItemIsSoldOncePerCardShown) {
    // The item is never added to the player, so no held copy can limit the sale. The pop-up itself
    // has to remember that it has sold, and InitCardInfor has to clear that again.
    popup->InitCardInfor(item, {});
    const int before = local->Materials;
    popup->Sell();
    popup->Sell();
    EXPECT_EQ(local->Materials, before + Recycled(*item, false));
    popup->InitCardInfor(item, {});
    popup->Sell();
    EXPECT_EQ(local->Materials, before + 2 * Recycled(*item, false)) << "the next box shows the card afresh";
}

TEST_F(UICardBaseTest, WithHpShopThePriceIsAShareOfMaximumHealthRoundedUp) {
    local->SetInt("hp_shop", 1);
    popup->InitCardInfor(item, {});
    const int wave = 1;
    const int full = ItemService::GetPrice(wave, item->CardPrice(), true, false);
    popup->SetPrice(item->CardPrice(), wave);
    // The share is 5 percent rounded up: a full price of 30 would give 1.5 and so cost 2.
    EXPECT_EQ(popup->Price(), static_cast<int>(std::ceil(static_cast<float>(full) * 0.05f)));
    EXPECT_EQ(popup->WaveValue(), wave);

    // One point of maximum health below the price turns the text red. Health equal to the price is
    // enough, so the next step expects white.
    local->SetInt("stat_max_hp", popup->Price() - 1);
    popup->UpdateCardPriceText();
    EXPECT_EQ(popup->CardTipContent->GetColor(), engine::Colors::RED);
    EXPECT_EQ(popup->CardTipContent->GetText(), std::to_string(popup->Price()));
    local->SetInt("stat_max_hp", popup->Price());
    popup->UpdateCardPriceText();
    EXPECT_EQ(popup->CardTipContent->GetColor(), engine::Colors::WHITE);
}

TEST_F(UICardBaseTest, TheSelectButtonRunsTheCallbackAndALockedCardCannotBeSelected) {
    int chosen = 0;
    popup->SelectBtn = MakeButton(popup->GetSceneObject(), "Select");
    Step();
    // The callback adds the card's number, so 40 means it ran exactly once; a second run would
    // make it 80.
    popup->InitCardInfor(item, [&chosen](UICardBase& view) { chosen += view.Card()->CardNumber; });
    popup->SelectBtn->Press();
    EXPECT_EQ(chosen, 40);
    EXPECT_EQ(popup->SelectBtn->Colors().normal, GameData::Instance()->GetLevelColor(item->Level()));

    item->PropDefaultLock = false;  // locked until unlocked in the preferences
    popup->InitCardInfor(item, {});
    popup->SelectBtn->Press();
    EXPECT_EQ(chosen, 40);
}

}  // namespace
