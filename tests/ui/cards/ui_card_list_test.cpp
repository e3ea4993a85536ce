/*
 * Checks that the card list keeps its tiles in step with the local player's items and weapons. The
 * tests change the player's cards and then look at the tiles, without calling the list themselves.
 * Item tiles are looked up by card number, so copies share one. Weapon tiles stay in a vector,
 * where a hidden one waits to be reused.
 */
#include "ui/cards/ui_card_list.h"

#include <gtest/gtest.h>

#include "core/framework/game_events.h"
#include "engine/core/engine.h"
#include "engine/core/templates.h"
#include "tests/ui/cards/card_widget_fixture.h"
#include "ui/cards/ui_item_base.h"

namespace {

constexpr const char* TILE = "Test/CardListTile";

/// A list whose tiles are bare items with a count text.
class UICardListTest : public test::CardWidgetTest {
protected:
    UICardListTest() {
        // The list builds its tiles by template name, so the name is registered before the list is
        // given it. The callback fills in the root object it is handed.
        engine.Templates().Register(TILE, [](engine::SceneObject& root) {
            root.AddComponent<engine::ui::Image>();
            auto& tile = root.AddComponent<UIItemBase>();
            tile.CountText = MakeText(root, "Count");
        });
        list = &canvas->CreateChild("List").AddComponent<UICardList>();
        list->ItemTemplate = TILE;
        list->PropItemParent = canvas->CreateChild("Items");
        list->WeaponItemParent = canvas->CreateChild("Weapons");
    }

    // Hidden tiles stay in the vector, so its size says nothing about how many are visible. An
    // empty slot counts as not shown.
    size_t ShownWeaponTiles() const {
        size_t shown = 0;
        for (const auto& tile : list->WeaponTiles)
            shown += tile && tile->GetSceneObject().IsActiveSelf() ? 1 : 0;
        return shown;
    }

    UICardList* list;
};

TEST_F(UICardListTest, CopiesOfAnItemShareOneTileWithACount) {
    auto item = test::MakeItem(11, {});
    local->AddItem(item);
    // One copy is added before the first frame and two after it, so the final count covers both
    // cards held from the start and later changes.
    Step();
    local->AddItem(item);
    local->AddItem(item);
    ASSERT_EQ(list->PropTiles.size(), 1u);
    EXPECT_EQ(list->PropTiles.at(11)->CountText->GetText(), "X3");
    EXPECT_EQ(list->PropItemParent->ChildCount(), 1u);
}

TEST_F(UICardListTest, ASoldWeaponHidesItsTileAndTheNextWeaponReusesIt) {
    auto pistol = test::MakeWeapon(1, "Pistol", AttackType::SHOOT, {});
    auto knife = test::MakeWeapon(2, "Knife", AttackType::THRUST, {});
    local->AddWeapon(pistol, false);
    Step();
    local->AddWeapon(knife, false);
    ASSERT_EQ(list->WeaponTiles.size(), 2u);

    // The pistol has slot 0 and the knife slot 1. Removing the pistol hides slot 0 and leaves the
    // knife where it is.
    local->RemoveWeapon(pistol);
    EXPECT_EQ(ShownWeaponTiles(), 1u);
    EXPECT_FALSE(list->WeaponTiles[0]->GetSceneObject().IsActiveSelf()) << "the pistol's tile";

    auto rifle = test::MakeWeapon(3, "Rifle", AttackType::SHOOT, {});
    local->AddWeapon(rifle, false);
    EXPECT_EQ(list->WeaponTiles.size(), 2u) << "no new tile";
    // The rifle takes the freed slot 0 rather than a third one.
    EXPECT_EQ(list->WeaponTiles[0]->propertyBase, rifle);
    EXPECT_EQ(ShownWeaponTiles(), 2u);
}

TEST_F(UICardListTest, ADestroyedListStopsFollowingCardChanges) {
    // A frame runs before the destruction, so the list has had its chance to subscribe, and
    // another after it, so the destruction has taken effect before the next card is added.
    Step();
    engine::Destroy(list->GetSceneObject());
    Step();
    // Adding a card must work with the list gone; a handler left behind would reach into a
    // destroyed object.
    local->AddItem(test::MakeItem(12, {}));
    EXPECT_EQ(GameEvents::OnCardChanged.Count(), 0u);
}

}  // namespace
