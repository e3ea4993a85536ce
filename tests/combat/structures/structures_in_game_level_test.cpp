/*
 * Runs structures built from the shipped data in the loaded run scene, against training dummies.
 * Each test places a structure through the ticker, puts a dummy where the structure should react
 * to it, and waits with StepUntil for a visible result such as lost health, a fire or a dropped
 * fruit. The time limits are upper bounds, so the tests do not depend on the exact frame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "combat/effects/structure_effect.h"
#include "combat/structures/garden.h"
#include "combat/structures/land_mine.h"
#include "combat/structures/turret.h"
#include "combat/structures/wandering_bot.h"
#include "core/content/game_data.h"
#include "core/framework/game_events.h"
#include "core/run/main_service.h"
#include "core/run/pickup_base.h"
#include "core/units/unit.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/scene_object.h"
#include "engine/core/templates.h"
#include "engine/core/transform.h"
#include "scenes/game_level/structure_templates.h"
#include "scenes/game_level/training_ground.h"
#include "tests/combat/structures/structure_ticker.h"
#include "tests/support/run_scene_fixture.h"

namespace {

// Far more health than the tests expect a dummy to lose, so it outlives the hits and damage shows
// as health below this value.
constexpr int TOUGH = 100000;

/// The run scene with the shipped content; structures are placed far from the local player's own reach and
/// ticked as the spawner ticks them.
class StructuresInGameLevelTest : public test::RunSceneTest {
protected:
    StructuresInGameLevelTest() {
        // The run has to be loaded first, because the ticker is created in the scene that is
        // active afterwards.
        LoadRun();
        ticker = &engine.Scenes().GetActiveScene()->CreateObject("Ticker").AddComponent<test::StructureTicker>();
    }

    template <class S>
    S& Place(const char* path, const StructureEffect& effect, engine::Vector2 at) {
        return ticker->Place<S>(path, effect, at);
    }

    test::StructureTicker* ticker = nullptr;
};

TEST_F(StructuresInGameLevelTest, AShippedTurretShootsADummyInRange) {
    Place<Turret>(StructureTemplates::TURRET, *ShippedStructure("p_Turret_0"), {700.0f, 700.0f});
    Unit* dummy = TrainingGround::PlaceDummy({850.0f, 700.0f}, TOUGH);
    ASSERT_NE(dummy, nullptr);
    EXPECT_TRUE(StepUntil(2.0f, [&] { return dummy->CurrentStats.health < TOUGH; }));
}

TEST_F(StructuresInGameLevelTest, AShippedFlameTurretSetsADummyOnFire) {
    Place<Turret>(StructureTemplates::FLAME_TURRET, *ShippedStructure("p_Reactor_0"), {700.0f, -700.0f});
    Unit* dummy = TrainingGround::PlaceDummy({850.0f, -700.0f}, TOUGH);
    ASSERT_NE(dummy, nullptr);
    // Asks for the fire itself, since lost health could also come from the turret's direct hit.
    EXPECT_TRUE(StepUntil(2.0f, [&] { return dummy->IsBurning(); }));
}

TEST_F(StructuresInGameLevelTest, AShippedGardenGrowsAFruitWhileAnEnemyIsAbout) {
    const engine::Vector2 at{-700.0f, -700.0f};
    auto& garden = Place<Garden>(StructureTemplates::GARDEN, *ShippedStructure("p_Garden_0"), at);
    ASSERT_NE(TrainingGround::PlaceDummy({-600.0f, -700.0f}, TOUGH), nullptr);
    MainService* service = MainService::Instance();
    ASSERT_NE(service, nullptr);
    // The scene may already hold consumables, so the test compares with this count instead of with
    // zero.
    size_t before = service->ActiveConsumables.size();
    EXPECT_TRUE(StepUntil(2.0f, [&] { return service->ActiveConsumables.size() > before; }));
    ASSERT_EQ(service->ActiveConsumables.size(), before + 1);
    PickupBase* fruit = service->ActiveConsumables.back().Get();
    ASSERT_NE(fruit, nullptr);
    EXPECT_EQ(fruit->PickupType, DropType::Food);
    // It lands a short throw from the garden.
    EXPECT_LT(engine::Vector2::Distance(fruit->PushBackDestination, at), 151.0f);
    // One fruit a volley: the next waits out the garden's ten seconds.
    EXPECT_TRUE(StepUntil(1.0f, [&] { return !garden.IsShooting(); }));
    // Ten seconds are 600 frames at 60 a second, and the wait above lasts at most 60 of them. A
    // bound of 400 leaves slack and still shows that the long pause has begun.
    EXPECT_GE(garden.Cooldown(), 400.0f);
    EXPECT_EQ(service->ActiveConsumables.size(), before + 1);
}

TEST_F(StructuresInGameLevelTest, AShippedLandMineExplodesWhenADummyStepsOff) {
    auto& mine = Place<LandMine>(StructureTemplates::LANDMINE, *ShippedStructure("p_Landmines_0"), {-700.0f, 700.0f});
    Unit* dummy = TrainingGround::PlaceDummy({-700.0f, 700.0f}, TOUGH);
    ASSERT_NE(dummy, nullptr);
    Step(5);
    EXPECT_FALSE(mine.IsDead);
    EXPECT_EQ(dummy->CurrentStats.health, TOUGH);
    // Moves the dummy 60 to the side, which takes it off the mine but keeps it close enough to be
    // hurt by the explosion.
    dummy->GetTransform().SetPosition({-640.0f, 700.0f});
    EXPECT_TRUE(StepUntil(1.0f, [&] { return dummy->CurrentStats.health < TOUGH; }));
    EXPECT_TRUE(mine.IsDead);
}

TEST_F(StructuresInGameLevelTest, AWanderingBotSlowsAnEnemyOnItsOrbit) {
    // Works on a clone because Template is changed below, and the shipped record must keep its
    // own. The cast is needed to get back from the type Clone returns to StructureEffect.
    auto data = std::dynamic_pointer_cast<StructureEffect>(ShippedStructure("p_Turret_0")->Clone());
    ASSERT_NE(data, nullptr);
    data->Template = StructureTemplates::WANDERING_BOT;
    auto& bot = Place<WanderingBot>(StructureTemplates::WANDERING_BOT, *data, {});
    // The bot is placed at the origin, so this point lies exactly one orbit radius away, on the
    // path it travels. Four seconds is the limit for the bot to come round to it.
    Unit* dummy = TrainingGround::PlaceDummy({0.0f, -bot.OrbitRadius()}, TOUGH);
    ASSERT_NE(dummy, nullptr);
    std::vector<Unit*> slowed;
    GameEvents::OnUnitSlowed.Add([&](Unit& unit) { slowed.push_back(&unit); });
    EXPECT_TRUE(StepUntil(4.0f, [&] { return !slowed.empty(); }));
    // Other units may be slowed as well, so the dummy is searched for in the list instead of being
    // expected first.
    EXPECT_NE(std::find(slowed.begin(), slowed.end(), dummy), slowed.end());
}

}  // namespace
