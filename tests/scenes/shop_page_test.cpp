/*
 * The in-game shop is opened in a loaded run and operated through its buttons, with the effects
 * read from the local player's run data, the cards and the match state. The fixture fixes the
 * budget at 500 materials and replaces the ad service with one that pays out immediately, so each
 * balance can be worked out exactly. One test follows a whole visit from buying to the next wave,
 * another checks the layout for overlaps, and the picture tests save the page and its ad dialog in
 * each language.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "combat/items/shop_offer.h"
#include "core/content/elite_wave_entry.h"
#include "core/framework/client_static_config.h"
#include "core/framework/port.h"
#include "core/framework/services_port.h"
#include "core/run/game_manager.h"
#include "core/run/match_state.h"
#include "core/run/player_run_data.h"
#include "engine/core/scene_manager.h"
#include "engine/core/scene_object.h"
#include "engine/io/localizer.h"
#include "engine/ui/rect_transform.h"
#include "tests/support/run_scene_fixture.h"
#include "ui/cards/ui_weapon_card.h"
#include "ui/hud/ui_player_attributes.h"
#include "ui/pages/ad_buy_ui.h"
#include "ui/pages/ui_in_game_shop.h"

namespace {

/// Every rewarded video is watched to the end.
class PayingServices final : public ServicesPort {
public:
    // Both callbacks run before the call returns, the reward ahead of the close, so a test sees
    // the result right after the button press. Either callback may be empty.
    bool ShowAD(int /*kind*/, std::function<void()> onReward, std::function<void()> onClose) override {
        if (onReward) onReward();
        if (onClose) onClose();
        return true;
    }
};

/// The run scene's shop, opened after the first wave with materials to spend.
class ShopPageTest : public test::RunSceneTest {
protected:
    // The service is installed before the run loads. Materials and ad limits are set before the
    // page is shown, so it opens with them; needing one ad per purchase means that a single watch
    // pays out.
    explicit ShopPageTest(std::string_view language = "en") {
        engine::Localizer::SetLanguage(language);
        Port<ServicesPort>::Install(std::make_unique<PayingServices>());
        LoadRun();
        QuietArena();
        shop = UIInGameShop::Instance();
        PlayerRunData::GetLocal()->Materials = 500;
        PlayerRunData::AdPurchasesLeft = 2;
        ClientStaticConfig::Instance().ShopBuyAssetNeedADCount = 1;
        GameManager::SetMatchState(MatchState::Shoping);
        // The level-up page shows the stats panel before it opens the shop.
        shop->AtrributePage->ShowPage(true);
        shop->ShowShopPage();
        Step();
    }

    static engine::SceneObject& Named(std::string_view name) {
        engine::SceneObject* object = engine::SceneManager::Get().Find(name);
        EXPECT_NE(object, nullptr) << name;
        return *object;
    }

    static engine::Rect RectOf(std::string_view name) {
        return engine::ui::RectTransform::Of(Named(name)).CanvasRect();
    }

    UIInGameShop* shop = nullptr;
};

TEST_F(ShopPageTest, TheButtonsBuyLockRerollBuyMaterialsAndStartTheNextWave) {
    PlayerRunData& local = *PlayerRunData::GetLocal();
    ASSERT_TRUE(shop->IsOpen());
    // Read before the purchase, because the offer is no longer active afterwards.
    const int price = shop->UICardBases[0]->Price();
    Press("ShopBuy0");
    EXPECT_EQ(local.Materials, 500 - price);
    EXPECT_FALSE(shop->UICardBases[0]->IsActive());

    // Holding the card itself lets the later checks compare identity, so an equal but newly made
    // card would not pass.
    const std::shared_ptr<CardBase> locked = shop->UICardBases[2]->Card();
    Press("ShopLock2");
    EXPECT_TRUE(shop->IsLockShown(2));
    const int materials = local.Materials;
    Press("ShopReroll");
    // The reroll costs 2 at this point, whatever the first purchase cost.
    EXPECT_EQ(local.Materials, materials - 2);
    // The locked card moves from place 2 to place 0, and its lock mark moves with it.
    EXPECT_EQ(shop->UICardBases[0]->Card(), locked) << "the locked offer leads the new ones";
    EXPECT_TRUE(shop->IsLockShown(0));

    Press("ShopAdBuy");
    ASSERT_TRUE(shop->ADBuyUI->IsShown());
    Press("ShopAdPurchaseWatch");
    // The balance is now 500, less the price, less 2, plus ShopAssetParameter. The dialog stays
    // open after the reward and has to be closed by its own button.
    EXPECT_EQ(local.Materials, materials - 2 + ClientStaticConfig::Instance().ShopAssetParameter);
    Press("ShopAdPurchaseGiveUp");
    EXPECT_FALSE(shop->ADBuyUI->IsShown());

    Press("ShopStartOff");
    EXPECT_FALSE(shop->IsOpen());
    EXPECT_FALSE(shop->Content->IsActiveInHierarchy());
    EXPECT_EQ(PlayerRunData::CurrentWave, 1);
    EXPECT_EQ(GameManager::MatchState(), MatchState::Playing);
    // Fatal, since front() on an empty list is undefined.
    ASSERT_EQ(local.LockedOffers.size(), 1u) << "the lock outlives the shop";
    EXPECT_EQ(local.LockedOffers.front()->Card, locked);
}

