/*
 * Lets the autoplay bot answer the pages between two waves and checks what the player owns and has
 * paid afterwards. A test fills the queues and the purse first, then switches the match to the
 * shop state and opens the pages, either by raising the wave-over event or through MainService.
 * From there the bot acts while frames are stepped, and StepUntil waits for the page or wave that
 * shows it is done.
 */
#include "scenes/autoplay/autoplay_player.h"

#include <gtest/gtest.h>

#include <memory>

#include "combat/cards/prop_card.h"
#include "combat/items/item_service.h"
#include "core/framework/game_events.h"
#include "core/run/game_manager.h"
#include "core/run/main_service.h"
#include "core/run/player_run_data.h"
#include "engine/core/scene_manager.h"
#include "tests/support/run_scene_fixture.h"
#include "ui/pages/ui_in_game_shop.h"
#include "ui/pages/ui_level_up.h"

namespace {

/// The run scene with the autoplay bot answering its pages.
class AutoplayPlayerTest : public test::RunSceneTest {
protected:
    AutoplayPlayerTest() {
        LoadRun();
        QuietArena();
        engine.Scenes().KeptScene().CreateObject("AutoplayPlayer").AddComponent<AutoplayPlayer>("");
    }
};

TEST_F(AutoplayPlayerTest, TheBotTakesTheBoxAndTheFirstUpgradeBuysWhatItCanAndStartsTheNextWave) {
    PlayerRunData& local = *PlayerRunData::GetLocal();
    MainService& service = *MainService::Instance();
    service.ConsumablesToProcess = {DropType::Box, DropType::Box};
    local.LevelUp();
    local.Materials = 100000;
    const size_t items = local.Items.size();
    const size_t weapons = local.Weapons.size();
    GameManager::SetMatchState(MatchState::Shoping);
    GameEvents::RaiseWaveOver();

    // CurrentWave counts from zero, so 1 means that the second wave has begun.
    ASSERT_TRUE(StepUntil(20.0f, [] { return PlayerRunData::CurrentWave == 1; })) << "the bot leaves the shop";
    EXPECT_EQ(GameManager::MatchState(), MatchState::Playing);
    EXPECT_TRUE(service.UpgradesToProcess.empty());
    EXPECT_GE(local.Items.size(), items + 2) << "both box items taken";
    EXPECT_LT(local.Materials, 100000) << "it bought what it could pay for";
    // Two box items and at least one purchase make the 3; a purchase may land in either list, so
    // both are summed.
    EXPECT_GE(local.Items.size() + local.Weapons.size(), items + weapons + 3);
    EXPECT_FALSE(UIInGameShop::Instance()->IsOpen());
}

TEST_F(AutoplayPlayerTest, TheBotRerollsOncePerLevelOnlyWithMaterialsToSpare) {
    PlayerRunData& local = *PlayerRunData::GetLocal();
    UIInGameShop& shop = *UIInGameShop::Instance();
    // Wave one's first reroll costs 2: 5 materials could pay it but leave too little over.
    for (const int materials : {5, 1000}) {
        SCOPED_TRACE(materials);
        // Two level-ups give the bot two upgrade choices, hence two chances to reroll.
        local.LevelUp();
        local.LevelUp();
        local.Materials = materials;
        GameManager::SetMatchState(MatchState::Shoping);
        MainService::Instance()->OpenLevelUpPage();
        ASSERT_TRUE(StepUntil(10.0f, [&] { return shop.IsOpen(); }));
        // Prices take the wave counted from one. In wave one the first price is NextRerollPrice(1,
        // 1) = 2, and the second is worked out from that 2. The wave is read inside the loop so
        // that the prices fit the pass.
        const int wave = PlayerRunData::CurrentWave + 1;
        const int first = ItemService::NextRerollPrice(wave, wave);
        // The price does not fall back for the second level.
        const int second = ItemService::NextRerollPrice(wave, first);
        EXPECT_EQ(local.Materials, materials == 5 ? 5 : materials - first - second);
        shop.StartOff();
    }
}

TEST_F(AutoplayPlayerTest, TheBotRecyclesABoxItemItHoldsAsOftenAsAllowed) {
    PlayerRunData& local = *PlayerRunData::GetLocal();
    MainService::Instance()->ConsumablesToProcess = {DropType::Box};
    local.Materials = 0;
    GameManager::SetMatchState(MatchState::Shoping);
    MainService::Instance()->OpenLevelUpPage();
    const UILevelUP& page = *UILevelUP::Instance();
    // Sharing ownership keeps the card usable after the page has dropped it.
    const std::shared_ptr<PropCard> item = page.BoxItem();
    ASSERT_NE(item, nullptr);
    const int limit = item->NumberLimit;
    // With a limit of one and one copy already held, taking the box item is ruled out and
    // recycling is what remains.
    item->NumberLimit = 1;
    local.Items.push_back(item);
    const size_t items = local.Items.size();

    ASSERT_TRUE(StepUntil(5.0f, [&] { return page.BoxItem() == nullptr; }));
    EXPECT_EQ(local.Items.size(), items) << "not taken a second time";
    // The purse started at 0, so the whole amount must come from recycling this one card.
    EXPECT_EQ(local.Materials, ItemService::GetRecycleValue(1, item->CardPrice(), false, true)) << "recycled";
    item->NumberLimit = limit;  // the card is the content's own
}

}  // namespace
