/*
 * Places turrets through the structure fixture, puts units at chosen distances, steps the engine
 * and reads back the turret's target, shooting state, aim and cooldown. Units become known through
 * the turret's range list, so a test steps after placing or moving a unit and before it looks. The
 * later tests count a unit's death listeners to check that the list subscribes once per unit and
 * lets go on exit, on death and on recycling. Tests that loop over cases share one engine, so each
 * pass deactivates its turret and units and steps once more before the next.
 */
#include <gtest/gtest.h>

#include <memory>

#include "combat/effects/effect.h"
#include "combat/structures/turret.h"
#include "combat/weapons/ranged_weapon_stats.h"
#include "core/run/player_run_data.h"
#include "engine/physics/collider_2d.h"
#include "tests/combat/structures/structure_fixture.h"

namespace {

using test::StructureTest;

class TurretTest : public StructureTest {
protected:
    Turret& PlaceTurret(const TurretEffect& effect) { return Place<Turret>(StructureTemplates::TURRET, effect); }
};

TEST_F(TurretTest, TargetsTheNearestListedUnit) {
    Turret& turret = PlaceTurret(*TurretData());
    // The farther unit, 150 away against 80, is made first, so picking by order of creation would
    // give the wrong answer.
    MakeEnemy("Far", {150.0f, 0.0f});
    Unit& nearUnit = MakeEnemy("Near", {0.0f, -80.0f});
    Step(2);
    EXPECT_EQ(turret.Target(), &nearUnit);
}

// Two units at the same distance: the one that came into range first stays the target, whichever was made first.
TEST_F(TurretTest, ATieKeepsTheUnitThatEnteredFirst) {
    for (bool leftFirst : {true, false}) {
        SCOPED_TRACE(leftFirst ? "left enters first" : "right enters first");
        Turret& turret = PlaceTurret(*TurretData());
        // Both start 500 away and are later divided by 5 to x = -100 and x = 100, an exact tie in
        // distance.
        Unit& left = MakeEnemy("Left", {-500.0f, 0.0f});
        Unit& right = MakeEnemy("Right", {500.0f, 0.0f});
        Unit& first = leftFirst ? left : right;
        Unit& second = leftFirst ? right : left;
        first.GetTransform().SetPosition({first.GetTransform().Position().x / 5.0f, 0.0f});
        // This step between the two moves sets the order of entry. If both moved before one step,
        // they would come into range together.
        Step();
        second.GetTransform().SetPosition({second.GetTransform().Position().x / 5.0f, 0.0f});
        Step(2);
        EXPECT_EQ(turret.Target(), &first);
        turret.GetSceneObject().SetActive(false);
        left.GetSceneObject().SetActive(false);
        right.GetSceneObject().SetActive(false);
        Step();
    }
}

TEST(TurretCooldownTest, RedrawsWithinSevenTenthsToThirteenTenthsOfTheBase) {
    struct Case {
        float base;
        float low;
        float high;
    };
    // The draw spans 0.7 to 1.3 times the base: 60 gives 42 to 78. For a base of 1 the lower end
    // would be 0.7, but it is held at 1.
    for (Case c : {Case{1.0f, 1.0f, 1.3f}, Case{60.0f, 42.0f, 78.0f}}) {
        SCOPED_TRACE(c.base);
        engine::Engine engine;
        auto scripted = std::make_unique<test::ScriptedRandom>();
        // The reference is taken before the pointer moves into the engine, which owns the
        // generator from then on.
        test::ScriptedRandom& random = *scripted;
        engine.SetRandom(std::move(scripted));
        // One fraction is used per draw, so the first call below gets the low end and the second
        // the high end.
        random.fractions = {0.0f, 1.0f};
        EXPECT_FLOAT_EQ(Turret::DrawCooldown(c.base), c.low);
        EXPECT_FLOAT_EQ(Turret::DrawCooldown(c.base), c.high);
    }
}

TEST_F(TurretTest, ShootsOnlyWithinTheRangeBothEndsIncluded) {
    struct Case {
        float distance;
        bool shoots;
    };
    for (Case c : {Case{49.0f, false}, Case{50.0f, true}, Case{200.0f, true}, Case{201.0f, false}}) {
        SCOPED_TRACE(c.distance);
        Turret& turret = PlaceTurret(*TurretData(60, 50, 200));
        Unit& enemy = MakeEnemy("Enemy", {0.0f, c.distance});
        Step(2);
        // The unit is listed in each case, even at 49 and 201, so a refusal to shoot comes from
        // the range check and not from an unseen unit.
        ASSERT_EQ(turret.ListedUnits().size(), 1u);
        EXPECT_EQ(turret.IsShooting(), c.shoots);
        turret.GetSceneObject().SetActive(false);
        enemy.GetSceneObject().SetActive(false);
        Step();
    }
}

// The volley leaves at the angle the shot began with, from the last aim when the target died meanwhile: taken
// unsigned when the shot began, so a lost target below the turret gets it mirrored above.
TEST_F(TurretTest, ATargetThatDiesDuringTheShotStillGetsOneVolleyAtTheOldAngle) {
    struct Case {
        engine::Vector2 at;
        bool dies;
        float angle;
    };
    for (Case c : {Case{{100.0f, 100.0f}, true, 45.0f}, Case{{100.0f, -100.0f}, true, 45.0f},
                   Case{{100.0f, -100.0f}, false, -45.0f}}) {
        SCOPED_TRACE(testing::Message() << c.at.y << (c.dies ? " dies" : " lives"));
        Turret& turret = PlaceTurret(*TurretData());
        Unit& enemy = MakeEnemy("Enemy", c.at);
        Step(2);
        ASSERT_TRUE(turret.IsShooting());
        // Death falls between the start of the shot, reached by the steps above, and the volley,
        // which is fired by hand below.
        if (c.dies) enemy.Die(nullptr, {}, false);
        // Counted afresh in each pass, because the pool is shared and only the difference of one
        // matters.
        size_t before = pool->LiveCount();
        turret.Shoot();
        ASSERT_EQ(pool->LiveCount(), before + 1);
        EXPECT_NEAR(turret.AimAngle(), c.angle, 0.01f);
        // With the target gone the shot ends together with its volley; with a living target it is
        // still running here.
        EXPECT_EQ(turret.IsShooting(), !c.dies);
        if (c.dies) {
            // 42 is the lowest draw for a base of 60, 0.7 × 60.
            EXPECT_GE(turret.Cooldown(), 42.0f);
        }
        turret.GetSceneObject().SetActive(false);
        enemy.GetSceneObject().SetActive(false);
        Step();
    }
}

TEST_F(TurretTest, TheShootClipFiresTheVolleyAndItsEndDrawsTheNextCooldown) {
    Turret& turret = PlaceTurret(*TurretData(60));
    Unit& enemy = MakeEnemy("Enemy", {120.0f, 0.0f}, 100);
    Step(2);
    ASSERT_TRUE(turret.IsShooting());
    int frames = 0;
    // The frame limit turns a clip that does not end into a failed check instead of an endless
    // loop.
    while (turret.IsShooting() && frames++ < 60)
        Step();
    EXPECT_FALSE(turret.IsShooting());
    // Slightly below the lowest draw of 42, so a tick or two already counted off does not fail the
    // test.
    EXPECT_GE(turret.Cooldown(), 40.0f);
    // Gives the projectile time to cover the 120 units. Health then falls from 100 to 95, a loss
    // of 5 in total.
    Step(30);
    EXPECT_EQ(enemy.CurrentStats.health, 95);
}

TEST_F(TurretTest, StructuresCooldownReductionShortensTheBaseCooldown) {
    Turret& plain = PlaceTurret(*TurretData(60));
    EXPECT_FLOAT_EQ(plain.BaseCooldown(), 60.0f);
    auto battery = std::make_shared<Effect>();
    // The key names the stat that the effect scales with, and the value is the percentage of that
    // stat which becomes cooldown reduction.
    battery->Key = "stat_engineering";
    battery->value = 50;
    local->GetContainer<EffectList>("structures_cooldown_reduction")->push_back(battery);
    local->SetInt("stat_engineering", 20);
    // A second turret is placed after the run data changed, so the test does not depend on a
    // standing turret noticing the change.
    Turret& reduced = PlaceTurret(*TurretData(60));
    // 20 engineering at 50 % is a 10 % bonus.
    EXPECT_FLOAT_EQ(reduced.BaseCooldown(), 60.0f / 1.1f);
}

class TurretRangeListTest : public StructureTest {
protected:
    // The base fixture is constructed before this initialiser runs, so the engine is ready for
    // placing. Being a reference, the member has to be bound here.
    TurretRangeListTest() : turret(Place<Turret>(StructureTemplates::TURRET, *TurretData())) {}

