/*
 * Drives pickups through the run service and checks what each one pays. A test drops a pickup,
 * says through AttractedBy who touched it, calls Pickup and reads the local player's run data and
 * the service's pool and queues. AttractedBy decides where a material goes: the player's transform
 * pays the player, a bot's pays nobody here, and none at all pays the bank. Consumables are
 * covered for healing, capped stat gains and explosions, and the last test checks that pickups
 * move outside play too.
 */
#include <gtest/gtest.h>

#include <memory>

#include "combat/effects/item_exploding_effect.h"
#include "combat/effects/stat_effect.h"
#include "combat/effects/stat_with_max_effect.h"
#include "combat/projectiles/player_explosion.h"
#include "combat/weapons/weapon_stats.h"
#include "core/framework/app_state.h"
#include "core/run/main_service.h"
#include "core/run/pickup_base.h"
#include "core/run/player_run_data.h"
#include "engine/core/scene_manager.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "tests/core/run/main_service_fixture.h"

namespace {

class MainServicePickupTest : public test::MainServiceTest {
protected:
    // A chance of 1 takes the dice out, so one consumable must give exactly one explosion while
    // the wave runs.
    void TakeConsumableExplosion() {
        auto explosion = std::make_shared<ItemExplodingEffect>();
        explosion->Key = "explode_on_consumable";
        explosion->Chance = 1.0f;
        explosion->WeaponStats = std::make_shared<WeaponStats>();
        explosion->ApplyEffect(*local);
    }

