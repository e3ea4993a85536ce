/*
 * Sends the autoplay bot through one whole shop visit, once rich and once without materials, and
 * compares the number of held cards before and after. Shop() does the common part: it loads the
 * run, notes the starting count, ends the wave and steps until the bot has started the next one.
 * Services and shop settings that a test wants to change must be in place before that call.
 */
#include "scenes/autoplay/autoplay_shopper.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "core/framework/client_static_config.h"
#include "core/framework/game_events.h"
#include "core/framework/port.h"
#include "core/framework/services_port.h"
#include "core/run/game_manager.h"
#include "core/run/player_run_data.h"
#include "scenes/autoplay/autoplay_player.h"
#include "tests/support/run_scene_fixture.h"
#include "ui/pages/ad_buy_ui.h"
#include "ui/pages/ui_in_game_shop.h"

namespace {

/// Every rewarded video is watched to the end.
class PayingServices final : public ServicesPort {
public:
    // Both callbacks run before this returns, reward first and close second, so a caller has its
    // reward by the time the call ends.
    bool ShowAD(int kind, std::function<void()> onReward, std::function<void()> onClose) override {
        if (kind == ServicesPort::REWARDED_VIDEO) ++rewarded;
        if (onReward) onReward();
        if (onClose) onClose();
        return true;
    }

    int rewarded = 0;
};

/// The run scene after its first wave, with the autoplay bot in the shop.
class AutoplayShopperTest : public test::RunSceneTest {
protected:
    void Shop(int materials) {
        LoadRun();
        QuietArena();
        engine.Scenes().KeptScene().CreateObject("AutoplayPlayer").AddComponent<AutoplayPlayer>("");
        PlayerRunData& local = *PlayerRunData::GetLocal();
        local.Materials = materials;
        // Counted before the wave ends, so whatever the bot gains in the shop shows as a
        // difference from it.
        held = local.Items.size() + local.Weapons.size();
        GameManager::SetMatchState(MatchState::Shoping);
        GameEvents::RaiseWaveOver();
        ASSERT_TRUE(StepUntil(60.0f, [] { return PlayerRunData::CurrentWave == 1; })) << "the bot leaves the shop";
    }

    static size_t Held() { return PlayerRunData::GetLocal()->Items.size() + PlayerRunData::GetLocal()->Weapons.size(); }

    size_t held = 0;
};

TEST_F(AutoplayShopperTest, ARichBotBuysEverythingRerollsOnceAndBuysOneAdPurchase) {
    auto owned = std::make_unique<PayingServices>();
    // Ownership moves to the port below; this reference is how the test still reads the count.
    PayingServices& ads = *owned;
    Port<ServicesPort>::Install(std::move(owned));
    // With one ad to a purchase, a count of one rewarded video at the end means exactly one such
    // purchase.
    ClientStaticConfig::Instance().ShopBuyAssetNeedADCount = 1;
    ClientStaticConfig::Instance().ShopBuyAssetCount = 3;
    Shop(100000);
    EXPECT_EQ(Held(), held + 8) << "four offers, the free reroll of a cleared shop, four more, and no second reroll";
    EXPECT_EQ(ads.rewarded, 1) << "one purchase a shop, of one ad";
    EXPECT_FALSE(UIInGameShop::Instance()->IsOpen());
}

TEST_F(AutoplayShopperTest, APoorBotGivesUpAnAdThatPaysNothingAndStartsTheNextWave) {
    Shop(0);
    EXPECT_EQ(Held(), held);
    // Zero also shows that the bot sold nothing on its way through.
    EXPECT_EQ(PlayerRunData::GetLocal()->Materials, 0) << "no reroll without materials to spare";
    EXPECT_FALSE(UIInGameShop::Instance()->ADBuyUI->IsShown());
    EXPECT_EQ(GameManager::MatchState(), MatchState::Playing);
}

}  // namespace
