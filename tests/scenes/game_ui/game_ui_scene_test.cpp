/*
 * Opens the unlock menu through the UI manager over the shipped content and checks its references,
 * its list of tiles and its look. The fixture prepares the player, loads the menu and steps two
 * frames, after which the tests work on the menu it found. Each test runs once per language, with
 * the language code as the test parameter.
 */
#include <gtest/gtest.h>

#include <string>

#include "combat/cards/prop_card.h"
#include "core/content/game_data.h"
#include "core/run/player_manager.h"
#include "engine/core/scene_object.h"
#include "engine/core/templates.h"
#include "engine/core/transform.h"
#include "engine/ui/text.h"
#include "scenes/game_ui/game_ui_scene.h"
#include "tests/ui/menus/menu_fixture.h"
#include "tests/ui/menus/scene_names.h"
#include "ui/cards/ui_weapon_card.h"
#include "ui/menus/ui_managers.h"
#include "ui/menus/ui_prop_lock.h"
#include "ui/menus/ui_prop_lock_item.h"

namespace {

/// "GameUIScene" as the main menu opens it, over the shipped content.
class GameUISceneTest : public test::MenuTest, public ::testing::WithParamInterface<const char*> {
protected:
    GameUISceneTest() : MenuTest(GetParam()) {
        // The player is set up before the menu loads, and the menu is searched for only after two
        // frames. If it did not open, `menu` stays null, which the tests assert against first.
        PlayerManager::ins->InitMyPlayer();
        UIManagers::LoadUISence(MenuType::PropLock);
        Step(2);
        menu = engine.Scenes().FindObjectOfType<UIPropLock>();
    }

    UIPropLock* menu = nullptr;
};

TEST_P(GameUISceneTest, TheManagerOpensTheUnlockMenuWithEveryReferenceSet) {
    ASSERT_NE(UIManagers::Instance(), nullptr);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(UIManagers::Instance()->GetCurrentMenu(), menu);
    EXPECT_EQ(menu->MenuID, MenuType::PropLock);
    // ItemTemplate is looked up in the template registry, so the name must be registered there for
    // the tiles to be built.
    EXPECT_TRUE(engine.Templates().Has(menu->ItemTemplate));
    EXPECT_NE(menu->PropItemParent.Get(), nullptr);
    ASSERT_NE(menu->CardInfor.Get(), nullptr);
    EXPECT_TRUE(menu->CardInfor->IsShow());
    ASSERT_NE(menu->TxtLockAd.Get(), nullptr);
    // Searching from the text's parent finds the button only if it lies below that same panel.
    EXPECT_NE(menu->TxtLockAd->GetTransform().Parent()->GetSceneObject().FindChild("PropLockAd"), nullptr)
        << "the ad button sits in the progress text's panel";
    for (const char* name : {"PropLockClose", "PropLockAd"})
        EXPECT_EQ(test::ObjectsNamed(name), 1) << name;
}

TEST_P(GameUISceneTest, TheShippedContentListsItsLockableWeaponsAsNumberedTilesAndNeitherSpecialItem) {
    ASSERT_NE(menu, nullptr);
    const size_t tiles = menu->Tiles().size();
    ASSERT_GT(tiles, 0u);
    // Object names run from PropLockItem0 without gaps, one object for each tile, so an index
    // finds both the tile and its scene object.
    for (size_t i = 0; i < tiles; ++i) {
        const std::string name = "PropLockItem" + std::to_string(i);
        EXPECT_EQ(test::ObjectsNamed(name), 1) << name;
        const int number = menu->Tiles()[i]->GetCardBase()->CardNumber;
        EXPECT_NE(number, PropCard::MIX_BONUS_CARD);
        EXPECT_NE(number, PropCard::LIVE_CARD);
    }
}

TEST_P(GameUISceneTest, Screenshot) {
    ASSERT_NE(menu, nullptr);
    // The click goes to the second tile, so at least two are needed.
    ASSERT_GT(menu->Tiles().size(), 1u);
    menu->Tiles()[1]->OnClickItem();
    // The language is part of the name, as in prop_lock_en, so the two runs do not overwrite each
    // other's picture.
    StepAndScreenshot(std::string("prop_lock_") + GetParam());
}

INSTANTIATE_TEST_SUITE_P(Languages, GameUISceneTest, ::testing::Values("en", "zh-CN"));

}  // namespace
