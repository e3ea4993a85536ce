/*
 * Runs the real run scene to check that its parts work together. The first test follows a material
 * from a weapon kill through scattering and waiting to its collection by the player. The second
 * changes stats and expects the player and the weapon to show it before another frame passes.
 */
#include <gtest/gtest.h>

#include "combat/weapons/weapon_base.h"
#include "combat/weapons/weapon_stats.h"
#include "core/players/first_player_controller.h"
#include "core/players/player_references.h"
#include "core/run/game_manager.h"
#include "core/run/main_service.h"
#include "core/run/pickup_base.h"
#include "core/run/player_run_data.h"
#include "core/units/unit.h"
#include "engine/core/transform.h"
#include "scenes/game_level/training_ground.h"
#include "tests/support/run_scene_fixture.h"

namespace {

/// The run scene as it starts on its own, with a dummy the starting weapon reaches.
class MainServiceSceneTest : public test::RunSceneTest {
protected:
    // Loads in the constructor, so the run is already up when a test body starts.
    MainServiceSceneTest() { LoadRun(); }
};

TEST_F(MainServiceSceneTest, AKilledDummysMaterialsScatterFlyToThePlayerAndAreCollected) {
    MainService* service = MainService::Instance();
    PlayerRunData* local = PlayerRunData::GetLocal();
    ASSERT_NE(service, nullptr);
    ASSERT_NE(local, nullptr);
    const FirstPlayerController& player = *GameManager::Instance()->LocalPlayerReferences.Get()->FirstPlayer.Get();
    // At 100 the drop must be attracted from the start, which the check of AttractedBy relies on.
    local->SetInt("instant_gold_attracting", 100);
    const int materials = local->Materials;
    const float xp = local->Xp;

    Unit* dummy = TrainingGround::PlaceDummy({140.0f, 0.0f}, 1);
    ASSERT_NE(dummy, nullptr);
    // Gives the weapon up to 600 frames and stops at the kill, so the drop is still fresh when it
    // is looked for.
    for (int frame = 0; frame < 600 && !dummy->IsDead; ++frame)
        Step();
    ASSERT_TRUE(dummy->IsDead) << "the starting weapon kills it";
    // Other enemies of the wave may drop too: the dummy's is the one nearest its corpse.
    const engine::Vector2 dropped = dummy->GetTransform().Position();
    PickupBase* drop = nullptr;
    for (const engine::Ref<PickupBase>& entry : service->ActiveMaterials) {
        // The reference may be empty, hence the null test before the distance is taken.
        PickupBase* pickup = entry.Get();
        auto distance = [&](const PickupBase* p) { return (p->GetTransform().Position() - dropped).SqrMagnitude(); };
        // Distances are squared, so 400 means within 20 units. Among those the nearest wins.
        if (pickup && distance(pickup) < 400.0f && (!drop || distance(pickup) < distance(drop))) drop = pickup;
    }
    ASSERT_NE(drop, nullptr) << "a material lies on the corpse";
    EXPECT_EQ(drop->AttractedBy.Get(), &player.GetTransform());

    const engine::Vector2 start = drop->GetTransform().Position();
    Step(3);
    EXPECT_TRUE(drop->PushBack || drop->PickupDelayTicks > 0.0f) << "three frames: scattering or waiting";
    // Squared lengths compare like the lengths themselves. Equal is allowed, as the pickup may be
    // waiting and not moving.
    EXPECT_LE((drop->GetTransform().Position() - drop->PushBackDestination).SqrMagnitude(),
              (start - drop->PushBackDestination).SqrMagnitude())
        << "it moves out to its scatter point, not to the player";
    for (int frame = 0; frame < 300 && !drop->IsCollected(); ++frame)
        Step();
    EXPECT_TRUE(drop->IsCollected());
    // Greater, not an exact sum, because drops of other enemies may be collected in the same time.
    EXPECT_GT(local->Materials, materials);
    EXPECT_GT(local->Xp, xp);
    EXPECT_GE(service->MaterialsCollected(), 1);
}

TEST_F(MainServiceSceneTest, AStatChangeReStatsTheLocalPlayerAndItsWeaponsAtOnce) {
    FirstPlayerController& player = *GameManager::Instance()->LocalPlayerReferences.Get()->FirstPlayer.Get();
    PlayerRunData& local = *PlayerRunData::GetLocal();
    // Guards the call to front below, which needs at least one weapon.
    ASSERT_FALSE(player.CurrentWeapons().empty());
    WeaponBase& weapon = *player.CurrentWeapons().front().Get();
    // Copied as a number, so a later change to the stats cannot alter the value compared against.
    const int damage = weapon.CurrentStats()->damage;
    const int health = player.MaxStats.health;
    local.AddStat("stat_max_hp", 5);
    local.AddStat("stat_percent_damage", 200);
    EXPECT_EQ(player.MaxStats.health, health + 5);
    // No Step lies between the change and these checks, so AddStat itself must have passed it on.
    EXPECT_GT(weapon.CurrentStats()->damage, damage);
}

}  // namespace
