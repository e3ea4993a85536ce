/*
 * Tests an item tile by its lock look, its click order and the pop-up that opens while it is held.
 * The pointer tests act out frames by hand: Input::NewFrame, then the new mouse state, then Step,
 * so that the tile sees a press and its release in different frames. Placement is checked twice,
 * once through a real tile at the reference size and once by calling PopupPosition directly for
 * other screens.
 */
#include "ui/cards/ui_item_base.h"

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/render/sprite.h"
#include "tests/ui/cards/card_widget_fixture.h"
#include "ui/cards/ui_card_tip.h"

namespace {

using engine::Vector2;

class UIItemBaseTest : public test::CardWidgetTest {
protected:
    UIItemBaseTest() {
        engine::SceneObject& object = canvas->CreateChild("Tile");
        engine::ui::RectTransform::Of(object).SetSizeDelta({64, 64});
        background = &object.AddComponent<engine::ui::Image>();
        tile = &object.AddComponent<UIItemBase>();
        engine::SceneObject& iconObject = object.CreateChild("Icon");
        icon = &iconObject.AddComponent<engine::ui::Image>();
        // The icon lies over the tile, so it is taken out of hit testing to let the pointer reach
        // the tile beneath.
        icon->SetRaycastTarget(false);
        tile->Icon = *icon;
        tile->LockSprite = engine::Sprite::Create(engine::ui::Graphic::WhiteTexture());
    }

    engine::ui::Image* background;
    engine::ui::Image* icon;
    UIItemBase* tile;
};

TEST_F(UIItemBaseTest, ALockedTileShowsTheLockOnTierOneWhateverItsTier) {
    // Tier 3 is used so that the tier 1 colour expected below can come only from the lock.
    auto item = test::MakeItem(5, {}, 3);
    item->PropDefaultLock = false;
    tile->ItemInit(item, {});
    EXPECT_EQ(icon->GetSprite(), tile->LockSprite);
    EXPECT_EQ(tile->Colors().normal, GameData::Instance()->GetLevelColor(1));
    item->PropDefaultLock = true;
    // The tile is initialised again after the flag changes, so that it takes on the unlocked look.
    tile->ItemInit(item, {});
    EXPECT_EQ(tile->Colors().normal, GameData::Instance()->GetLevelColor(3));
    EXPECT_EQ(background->GetColor(), GameData::Instance()->GetLevelColor(3)) << "the tile is tinted its tier";
}

TEST_F(UIItemBaseTest, AClickRunsTheItemActionThenTheExtraOneThenOpensTheTip) {
    std::vector<std::string> order;
    tile->ItemInit(test::MakeItem(5, {}), [&order](UIItemBase& clicked) {
        order.push_back("item " + std::to_string(clicked.propertyBase->CardNumber));
    });
    tile->AddClickListener([&order] { order.push_back("extra"); });
    engine::SceneObject& page = canvas->CreateChild("Tip");
    auto& tip = page.AddComponent<UICardTip>();
    tip.Back = page.AddComponent<engine::ui::Image>();
    // Closed beforehand, so the page being shown at the end is the click's doing.
    tip.CloseTipPage();
    tile->CardTipPage = tip;
    Step();
    engine::Input::NewFrame();
    // The centre of the 1136 by 640 reference screen, where a tile that was given no position
    // lies.
    engine::Input::SetMousePosition({568, 320});
    engine::Input::SetMouseButton(0, true);
    Step();
    engine::Input::NewFrame();
    // The release gets a frame of its own and completes the click.
    engine::Input::SetMouseButton(0, false);
    Step();
    EXPECT_EQ(order, (std::vector<std::string>{"item 5", "extra"}));
    EXPECT_TRUE(tip.IsShow());
}

TEST_F(UIItemBaseTest, HoldingATileOpensItsPopupTowardTheCentreAndLeavingItClosesIt) {
    engine::ui::RectTransform::Of(tile->GetSceneObject()).SetAnchoredPosition({400, 200});  // centre (968, 520)
    UIWeaponCard& popup = MakePopup();
    // MakePopup returns a card that is already shown, so it is hidden before the tile is to open
    // it.
    popup.SetCanvasState(false);
    tile->ItemMenu = popup;
    tile->ItemInit(test::MakeItem(5, {}), {});
    Step();
    engine::Input::NewFrame();
    // The mouse's y counts down from the top while the canvas counts up from the bottom, so canvas
    // height 520 becomes 640 − 520 = 120.
    engine::Input::SetMousePosition({968, 640 - 520});
    engine::Input::SetMouseButton(0, true);
    Step();
    EXPECT_TRUE(tile->IsMenuWanted());
    EXPECT_FALSE(popup.IsShow()) << "placed first, shown a frame later";
    Step();
    EXPECT_TRUE(popup.IsShow());
    // Upper right of the reference screen: 95 left and 195 down, (125 - 30) and (165 + 30).
    const engine::Vector2 centre = engine::ui::RectTransform::Of(popup.GetSceneObject()).CanvasRect().Center();
    // From the tile's centre that gives 968 − 95 = 873 and 520 − 195 = 325.
    EXPECT_FLOAT_EQ(centre.x, 873.0f);
    EXPECT_FLOAT_EQ(centre.y, 325.0f);
    EXPECT_FALSE(popup.SynthBtn->GetSceneObject().IsActiveSelf()) << "no tip page: no merge or recycle";

    engine::Input::NewFrame();
    engine::Input::SetMouseButton(0, false);
    // The button is released and the pointer leaves in the same frame. Closing is expected after a
    // single step, unlike opening, which takes two.
    engine::Input::SetMousePosition({10, 10});
    Step();
    EXPECT_FALSE(tile->MenuHeld);
    EXPECT_FALSE(popup.IsShow());
}

// One placement to check: `tile` is the tile's centre and `expected` the pop-up's, both in pixels
// of the screen chosen by `portrait`.
struct PlacementCase {
    const char* name;
    Vector2 tile;
    bool portrait;
    Vector2 expected;
};

class PopupPlacementTest : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(PopupPlacementTest, ThePopupOpensTowardTheScreensCentre) {
    const PlacementCase& c = GetParam();
    const Vector2 screen = c.portrait ? Vector2{640, 1136} : Vector2{2272, 1280};
    // The pop-up's half size is passed at reference scale, and PopupPosition scales it to the
    // screen. The portrait screen is at scale 1, so its offsets are 95 and 195: (100, 1000) moves
    // right and down to (195, 805). In landscape (100, 100) moves by 190 and 390 to (290, 490).
    const Vector2 at = UIItemBase::PopupPosition(c.tile, screen, {125, 165}, c.portrait);
    EXPECT_FLOAT_EQ(at.x, c.expected.x);
    EXPECT_FLOAT_EQ(at.y, c.expected.y);
}

// Landscape at twice the reference: dx = 2 × (125 − 30) = 190, dy = 2 × (165 + 30) = 390.
INSTANTIATE_TEST_SUITE_P(Corners, PopupPlacementTest,
                         ::testing::Values(PlacementCase{"LowerLeft", {100, 100}, false, {290, 490}},
                                           PlacementCase{"UpperRight", {2000, 1200}, false, {1810, 810}},
                                           PlacementCase{"PortraitUpperLeft", {100, 1000}, true, {195, 805}}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
