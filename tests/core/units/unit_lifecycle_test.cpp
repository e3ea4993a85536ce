/*
 * Checks how a unit wakes, is initialised and reused, moves, burns and takes its combat stats from
 * the wave and the local run data. Most cases build a unit with the fixture's MakeUnit, overwrite
 * its public fields, then either step the engine or call the unit's method directly and compare
 * the result. MakeUnit wakes the unit first and calls Init afterwards, so whatever influences
 * waking has to be set before it, and stats have to be set after it. Step counts are frames of
 * 1/60 s: 30 frames cover both the 0.4 s death animation and one 0.5 s burning tick.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/burning/burning_particles.h"
#include "combat/enemies/movement_behavior.h"
#include "core/content/progress_data.h"
#include "core/units/local_run_data.h"
#include "engine/core/log.h"
#include "engine/render/particle_system.h"
#include "tests/core/units/unit_fixture.h"

namespace {

/// Always wants to go the same way.
class SteadyMovement : public MovementBehavior {
public:
    engine::Vector2 GetMovement() override { return {1.0f, 0.0f}; }
};

class UnitLifecycleTest : public test::UnitTest {
protected:
    // The first two values stay at 1, so one tick costs one health and the tests can count ticks
    // by the health lost. `duration` is given in ticks: Fire(1, 1) takes 10 health to 9 and then
    // ends.
    BurningData Fire(int duration, int spread) const { return {1.0f, 1.0f, duration, spread, BurningType::ELEMENTAL}; }
};

TEST_F(UnitLifecycleTest, WakingCreatesTheBurningParticlesUnderTheUnitOnce) {
    Unit& unit = MakeUnit();
    BurningParticles* fire = unit.GetBurningParticles();
    ASSERT_NE(fire, nullptr);
    EXPECT_EQ(fire->GetSceneObject().Parent(), &unit.GetSceneObject());
    EXPECT_TRUE(fire->Particle && fire->Collider);
    std::vector<BurningParticles*> all;
    unit.GetSceneObject().GetComponentsInChildren(all, true);
    EXPECT_EQ(all.size(), 1u);
}

TEST_F(UnitLifecycleTest, AMissingBurningTemplateIsLoggedAndTheUnitStillWorks) {
    // Has to precede MakeUnit, because the unit looks for its burning template while waking. The
    // log capture starts before it for the same reason.
    GameData::Instance()->BurningParticles = "Prefabs/Nowhere";
    engine::LogCapture log;
    Unit& unit = MakeUnit();
    EXPECT_EQ(unit.GetBurningParticles(), nullptr);
    EXPECT_TRUE(log.Contains("no burning particles", engine::LogLevel::ERROR));
    unit.ApplyBurning(Fire(1, 1));
    Step(40);
    EXPECT_EQ(unit.CurrentStats.health, 9) << "it burns without fire";
}

TEST_F(UnitLifecycleTest, InitKeepsTheEntityInsideTheMapAndMakesItAliveAgain) {
    Unit& unit = MakeUnit();
    // The body texture is 56 × 56.
    EXPECT_EQ(unit.MinPos, (engine::Vector2{28.0f - MAP_SIZE.x, 28.0f - MAP_SIZE.y}));
    EXPECT_EQ(unit.MaxPos, (engine::Vector2{MAP_SIZE.x - 28.0f, MAP_SIZE.y - 28.0f}));
    // 100 damage against 10 health kills. The 30 frames that follow last 0.5 s, longer than the
    // 0.4 s "Death" state, so its closing event has fired and the object is inactive before the
    // second Init.
    unit.TakeDamage(100, nullptr, false, false, {}, 1.0f, false);
    Step(30);
    ASSERT_FALSE(unit.GetSceneObject().IsActiveSelf());

    unit.Init();

    EXPECT_TRUE(unit.GetSceneObject().IsActiveSelf());
    EXPECT_FALSE(unit.IsDead);
    EXPECT_TRUE(unit.CanMove);
    EXPECT_FALSE(unit.GetHurtBox()->ColliderIsDisable());
    EXPECT_TRUE(unit.MainCollider()->IsEnabled());
    EXPECT_EQ(unit.GetAnimator()->CurrentStateName(), "idle");
}

TEST_F(UnitLifecycleTest, InitPutsOutTheFireOfTheLastLife) {
    // Init can meet a burning unit in two states: still active, or inactive after its death. The
    // fire must be gone in both, so the loop runs the same checks on a fresh unit for each.
    for (bool pooled : {false, true}) {
        SCOPED_TRACE(pooled ? "back from the pool" : "initialised while burning");
        Unit& unit = MakeUnit("Unit", {}, 100);
        unit.ApplyBurning(Fire(50, 2));
        BurningParticles& fire = *unit.GetBurningParticles();
        ASSERT_TRUE(fire.IsSpreading());
        // One frame more than the 30 of a tick, so exactly one tick has landed: 100 becomes 99.
        Step(31);
        ASSERT_EQ(unit.CurrentStats.health, 99);
        if (pooled) {
            unit.TakeDamage(1000, nullptr, false, false, {}, 1.0f, false);
            Step(30);
            ASSERT_FALSE(unit.GetSceneObject().IsActiveSelf());
        }

        unit.Init();
        // Init derives the health from Stats again, so the test's 100 is restored by hand. The 120
        // frames after it would fit four ticks of the old fire, which was far from finished with a
        // duration of 50.
        unit.MaxStats.health = unit.CurrentStats.health = 100;
        Step(120);

        EXPECT_FALSE(unit.IsBurning());
        EXPECT_FALSE(fire.BurningData.has_value());
        EXPECT_FALSE(fire.Particle->IsPlaying());
        EXPECT_FALSE(fire.IsSpreading());
        EXPECT_EQ(unit.CurrentStats.health, 100) << "no tick is left running";
        unit.ApplyBurning(Fire(1, 0));
        Step(31);
        EXPECT_EQ(unit.CurrentStats.health, 99) << "a new fire starts its own ticks";
    }
}

TEST_F(UnitLifecycleTest, TheMovementBehaviourIsBoundAndDrivesTheMovement) {
    engine::Lifecycle& lifecycle = engine.GetLifecycle();
    // Inside the batch nothing wakes until EndBatch, so the unit finds the behaviour on its child
    // whatever the order of adding. Init is not called here: waking alone does the binding.
    lifecycle.BeginBatch();
    engine::SceneObject& root = Create("Walker");
    root.AddComponent<engine::Rigidbody2D>().SetFixedRotation(true);
    auto& movement = root.CreateChild("Brain").AddComponent<SteadyMovement>();
    Unit& unit = root.AddComponent<Unit>();
    lifecycle.EndBatch();
    EXPECT_EQ(movement.GetUnit(), &unit);
    EXPECT_EQ(unit.GetMovement(), (engine::Vector2{1.0f, 0.0f}));
    unit.MoveLocked = true;
    unit.CurrentMovement = {0.0f, -1.0f};
    EXPECT_EQ(unit.GetMovement(), (engine::Vector2{0.0f, -1.0f})) << "a locked movement is kept";
}

TEST_F(UnitLifecycleTest, MoveInputIsTheDirectionAtTheUnitsSpeed) {
    struct Case {
        const char* name;
        engine::Vector2 movement;
        float decaying;
        int bonus;
        int offset;
        engine::Vector2 expected;
    };
    // The direction is normalised and multiplied by the summed speed. (3, 4) has length 5, giving
    // (0.6, 0.8) × 100 = (60, 80); the third row sums 100 - 30 + 20 + 10 = 100; the last would be
    // -100 and is held at zero, so the unit never walks backwards.
    const Case cases[] = {
        {"standing still", {0.0f, 0.0f}, 0.0f, 0, 0, {0.0f, 0.0f}},
        {"any length of movement walks at the speed", {3.0f, 4.0f}, 0.0f, 0, 0, {60.0f, 80.0f}},
        {"every speed change adds up", {0.0f, 2.0f}, -30.0f, 20, 10, {0.0f, 100.0f}},
        {"a slow below zero stops the unit", {1.0f, 0.0f}, -200.0f, 0, 0, {0.0f, 0.0f}},
    };
    Unit& unit = MakeUnit();
    unit.CurrentStats.speed = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        unit.CurrentMovement = c.movement;
        unit.DecayingSpeed = c.decaying;
        unit.BonusSpeed = c.bonus;
        unit.SpeedOffset = c.offset;
        engine::Vector2 input = unit.GetMoveInput();
        EXPECT_NEAR(input.x, c.expected.x, 1e-3f);
        EXPECT_NEAR(input.y, c.expected.y, 1e-3f);
    }
}

TEST_F(UnitLifecycleTest, AddDecayingSpeedWeakensASlowWhileSlowedAndResetsADeepOne) {
    struct Case {
        float before;
        float added;
        float after;
    };
    // The new value replaces the old one: from 50, adding -200 gives -200 and not -150. A unit
    // that is already slowed gets a twentieth, -10. At speed 300 the limit lies at -240, four
    // fifths of the speed; one below it, -241, resets to zero.
    const Case cases[] = {
        {0.0f, -200.0f, -200.0f}, {-200.0f, -200.0f, -10.0f}, {-240.0f, -200.0f, -10.0f},
        {-241.0f, -200.0f, 0.0f}, {50.0f, -200.0f, -200.0f},  {0.0f, 80.0f, 80.0f},
    };
    Unit& unit = MakeUnit();
    unit.CurrentStats.speed = 300;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        unit.DecayingSpeed = c.before;
        unit.AddDecayingSpeed(c.added);
        EXPECT_FLOAT_EQ(unit.DecayingSpeed, c.after);
    }
}

TEST_F(UnitLifecycleTest, TheDecayingSpeedSettlesAtZeroInsteadOfPassingIt) {
    Unit& unit = MakeUnit();
    unit.CurrentStats.speed = 300;
    Step();  // one frame of 1/60 s: a step of 1
    for (float start : {1.5f, -1.5f}) {
        SCOPED_TRACE(start);
        unit.DecayingSpeed = start;
        // Called by hand, it reuses the frame time of the Step above. 1.5 goes to 0.5, and the
        // next step of 1 would reach -0.5, so it has to stop at zero.
        unit.OnUpdate();
        EXPECT_FLOAT_EQ(unit.DecayingSpeed, start / 3.0f);
        unit.OnUpdate();
        EXPECT_EQ(unit.DecayingSpeed, 0.0f);
        // A negative remainder would count as an existing slow, and this one would then shrink to
        // -10.
        unit.AddDecayingSpeed(-200.0f);
        EXPECT_FLOAT_EQ(unit.DecayingSpeed, -200.0f) << "so a later slow has its full strength";
    }
}

TEST_F(UnitLifecycleTest, KnockBackPushesAgainstTheMovementAndFadesEachFrame) {
    Unit& unit = MakeUnit();
    unit.Stats->knockback_resistance = 0.5f;
    unit.Knockback = {1.0f, 0.0f};
    Step();
    unit.OnUpdate();
    EXPECT_EQ(unit.GetRigidbody()->Velocity(), (engine::Vector2{-50.0f, 0.0f}));
    EXPECT_FLOAT_EQ(unit.Knockback.x, 0.9f);
}

TEST_F(UnitLifecycleTest, TheBodyFacesItsHorizontalMovement) {
    Unit& unit = MakeUnit();
    // Mirroring flips the holder above the body sprite, so the scale is read there and not on the
    // body itself.
    engine::Transform& holder = unit.Body()->GetSceneObject().Parent()->GetTransform();
    unit.FaceMovementDirection({-2.0f, 1.0f});
    EXPECT_EQ(holder.LocalScale(), (engine::Vector2{-1.0f, 1.0f}));
    unit.FaceMovementDirection({0.0f, 1.0f});
    EXPECT_EQ(holder.LocalScale(), (engine::Vector2{-1.0f, 1.0f})) << "no horizontal movement changes nothing";
    unit.FaceMovementDirection({0.5f, 0.0f});
    EXPECT_EQ(holder.LocalScale(), (engine::Vector2{1.0f, 1.0f}));
    unit.mirro_sprite_with_movement = false;
    unit.FaceMovementDirection({-1.0f, 0.0f});
    EXPECT_EQ(holder.LocalScale(), (engine::Vector2{1.0f, 1.0f}));
}

TEST_F(UnitLifecycleTest, EnemyStatsGrowWithTheWaveAndTheLocalEnemyKeys) {
    ProgressData::SetInstance(std::make_unique<ProgressData>());
    PlayerRunData::CurrentWave = 2;
    local->SetInt("enemy_health", 50);
    local->SetInt("enemy_damage", 100);
    local->SetInt("enemy_speed", 20);
    Unit& unit = MakeUnit();
    UnitStats& stats = *unit.Stats;
    stats.Health = 3;
    stats.HealthIncreaseEachWave = 2.0f;
    stats.Damage = 1;
    stats.DamageIncreaseEachWave = 1.0f;
    stats.Speed = 250;
    stats.Armor = 1;
    stats.ArmorIncreaseEachWave = 0.5f;

    // Wave 2 adds two increases, and the enemy keys are percentages on top: damage (1 + 2 × 1) × 2
    // = 6, speed 250 × 1.2 = 300, armour 1 + 2 × 0.5 = 2.
    unit.InitCurrentStats();

    EXPECT_EQ(unit.MaxStats.health, 10) << "7 × 1.5 = 10.5 rounds to the even 10";
    EXPECT_EQ(unit.CurrentStats.health, 10);
    EXPECT_EQ(unit.CurrentStats.damage, 6);
    EXPECT_EQ(unit.CurrentStats.speed, 300);
    EXPECT_EQ(unit.CurrentStats.armor, 2);
    EXPECT_EQ(unit.MaxStats.damage, 6);

    unit.CurrentStats.health = 4;
    // The arguments are added to 1 as factors for damage, speed and armour: 6 × 2 = 12, 300 × 1.5
    // = 450, 2 × 2 = 4. Health is lowered to 4 first so that an unwanted refill would show.
    unit.ScaleCombatStats(1.0f, 0.5f, 1.0f);
    EXPECT_EQ(unit.CurrentStats.damage, 12);
    EXPECT_EQ(unit.CurrentStats.speed, 450);
    EXPECT_EQ(unit.CurrentStats.armor, 4);
    EXPECT_EQ(unit.MaxStats.health, 10) << "scaling keeps the maximum health";
    EXPECT_EQ(unit.CurrentStats.health, 4);
}

TEST_F(UnitLifecycleTest, WithoutALocalPlayerTheRunDataKeysReadTheirInitialValues) {
    manager->ClearPlayer();
    ASSERT_EQ(PlayerRunData::GetLocal(), nullptr);
    EXPECT_EQ(LocalRunData::OrDefaults().GetInt("dodge_cap"), 60);
    Unit& unit = MakeUnit();
    unit.CurrentStats.dodge = 0.9f;
    engine::LogCapture log;
    // The cap of 60 cuts the 0.9 dodge to 0.6. A draw has to be below it: 0.59 dodges, 0.6 is hit.
    Script({0.59f});
    EXPECT_EQ(unit.TakeDamage(1, nullptr, true, false, {}, 1.0f, false)[2], 1);
    Script({0.6f});
    EXPECT_EQ(unit.TakeDamage(1, nullptr, true, false, {}, 1.0f, false)[2], 0);
    EXPECT_FLOAT_EQ(unit.BurningTickInterval, 0.5f);
    EXPECT_EQ(log.Count(engine::LogLevel::WARNING), 0);
}

}  // namespace
