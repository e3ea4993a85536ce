/*
 * Kills enemies, or calls the service's spawn methods directly, with scripted random draws and
 * checks the pickups left on the ground. Chances are pinned by draws close to either side of the
 * expected limit. The wave, mode and stat keys are read when the drop happens, so a test sets them
 * just before it; the elite schedule is the exception and needs OnWaveEnter to take effect.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "combat/effects/gain_stat_for_every_stat_effect.h"
#include "core/framework/app_state.h"
#include "core/run/main_service.h"
#include "core/run/pickup_base.h"
#include "core/run/player_run_data.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "tests/core/run/main_service_fixture.h"

namespace {

class MainServiceLootTest : public test::MainServiceTest {
protected:
    /// Kills a fresh enemy dropping `coins` with every float draw at `draw`; how many material pickups it left.
    size_t KillWithDraw(float draw, int coins = 1) {
        random->fallback = draw;
        // The result is the growth of the list, so 0 means either that nothing dropped or that the
        // drop went into a pickup already lying there.
        const size_t before = Materials().size();
        MakeEnemy(FAR_AWAY, coins).Die(player, {}, false);
        return Materials().size() - before;
    }
};

struct MaterialsChanceCase {
    int wave;
    int diffGoldDrops;
    float chance;
};

TEST_F(MainServiceLootTest, TheMaterialsChanceWearsDownWithTheWaveToItsFloor) {
    // Wave 60 shows the floor of 0.25. The stat key counts in percentage points on top of the
    // wave's chance: 10 lifts 0.85 to 0.95 at wave 10, and -50 brings wave 2 down to 0.5.
    for (MaterialsChanceCase c :
         {MaterialsChanceCase{10, 0, 0.85f}, MaterialsChanceCase{25, 0, 0.375f}, MaterialsChanceCase{60, 0, 0.25f},
          MaterialsChanceCase{10, 10, 0.95f}, MaterialsChanceCase{2, -50, 0.5f}}) {
        PlayerRunData::CurrentWave = c.wave;
        local->SetInt("diff_gold_drops", c.diffGoldDrops);
        // For the first case, a draw of 0.84 must drop and one of 0.86 must not, which holds the
        // chance to within 0.01.
        EXPECT_EQ(KillWithDraw(c.chance - 0.01f), 1u) << "wave " << c.wave << " just under " << c.chance;
        EXPECT_EQ(KillWithDraw(c.chance + 0.01f), 0u) << "wave " << c.wave << " just over " << c.chance;
    }
}

TEST_F(MainServiceLootTest, AHordeWaveHalvesTheChanceButNotTheCount) {
    local->EliteSchedule = {EliteWaveEntry{0, EliteWaveKind::HORDE, nullptr}};
    // The fixture has already entered this wave without a schedule, so it is entered again for the
    // service to notice the horde.
    service->OnWaveEnter();
    ASSERT_TRUE(service->IsHordeWave);
    // One draw decides for the whole drop: all three pickups come just below 0.5 and none just
    // above it.
    EXPECT_EQ(KillWithDraw(0.49f, 3), 3u);
    EXPECT_EQ(KillWithDraw(0.51f, 3), 0u);
}

TEST_F(MainServiceLootTest, EnemyGoldDropsGrowTheCountByTheirRoundedShareAndAlwaysTheChance) {
    PlayerRunData::CurrentWave = 10;
    ASSERT_EQ(KillWithDraw(0.9f, 2), 0u) << "0.85 without the key";
    struct Case {
        int enemyGoldDrops;
        size_t pickups;
    };
    // The share is rounded before it multiplies the count: 150 % is 1.5, rounded to 2, giving 2 +
    // 2 × 2 = 6, while 50 % is 0.5, rounded to 0, leaving 2. The chance rises in both cases, since
    // 0.9 now passes.
    for (Case c : {Case{150, 6u}, Case{50, 2u}}) {
        local->SetInt("enemy_gold_drops", c.enemyGoldDrops);
        EXPECT_EQ(KillWithDraw(0.9f, 2), c.pickups) << "enemy_gold_drops " << c.enemyGoldDrops;
    }
}

TEST_F(MainServiceLootTest, NeutralsAlwaysDropAndGrowByTheirOwnKey) {
    PlayerRunData::CurrentWave = 60;
    local->SetInt("enemy_gold_drops", 200);
    local->SetInt("neutral_gold_drops", 100);
    random->fallback = 0.99f;
    // The kind NEUTRAL keeps the unit out of the spawner's enemies but is still announced with its
    // spawn, which is how the service learns which drop rule applies.
    MakeEnemy(FAR_AWAY, 2, UnitKind::NEUTRAL).Die(player, {}, false);
    EXPECT_EQ(Materials().size(), 4u) << "above the chance of 0.25, and 2 + 2 × 1, the enemy key left out";
}

TEST_F(MainServiceLootTest, PastFiftyOnTheGroundADropGrowsARandomPickupInstead) {
    ASSERT_EQ(KillWithDraw(0.5f, 50), 50u);
    // The limit is checked once per drop, not per pickup: the third one arrives with 52 already on
    // the ground.
    EXPECT_EQ(KillWithDraw(0.5f, 3), 3u) << "50 on the ground is not yet too many";
    // Now 53 lie there, so the whole drop of 4 goes into one pickup, which grows from 1 to 5. The
    // total stays exact: 50 + 3 + 4 = 57.
    EXPECT_EQ(KillWithDraw(0.5f, 4), 0u);
    std::vector<PickupBase*> grown;
    for (PickupBase* pickup : Materials()) {
        if (pickup->Value != 1) grown.push_back(pickup);
    }
    ASSERT_EQ(grown.size(), 1u);
    EXPECT_EQ(grown.front()->Value, 5);
    EXPECT_FLOAT_EQ(grown.front()->GetTransform().LocalScale().x, 1.2f);
    EXPECT_FLOAT_EQ(grown.front()->GetTransform().LocalScale().y, 1.2f);
    EXPECT_EQ(service->MaterialsDropped(), 57);
    EXPECT_EQ(TotalValue(), 57);
}

TEST_F(MainServiceLootTest, BankedMaterialsRideOnNewPickupsUntilTheBankIsEmpty) {
    local->SetBankedMaterials(5);
    ASSERT_EQ(KillWithDraw(0.5f, 7), 7u);
    std::vector<PickupBase*> pickups = Materials();
    // Materials come in drop order, so the first five carry one banked unit each and the last two
    // none. They are worth 5 × 2 + 2 = 12 together, though only 7 count as dropped.
    for (size_t i = 0; i < pickups.size(); ++i) {
        const bool banked = i < 5;
        EXPECT_EQ(pickups[i]->Value, banked ? 2 : 1) << i;
        EXPECT_EQ(pickups[i]->Boosted, banked ? 2 : 1) << i;
        EXPECT_FLOAT_EQ(pickups[i]->GetTransform().LocalScale().x, banked ? 1.25f : 1.0f) << i;
    }
    EXPECT_EQ(local->BankedMaterials, 0);
    EXPECT_EQ(service->MaterialsDropped(), 7) << "banked materials were counted when they first dropped";
}

TEST_F(MainServiceLootTest, ANewMaterialPickupIsTintedDressedAndScattersFromTheCorpse) {
    local->SetInt("instant_gold_attracting", 100);
    ASSERT_EQ(KillWithDraw(0.5f, 1), 1u);
    PickupBase& pickup = *Materials().front();
    EXPECT_EQ(pickup.PickupType, DropType::Gold);
    EXPECT_EQ(pickup.PickupSprite->GetColor(), GOLD);
    EXPECT_EQ(pickup.PickupSprite->GetSprite(), service->GoldSprites.front());
    // No step has run since the kill, so the pickup is still at the corpse and only its
    // destination is scattered.
    EXPECT_EQ(pickup.GetTransform().Position(), FAR_AWAY);
    const float scatter = (pickup.PushBackDestination - FAR_AWAY).Magnitude();
    EXPECT_GT(scatter, 0.0f);
    EXPECT_LT(scatter, 120.0f);
    // The corpse lies beyond the normal attraction range, so being attracted at once can only come
    // from the stat key.
    EXPECT_EQ(pickup.AttractedBy.Get(), &player->GetTransform()) << "0.5 is below the instant attraction of 1";
    EXPECT_EQ(&pickup.GetSceneObject().GetScene(), service->ItemsScene.Get());
}

TEST_F(MainServiceLootTest, InLiveModeABotsKillDropsNothingAndThePlayersDropsThreefold) {
    AppState::Instance().Mode = PlayMode::Live;
    PlayerRunData::CurrentWave = 10;
    random->fallback = 0.99f;
    test::StandInBot& bot = MakeBot();
    Unit& byBot = MakeEnemy();
    // Undoes the helper's default of no consumables, so that their absence below is due to the
    // bot's kill.
    byBot.Stats->can_drop_consumables = true;
    byBot.Stats->always_drop_consumables = true;
    byBot.Die(&bot, {}, false);
    EXPECT_TRUE(Materials().empty());
    EXPECT_TRUE(Consumables().empty());
    MakeEnemy().Die(player, {}, false);
    // Both the chance and the count are tripled: 3 × 0.85 = 2.55 lets any draw pass, and one coin
    // leaves three pickups.
    EXPECT_EQ(Materials().size(), 3u) << "0.99 is below three times 0.85";
}

TEST_F(MainServiceLootTest, NoLootOnceTheWaveHasEndedButTheLinkedStatsStillFollowTheDeaths) {
    auto link = std::make_shared<GainStatForEveryStatEffect>();
    link->Key = "stat_armor";
    link->value = 1;
    link->StatScaled = "living_enemy";
    link->NumberStatScaled = 1;
    link->ApplyEffect(*local);
    Unit& first = MakeEnemy();
    MakeEnemy();
    // Run by hand once to get the starting value: 1 armor for each of the two living enemies. The
    // later changes must come from the deaths alone.
    local->LinkedStats.RecomputeLinkedStats();
    ASSERT_EQ(local->LinkedStats.GetLinkedBonus("stat_armor"), 2);

    random->fallback = 0.0f;
    first.Die(player, {}, false);
    ASSERT_EQ(local->LinkedStats.GetLinkedBonus("stat_armor"), 1) << "recomputed at the death itself";
    // The draw stays at 0, which would pass the chance, so an unchanged count after the clean-up
    // shows that its death was not looted.
    const size_t dropped = Materials().size();
    ASSERT_GT(dropped, 0u);
    // The wave's end clears the room: the other enemy dies without a kill.
    service->EndWave(false, false, false);
    EXPECT_EQ(Materials().size(), dropped) << "the clean-up's death drops nothing";
    EXPECT_EQ(local->LinkedStats.GetLinkedBonus("stat_armor"), 0) << "recomputed at the clean-up's death too";
}

TEST_F(MainServiceLootTest, ConsumablesAreBoxesByTheItemChanceAndLegendaryFromBosses) {
    struct Case {
        bool boss;
        float itemDropChance;
        float draw;
        DropType kind;
    };
    // The limit is inclusive: a draw of exactly 0.3 gives a box and 0.31 gives food. The boss gets
    // the legendary box with the same draw as the first case.
    for (Case c : {Case{false, 0.3f, 0.3f, DropType::Box}, Case{false, 0.3f, 0.31f, DropType::Food},
                   Case{true, 0.3f, 0.3f, DropType::LegendaryBox}}) {
        random->fallback = c.draw;
        Unit& dead = c.boss ? static_cast<Unit&>(MakeEnemy<test::StandInBoss>(FAR_AWAY, 0, UnitKind::BOSS))
                            : MakeEnemy(FAR_AWAY, 0);
        dead.Stats->can_drop_consumables = true;
        dead.Stats->ItemDropChance = c.itemDropChance;
        service->SpawnConsumables(dead);
        ASSERT_FALSE(Consumables().empty());
        // Pickups of earlier cases stay on the ground, so the newest one is at the back.
        PickupBase& pickup = *Consumables().back();
        EXPECT_EQ(pickup.PickupType, c.kind) << c.draw;
        // Boxes still on the ground are marked for the wave's end; food is not.
        EXPECT_EQ(pickup.ToBeProcessedAtEndOfWave, c.kind != DropType::Food);
        const char* sprite = c.kind == DropType::Food ? nullptr : (c.boss ? LEGENDARY_BOX : BOX);
        EXPECT_EQ(pickup.PickupSprite->GetSprite(),
                  sprite ? engine::SpriteLibrary::Load(sprite) : service->ConsumableSprite);
        EXPECT_EQ(&pickup.GetSceneObject().GetScene(), service->ConsumablesScene.Get());
    }
}

TEST_F(MainServiceLootTest, TheEndlessWavesThinOutConsumablesUnlessTheyAlwaysDrop) {
    PlayerRunData::CurrentWave = 25;
    // Wave 26's endless factor is 0.42: the chance of 1 becomes 1 / 2.26.
    struct Case {
        float draw;
        bool always;
        size_t drops;
    };
    // 1 / 2.26 is about 0.442, so 0.44 passes and 0.45 fails unless the enemy always drops.
    for (Case c : {Case{0.44f, false, 1u}, Case{0.45f, false, 0u}, Case{0.45f, true, 1u}}) {
        random->fallback = c.draw;
        Unit& dead = MakeEnemy(FAR_AWAY, 0);
        dead.Stats->always_drop_consumables = c.always;
        const size_t before = Consumables().size();
        // The helper left can_drop_consumables false, yet drops are expected: calling this method
        // directly does not consult that flag.
        service->SpawnConsumables(dead);
        EXPECT_EQ(Consumables().size() - before, c.drops) << c.draw << (c.always ? " always" : "");
    }
}

TEST_F(MainServiceLootTest, TheGardensFruitIsFoodScatteringOneHundredToOneHundredFiftyAway) {
    // A draw of 1 puts the unit-disc point on the circle, so the scatter is the drawn distance itself.
    random->fallback = 1.0f;
    const engine::Vector2 garden{50.0f, 50.0f};
    for (int i = 0; i < 20; ++i)
        service->OnStructureWantedToSpawnFruit(garden);
    ASSERT_EQ(Consumables().size(), 20u);
    for (PickupBase* fruit : Consumables()) {
        EXPECT_EQ(fruit->PickupType, DropType::Food);
        EXPECT_FALSE(fruit->ToBeProcessedAtEndOfWave);
        EXPECT_EQ(fruit->GetTransform().Position(), garden);
        const float scatter = (fruit->PushBackDestination - garden).Magnitude();
        // Slightly under 100 to leave room for floating-point rounding in the measured distance.
        EXPECT_GE(scatter, 99.9f);
        EXPECT_LT(scatter, 149.1f);
    }
}

TEST_F(MainServiceLootTest, PooledPickupsAreTakenBeforeNewOnesAreMade) {
    ASSERT_EQ(KillWithDraw(0.5f, 1), 1u);
    PickupBase& first = *Materials().front();
    // Collecting takes the pickup off the active list and puts it into the pool, from where the
    // next kill must take the same object.
    first.Pickup();
    ASSERT_TRUE(Materials().empty());
    ASSERT_EQ(service->MaterialPool.size(), 1u);
    ASSERT_EQ(KillWithDraw(0.5f, 1), 1u);
    EXPECT_EQ(Materials().front(), &first);
    // The collected mark has to be cleared on reuse, or the pickup would come back as one already
    // taken.
    EXPECT_FALSE(first.IsCollected());
    // A handler added on each reuse would make one collection count several times.
    EXPECT_EQ(first.OnPickup.Count(), 1u) << "the handlers stay from its creation, not added again";
}

}  // namespace