    // Counts what the scene holds now, so tests compare it with a count taken beforehand.
    static size_t Explosions() { return engine::SceneManager::Get().FindObjectsOfType<PlayerExplosion>().size(); }
};

// A plain material pays 1. The one banked material raises this drop to 2, and the doubling makes
// it 4, for materials and experience alike.
TEST_F(MainServicePickupTest, ABankBoostedMaterialOfValueTwoDoubledGivesFourMaterialsAndFourExperience) {
    local->SetBankedMaterials(1);
    PickupBase& pickup = DropMaterial();
    ASSERT_EQ(pickup.Value, 2);
    local->SetInt("chance_double_gold", 60);
    const int materials = local->Materials;
    // Without a collector set, Pickup would send the value to the bank instead of the player.
    pickup.AttractedBy = player->GetTransform();
    pickup.Pickup();
    EXPECT_EQ(local->Materials - materials, 4);
    EXPECT_FLOAT_EQ(local->Xp, 4.0f);
    EXPECT_EQ(pickup.Boosted, 4);
    EXPECT_EQ(service->MaterialsCollected(), 4);
    EXPECT_TRUE(Materials().empty());
    EXPECT_EQ(service->MaterialPool.size(), 1u);
}

TEST_F(MainServicePickupTest, MaterialsNoPlayerCollectedGoToTheBankUnlessABotTouchedThem) {
    const int materials = local->Materials;
    PickupBase& byBot = DropMaterial();
    byBot.AttractedBy = MakeBot().GetTransform();
    byBot.Pickup();
    EXPECT_EQ(local->BankedMaterials, 0);

    // This drop names no collector. The bank must take it even though the drop before it was
    // claimed by a bot.
    PickupBase& banked = DropMaterial();
    banked.Pickup();
    EXPECT_EQ(local->BankedMaterials, 1);
    EXPECT_EQ(local->Materials, materials);
    EXPECT_EQ(service->MaterialsCollected(), 0);
}

TEST_F(MainServicePickupTest, APickupTwoCollectAreasTouchInOneStepCountsOnce) {
    const int materials = local->Materials;
    PickupBase& pickup = DropMaterial();
    pickup.AttractedBy = player->GetTransform();
    pickup.Pickup();
    // The second call must find the pickup already collected. Otherwise it would pay twice and
    // stand in the pool twice, and two later drops could share one object.
    pickup.Pickup();
    EXPECT_EQ(local->Materials - materials, 1);
    EXPECT_EQ(service->MaterialPool.size(), 1u);
}

// Picking up the material sets off a hit, the hit kills, and the victim's drop takes this very
// object back out of the pool, all inside one Pickup call. Whatever Pickup does to retire the
// object must therefore come before the hit, or it would switch off the new drop.
TEST_F(MainServicePickupTest, AKillByTheLuckHitOfAPickupReplacesThatSamePickupAndLeavesItOn) {
    local->SetInt("stat_luck", 100);
    *local->GetContainer<IntPair>("dmg_when_pickup_gold_from_luck") = {100, 100};
    const int materials = local->Materials;
    PickupBase& pickup = DropMaterial();
    const engine::Vector2 elsewhere{400.0f, 300.0f};
    Unit& victim = MakeEnemy(elsewhere);
    // One health left, so the luck hit is sure to kill.
    victim.CurrentStats.health = 1;
    pickup.AttractedBy = player->GetTransform();
    pickup.Pickup();
    ASSERT_TRUE(victim.IsDead);
    ASSERT_EQ(Materials().size(), 1u);
    EXPECT_EQ(Materials().front(), &pickup) << "the victim's drop took it from the pool";
    EXPECT_FALSE(pickup.IsCollected());
    EXPECT_NE(pickup.PickupSprite->GetSprite(), nullptr);
    // The new drop lies where the victim died, which shows the object was placed anew and not just
    // left where it was.
    EXPECT_EQ(pickup.GetTransform().Position(), elsewhere);
    EXPECT_EQ(local->Materials - materials, 1);
}

TEST_F(MainServicePickupTest, ALegendaryBoxHealsAHundredAndMoreAndPaysItsMaterials) {
    // Room for the larger heal: Single goes from 1 by 100 + 5 to 106, Live from 1 by 1050, ten
    // times as much, to 1051.
    local->SetInt("stat_max_hp", 2000);
    local->SetInt("consumable_heal", 5);
    local->SetInt("item_box_gold", 3);
    struct Case {
        PlayMode mode;
        int health;
    };
    for (Case c : {Case{PlayMode::Single, 106}, Case{PlayMode::Live, 1051}}) {
        AppState::Instance().Mode = c.mode;
        player->Init();
        player->CurrentStats.health = 1;
        const int materials = local->Materials;
        // The first case leaves its box in the queue, and the comparison below expects a single
        // entry.
        service->ConsumablesToProcess.clear();
        PickupBase& box = DropLegendaryBox();
        ASSERT_EQ(box.PickupType, DropType::LegendaryBox);
        box.Pickup();
        EXPECT_EQ(player->CurrentStats.health, c.health);
        EXPECT_EQ(local->Materials - materials, 3);
        EXPECT_EQ(service->ConsumablesToProcess, (std::deque<DropType>{DropType::LegendaryBox}));
    }
}

TEST_F(MainServicePickupTest, AtFullHealthConsumablesAddTheirStatsUntilEachCappedOneIsExhausted) {
    auto exhausted = std::make_shared<StatWithMaxEffect>();
    exhausted->Key = "stat_armor";
    exhausted->value = 1;
    exhausted->MaxValue = 1;
    // CurValue has already reached MaxValue, so this entry must add nothing from the start.
    exhausted->CurValue = 1;
    auto capped = std::make_shared<StatWithMaxEffect>();
    capped->Key = "stat_speed";
    capped->value = 2;
    // The cap is tested before a gain and does not trim it: 0 and 2 are below 3, so both gains of
    // 2 go through and the total stops at 4.
    capped->MaxValue = 3;
    auto plain = std::make_shared<StatEffect>();
    plain->Key = "stat_luck";
    plain->value = 1;
    *local->GetContainer<EffectList>("consumable_stats_while_max") = {exhausted, capped, plain};

    // Full health is judged before the food heals, so this first food fills the last point and
    // grants no stats.
    player->CurrentStats.health = player->MaxStats.health - 1;
    DropFood().Pickup();
    EXPECT_EQ(local->GetInt("stat_speed"), 0) << "not at full health before the food heals";

    player->CurrentStats.health = player->MaxStats.health;
    DropFood().Pickup();
    DropFood().Pickup();
    DropFood().Pickup();
    EXPECT_EQ(local->GetInt("stat_armor"), 0);
    EXPECT_EQ(local->GetInt("stat_speed"), 4) << "2 and 2 reach the cap of 3; the third adds nothing";
    EXPECT_EQ(capped->CurValue, 4);
    EXPECT_EQ(local->GetInt("stat_luck"), 3) << "an entry without a cap adds every time";
}

TEST_F(MainServicePickupTest, FoodCollectedAfterTheWaveEndedSetsOffNoConsumableExplosion) {
    TakeConsumableExplosion();
    const size_t before = Explosions();
    DropFood().Pickup();
    ASSERT_EQ(Explosions(), before + 1);
    // An ordinary end of the wave, with no loss. The effect is still owned afterwards, so it is
    // the ended wave that must keep it quiet.
    service->EndWave(false, false, false);
    DropFood().Pickup();
    EXPECT_EQ(Explosions(), before + 1);
}

TEST_F(MainServicePickupTest, PickupsAreTickedInEveryMatchStateWhileTheCachesExist) {
    PickupBase& pickup = DropMaterial();
    // Outside play the pickup must still be ticked, or it would hang in the air where it was
    // dropped.
    GameManager::SetMatchState(MatchState::Shoping);
    const engine::Vector2 start = pickup.GetTransform().Position();
    Step();
    EXPECT_NE(pickup.GetTransform().Position(), start) << "it scatters";
}

}  // namespace
