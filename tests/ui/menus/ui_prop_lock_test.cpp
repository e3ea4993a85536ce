/*
 * Drives the card unlocking menu the way a player does: the fixture installs its own content,
 * loads the scene that holds the menu and presses buttons by name. A press of the ad button leaves
 * a reward callback in services->rewards, and a test runs it by hand, which lets it decide when
 * the ad pays. Ads counted so far are read through PrefsStore and the finished unlock from
 * PlayerPrefs, both keyed by card name, and compared with what the tiles and the ad panel show.
 * Content, price and stored progress have to be in place before the scene is loaded.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "combat/cards/prop_card.h"
#include "core/content/game_data.h"
#include "core/framework/client_static_config.h"
#include "core/framework/prefs_store.h"
#include "core/framework/services_port.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/io/player_prefs.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "tests/core/run/test_content.h"
#include "tests/ui/menus/menu_fixture.h"
#include "ui/cards/ui_weapon_card.h"
#include "ui/menus/ui_managers.h"
#include "ui/menus/ui_prop_lock.h"
#include "ui/menus/ui_prop_lock_item.h"

namespace {

using test::MakeItem;
using test::MakeWeapon;

// Clearing the flag makes the weapon lockable. Progress and unlock are stored under the name, so
// two tiers of one name share them.
std::shared_ptr<WeaponCard> Lockable(int number, std::string name, int tier = 1) {
    auto weapon = MakeWeapon(number, std::move(name), AttackType::SHOOT, {}, tier);
    weapon->WeaponDefaultLock = false;
    return weapon;
}

// Takes no name; the tests reach item 501 through the key Item_501_LOCK.
std::shared_ptr<PropCard> LockableItem(int number) {
    auto item = MakeItem(number, {});
    item->PropDefaultLock = false;
    return item;
}

/// The unlocking menu over content with a lockable weapon at two tiers, a weapon and an item unlocked from the
/// start, a second lockable weapon, the two cards never listed and one lockable item; three ads unlock a card.
class UIPropLockTest : public test::MenuTest {
protected:
    UIPropLockTest() {
        auto data = std::make_unique<GameData>();
        // Colours are indexed by tier minus one: a tier 1 card takes the grey 0.3 entry.
        data->LevelColors = {{0.3f, 0.3f, 0.3f, 1.0f}, {0.2f, 0.4f, 0.8f, 1.0f}};
        data->AllWeapon = {Lockable(101, "Sword"), MakeWeapon(201, "Fist", AttackType::SWEEP, {}),
                           Lockable(102, "Sword", 2), Lockable(301, "Axe")};
        data->AllProp = {MakeItem(401, {}), LockableItem(PropCard::MIX_BONUS_CARD), LockableItem(PropCard::LIVE_CARD),
                         LockableItem(501)};
        GameData::SetInstance(std::move(data));
        ClientStaticConfig::Instance().PropLockPrice = 3;
    }

    // The menu belongs to the loaded scene, so the reference is good only until another scene is
    // loaded.
    UIPropLock& Open() {
        LoadScene(GameUIScene::NAME);
        UIPropLock* menu = engine.Scenes().FindObjectOfType<UIPropLock>();
        EXPECT_NE(menu, nullptr);
        return *menu;
    }

    // Inactive tiles are passed over because the menu keeps spare ones in Tiles() after a shorter
    // listing; the result is what the player sees, in tile order.
    static std::vector<int> ListedNumbers(const UIPropLock& menu) {
        std::vector<int> numbers;
        for (const auto& tile : menu.Tiles()) {
            if (tile && tile->GetSceneObject().IsActiveSelf()) numbers.push_back(tile->GetCardBase()->CardNumber);
        }
        return numbers;
    }
    static bool Selected(const engine::Ref<UIPropLockItem>& tile) { return tile->ImgSelect->IsActiveSelf(); }
    // The panel is reached as the parent of the progress text, so that text has to stay a direct
    // child of it.
    static bool AdPanelShown(const UIPropLock& menu) {
        return menu.TxtLockAd->GetTransform().Parent()->GetSceneObject().IsActiveSelf();
    }
    // Ads counted towards the price; the count goes back to 0 when the card unlocks.
    static int Progress(const char* name) { return PrefsStore::Instance().GetWeaponOrPropLock(name); }
    // Rewards are numbered in the order of the presses, and at() throws for an ad that was not
    // requested.
    void Reward(size_t ad) { services->rewards.at(ad)(); }
};

TEST_F(UIPropLockTest, ListsEachLockableNameOnceAndSelectsTheFirst) {
    UIPropLock& menu = Open();
    // Weapons come before items. Card 102 is dropped because 101 already stands for the name
    // Sword.
    EXPECT_EQ(ListedNumbers(menu), (std::vector<int>{101, 301, 501}))
        << "Sword once, by its first card; no card unlocked from the start, no 100170, no 100123";
    ASSERT_EQ(menu.Tiles().size(), 3u);
    EXPECT_EQ(menu.Tiles()[2]->GetSceneObject().Name(), "PropLockItem2");
    EXPECT_EQ(menu.SelectedTile(), menu.Tiles()[0].Get());
    EXPECT_TRUE(Selected(menu.Tiles()[0]));
    EXPECT_FALSE(Selected(menu.Tiles()[1]));
    EXPECT_EQ(menu.CardInfor->Card()->CardNumber, 101);
    EXPECT_EQ(menu.TxtLockAd->GetText(), "(0/3)");
    EXPECT_TRUE(AdPanelShown(menu));
    EXPECT_EQ(menu.Tiles()[1]->Bg->GetColor(), (engine::Color{0.3f, 0.3f, 0.3f, 1.0f})) << "the tier colour";
}

TEST_F(UIPropLockTest, ListingAgainReusesTheTilesAndHidesTheSpareOnes) {
    UIPropLock& menu = Open();
    // Without items two cards remain for three tiles, so the third tile is kept but inactive.
    GameData::Instance()->AllProp.clear();
    menu.Init();
    EXPECT_EQ(ListedNumbers(menu), (std::vector<int>{101, 301}));
    EXPECT_EQ(menu.Tiles().size(), 3u);
}

TEST_F(UIPropLockTest, TheLastAdOfThePriceUnlocksTheCardAndHidesTheAdPanel) {
    // Two of three ads are stored before opening, so the single reward below reaches the price: 2
    // + 1 = 3 sets the unlock and clears the count.
    PrefsStore::Instance().SetWeaponOrPropLock("Sword", 2);
    UIPropLock& menu = Open();
    EXPECT_EQ(menu.TxtLockAd->GetText(), "(2/3)");
    Press("PropLockAd");
    ASSERT_EQ(services->kinds, std::vector<int>{ServicesPort::REWARDED_VIDEO});
    Reward(0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Sword_LOCK"), 1);
    EXPECT_EQ(Progress("Sword"), 0);
    EXPECT_FALSE(GameData::Instance()->AllWeapon[0]->IsLock());
    EXPECT_FALSE(AdPanelShown(menu));
    EXPECT_TRUE(menu.Tiles()[0]->UnLock->IsActiveSelf());
}

TEST_F(UIPropLockTest, AnAdBelowThePriceCountsOneAndShowsTheNewProgress) {
    UIPropLock& menu = Open();
    Press("PropLockAd");
    Reward(0);
    EXPECT_EQ(Progress("Sword"), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Sword_LOCK"), 0);
    EXPECT_EQ(menu.TxtLockAd->GetText(), "(1/3)");
    EXPECT_TRUE(AdPanelShown(menu));
}

TEST_F(UIPropLockTest, ARewardCountsForTheTilePressedAndLeavesAnotherSelectionShown) {
    UIPropLock& menu = Open();
    // Both ads are requested while the Sword is selected and pay only after the Axe is. Had the
    // progress been read at the press, both rewards would store 1 instead of going from 0 to 1 to
    // 2.
    Press("PropLockAd");
    Press("PropLockAd");
    menu.Tiles()[1]->OnClickItem();
    Reward(0);
    Reward(1);
    EXPECT_EQ(Progress("Sword"), 2) << "each reward read the progress when it came";
    EXPECT_EQ(Progress("Axe"), 0);
    EXPECT_EQ(menu.SelectedTile(), menu.Tiles()[1].Get());
    EXPECT_EQ(menu.CardInfor->Card()->CardNumber, 301);
    EXPECT_EQ(menu.TxtLockAd->GetText(), "(0/3)");
}

TEST_F(UIPropLockTest, AnUnlockedCardShowsItsMarkAndNoAdPanel) {
    engine::PlayerPrefs::SetInt("Item_501_LOCK", 1);
    UIPropLock& menu = Open();
    EXPECT_TRUE(menu.Tiles()[2]->UnLock->IsActiveSelf());
    EXPECT_FALSE(menu.Tiles()[0]->UnLock->IsActiveSelf());
    menu.Tiles()[2]->OnClickItem();
    EXPECT_FALSE(AdPanelShown(menu));
    EXPECT_TRUE(Selected(menu.Tiles()[2]));
    EXPECT_FALSE(Selected(menu.Tiles()[0]));
}

TEST_F(UIPropLockTest, ARewardArrivingAfterTheMenuLeftIsStillCounted) {
    Open();
    Press("PropLockAd");
    // The menu's scene is replaced before the reward runs, so the callback has to reach the stored
    // progress without the menu.
    LoadScene(MenuScene::NAME);
    Reward(0);
    EXPECT_EQ(Progress("Sword"), 1);
}

TEST_F(UIPropLockTest, ClosingGoesBackToTheSceneItWasOpenedFrom) {
    OpenMenu();
    Press("PropLock");
    // The scene change takes frames to happen, which is why the active scene is checked after
    // stepping.
    Step(2);
    ASSERT_EQ(ActiveScene(), GameUIScene::NAME);
    UIManagers* manager = UIManagers::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->GetNumMenusInStack(), 1);
    Press("PropLockClose");
    // The menu leaves the stack at once, while the scene it came from is back only after the next
    // step.
    EXPECT_EQ(manager->GetNumMenusInStack(), 0);
    Step();
    EXPECT_EQ(ActiveScene(), MenuScene::NAME);
}

}  // namespace