    Turret& turret;
};

TEST_F(TurretRangeListTest, ListsAUnitOnceAndDropsItWithItsLastCollider) {
    test::CountedUnit& unit = MakeCountedEnemy({100.0f, 0.0f});
    Step(2);
    EXPECT_EQ(turret.ListedUnits().size(), 1u);
    EXPECT_EQ(unit.DeathListeners(), 1u);
    // The unit has two colliders in range. Losing the hurt box leaves the main one, so the unit
    // has to stay listed until that goes too.
    unit.GetHurtBox()->DisableCollider();
    Step();
    EXPECT_EQ(turret.ListedUnits().size(), 1u);
    unit.MainCollider()->SetEnabled(false);
    Step();
    EXPECT_TRUE(turret.ListedUnits().empty());
    EXPECT_EQ(unit.DeathListeners(), 0u);
}

TEST_F(TurretRangeListTest, ForgetsAUnitThatDies) {
    test::CountedUnit& unit = MakeCountedEnemy({100.0f, 0.0f});
    Step(2);
    ASSERT_EQ(turret.Target(), &unit);
    unit.Die(nullptr, {}, false);
    // No step lies between the death and these checks: the list, the target and the subscription
    // are cleared within the call itself.
    EXPECT_TRUE(turret.ListedUnits().empty());
    EXPECT_EQ(turret.Target(), nullptr);
    EXPECT_EQ(unit.DeathListeners(), 0u);
}

TEST_F(TurretRangeListTest, ARecycledTurretListensToNoOldUnit) {
    test::CountedUnit& unit = MakeCountedEnemy({100.0f, 0.0f});
    Step(2);
    ASSERT_EQ(unit.DeathListeners(), 1u);
    turret.Die(nullptr, {}, true);
    // Called by hand in place of waiting for the animation. The unit has not moved, so the
    // subscription must be dropped by the turret's own clean-up; one left behind would make the
    // count 2 after the reuse below.
    turret.DeathAniamtionFinished();
    EXPECT_EQ(unit.DeathListeners(), 0u);
    // Back from the pool in the same place: the unit is listed afresh, once.
    turret.Init();
    turret.SetData(*TurretData());
    Step(2);
    EXPECT_EQ(turret.ListedUnits().size(), 1u);
    EXPECT_EQ(unit.DeathListeners(), 1u);
}

}  // namespace