TEST_F(ShopPageTest, TheStatsPanelSitsTopRightAndNothingOnThePageOverlapsOrLeavesTheScreen) {
    const engine::Rect panel = engine::ui::RectTransform::Of(shop->AtrributePage->GetSceneObject()).CanvasRect();
    // The right edge is expected at 1131 and the top edge at 555, each within half a unit. Y grows
    // upwards, so max.y is the top.
    EXPECT_NEAR(panel.max.x, 1136.0f - 5.0f, 0.5f);
    EXPECT_NEAR(panel.max.y, 640.0f - 85.0f, 0.5f);
    std::vector<std::pair<std::string, engine::Rect>> boxes{{"stats panel", panel}};
    for (const char* name :
         {"WaveText", "HaveCoin", "Offer0", "Offer1", "Offer2", "Offer3", "ShopLock0", "ShopLock1", "ShopLock2",
          "ShopLock3", "ShopReroll", "WeaponNumber", "ShopAdBuy", "ShopStartOff", "UIEliteContainer"}) {
        boxes.emplace_back(name, RectOf(name));
    }
    // Sixteen boxes are compared. The inner loop starts at i + 1, so each of the 120 pairs is
    // tested once and no box is tested against itself.
    for (size_t i = 0; i < boxes.size(); ++i) {
        const engine::Rect& box = boxes[i].second;
        EXPECT_TRUE(box.min.x >= 0.0f && box.min.y >= 0.0f && box.max.x <= 1136.0f && box.max.y <= 640.0f)
            << boxes[i].first << " leaves the screen";
        for (size_t j = i + 1; j < boxes.size(); ++j)
            EXPECT_FALSE(box.Overlaps(boxes[j].second)) << boxes[i].first << " overlaps " << boxes[j].first;
    }
}

class ShopPictureTest : public ShopPageTest, public ::testing::WithParamInterface<const char*> {
protected:
    ShopPictureTest() : ShopPageTest(GetParam()) {}
};

TEST_P(ShopPictureTest, TheShopIsPictured) {
    // The coming special waves show when the shop opens.
    PlayerRunData::GetLocal()->EliteSchedule = {{1, EliteWaveKind::ELITE, nullptr}, {4, EliteWaveKind::HORDE, nullptr}};
    // The fixture has already opened the page with the earlier schedule, so it is shown again to
    // take up the new one.
    shop->ShowShopPage();
    Step();
    Press("ShopLock1");
    StepAndScreenshot(std::string("shop_") + GetParam());
    EXPECT_TRUE(shop->IsOpen());
    // The dialog is opened after the first screenshot, so that it does not cover the shop there.
    Press("ShopAdBuy");
    StepAndScreenshot(std::string("shop_ad_purchase_") + GetParam());
    EXPECT_TRUE(shop->ADBuyUI->IsShown());
}

INSTANTIATE_TEST_SUITE_P(Languages, ShopPictureTest, ::testing::Values("en", "zh-CN"),
                         [](const ::testing::TestParamInfo<const char*>& param) {
                             return std::string(param.param) == "en" ? std::string("English") : std::string("Chinese");
                         });

}  // namespace
