/*
 * Checks player shots and explosions from leaving the pool to going back to it. Shots come from
 * Fire, from WeaponStatCalculator or straight from the pool; a test then either calls the hit
 * box's methods by hand, without waiting for a collision, or runs frames with Step.
 * SetTobeDisabled ends a flight and queues the object, and the next request for that template gets
 * it again. Several tests rest on that reuse: a new flight must not inherit anything from the last
 * one.
 */
#include <gtest/gtest.h>

#include <numbers>
#include <vector>

#include <algorithm>
#include <set>

#include "combat/effects/exploding_effect.h"
#include "combat/effects/null_effect.h"
#include "core/framework/app_state.h"
#include "tests/combat/projectiles/projectile_fixture.h"

namespace {

using test::ProjectileTest;

// The caller keeps a shared pointer to the effect, so it can still read the value after a shot has
// spent its own copy.
std::shared_ptr<Effect> OnCritEffect(const char* key, int value) {
    auto effect = std::make_shared<NullEffect>();
    effect->Key = key;
    effect->value = value;
    return effect;
}

// A shot survives one hit for each pierce and bounce, and the hit after those returns it: 1 pierce
// and 1 bounce make three hits. Damage is read before each hit, so every list starts at the full
// value. The second case shows the bounce being spent first, 10 to 5, and then the pierce, 5 to 3.
TEST_F(ProjectileTest, PiercesAndBouncesLoseDamageUntilTheLastHitReturnsIt) {
    struct Case {
        const char* name;
        int piercing;
        int bounce;
        int damage;
        std::vector<int> damageAtEachHit;
    };
    const Case cases[] = {
        {"pierces twice", 2, 0, 10, {10, 7, 4}},
        {"bounces first, then pierces", 1, 1, 10, {10, 5, 3}},
        {"one damage stays one", 2, 0, 1, {1, 1, 1}},
        {"no pierce, no bounce", 0, 0, 10, {10}},
    };
    Unit& target = MakeUnit("Target", {300.0f, 0.0f});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RangedWeaponStats stats = Stats(c.damage);
        stats.Piercing = c.piercing;
        stats.Bounce = c.bounce;
        PlayerProjectile& projectile = Fire(stats);
        HitBox& box = *projectile.GetHitBox();
        for (size_t hit = 0; hit < c.damageAtEachHit.size(); ++hit) {
            ASSERT_FALSE(projectile.IsBeingDisabled()) << "hit " << hit;
            EXPECT_EQ(box.Damage, c.damageAtEachHit[hit]) << "hit " << hit;
            box.HitSomething(target);
        }
        EXPECT_TRUE(projectile.IsBeingDisabled());
        EXPECT_FALSE(projectile.GetSceneObject().IsActiveSelf());
    }
    EXPECT_EQ(pool->QueuedCount(BULLET), 1u) << "one object served every shot";
}

TEST_F(ProjectileTest, AHitUnitIsIgnoredUntilTheNextHitButEarlierOnesMayBeHitAgain) {
    Unit& first = MakeUnit("First", {300.0f, 0.0f});
    Unit& second = MakeUnit("Second", {300.0f, 100.0f});
    RangedWeaponStats stats = Stats();
    stats.Piercing = 5;
    HitBox& box = *Fire(stats).GetHitBox();
    box.HitSomething(first);
    EXPECT_TRUE(box.Ignores(first));
    box.HitSomething(second);
    EXPECT_FALSE(box.Ignores(first));
    EXPECT_TRUE(box.Ignores(second));
}

// The crit is reported before the hit it belongs to, and the order matters: the crit turns the
// effect's value of 1 into one Bounce, which HitSomething then spends instead of ending the shot.
// On the second contact the effect is gone, so the same two calls return the projectile.
TEST_F(ProjectileTest, ABounceOnCritServesTheSameHitAndIsUsedUp) {
    Unit& target = MakeUnit("Target", {300.0f, 0.0f});
    EffectList effects{OnCritEffect("effect_bounce_on_crit", 1)};
    PlayerProjectile& projectile = Fire(Stats(), {}, 0.0f, &effects);
    HitBox& box = *projectile.GetHitBox();

    box.CriticallyHitSomething(target);
    EXPECT_EQ(projectile.WeaponStats->Bounce, 1);
    EXPECT_TRUE(box.Effects->empty()) << "used up";
    box.HitSomething(target);
    EXPECT_FALSE(projectile.IsBeingDisabled()) << "the crit's bounce carried it on";
    EXPECT_EQ(projectile.WeaponStats->maxRange, 99999) << "a bounced shot has no range limit";

    box.CriticallyHitSomething(target);
    box.HitSomething(target);
    EXPECT_TRUE(projectile.IsBeingDisabled());
    EXPECT_EQ(effects.front()->value, 1) << "the shot consumed its own copy";
}

TEST_F(ProjectileTest, FliesItsRangePlusAMarginThenReturns) {
    struct Case {
        bool aiming;
        int aliveAfter;
        int goneAfter;
    };
    // 10 pixels a frame against a range of 400: + 100 normally, + 50 while aiming by hand.
    for (const Case c : {Case{false, 48, 52}, Case{true, 43, 47}}) {
        SCOPED_TRACE(c.aiming ? "aiming" : "auto");
        AppState::Instance().UseAimJoystick = c.aiming;
        PlayerProjectile& projectile = Fire(Stats());
        // At 10 pixels a frame, 400 + 100 is used up around frame 50 and 400 + 50 around frame 45.
        // The checks sit two frames to either side, so the exact frame of the return is left open.
        Step(c.aliveAfter);
        EXPECT_FALSE(projectile.IsBeingDisabled());
        Step(c.goneAfter - c.aliveAfter);
        EXPECT_TRUE(projectile.IsBeingDisabled());
    }
}

TEST_F(ProjectileTest, EachTemplateHasItsOwnQueueAndNothingIsQueuedTwice) {
    Projectile* bullet = pool->DequeueProjectile(BULLET);
    Projectile* other = pool->DequeueProjectile(OTHER);
    ASSERT_NE(bullet, nullptr);
    ASSERT_NE(other, nullptr);
    // These projectiles were dequeued by hand, so InitData is called by hand too; its path names
    // the queue each one goes back to.
    bullet->InitData({}, {}, BULLET, nullptr);
    other->InitData({}, {}, OTHER, nullptr);
    bullet->SetTobeDisabled();
    bullet->SetTobeDisabled();
    other->SetTobeDisabled();
    EXPECT_EQ(pool->QueuedCount(BULLET), 1u);
    EXPECT_EQ(pool->QueuedCount(OTHER), 1u);

    EXPECT_EQ(pool->DequeueProjectile(""), bullet) << "no template means the default one";
    // The bullet queue is empty again here, so the pool must make a new copy instead of lending
    // the one queued under OTHER.
    Projectile* fresh = pool->DequeueProjectile(BULLET);
    EXPECT_NE(fresh, bullet);
    EXPECT_NE(fresh, other);
    EXPECT_EQ(pool->DequeueProjectile(OTHER), other);
}

TEST_F(ProjectileTest, AProjectileReturningDuringTheWalkLeavesTheOthersTicked) {
    PlayerProjectile& first = Fire(Stats());
    RangedWeaponStats spent = Stats();
    // Even with the margin the range is -200 + 100 = -100, so this shot returns on its first tick,
    // while the live list is being walked. If its removal shifted the list under the walk, the
    // last shot could be skipped and stay at 0.
    spent.maxRange = -200;
    PlayerProjectile& middle = Fire(spent);
    PlayerProjectile& last = Fire(Stats());
    Step();
    EXPECT_TRUE(middle.IsBeingDisabled());
    EXPECT_EQ(pool->LiveCount(), 2u);
    EXPECT_FLOAT_EQ(first.GetTransform().Position().x, 10.0f);
    EXPECT_FLOAT_EQ(last.GetTransform().Position().x, 10.0f);
}

TEST_F(ProjectileTest, AReusedProjectileForgetsTheKillsOfItsLastWeapon) {
    Unit& target = MakeUnit("Target");
    PlayerProjectile& projectile = Fire(Stats());
    int kills = 0;
    projectile.GetHitBox()->OnKilledThins.Add([&kills](Unit&) { ++kills; });
    projectile.SetTobeDisabled();
    PlayerProjectile& again = Fire(Stats());
    // If the pool handed out another object, a count of 0 would prove nothing, so the test stops
    // here in that case.
    ASSERT_EQ(&again, &projectile);
    again.GetHitBox()->KilledSomething(target);
    EXPECT_EQ(kills, 0);
}

TEST_F(ProjectileTest, AShotCarriesItsOwnCopyOfTheStats) {
    RangedWeaponStats stats = Stats(12);
    stats.Piercing = 3;
    PlayerProjectile& projectile = Fire(stats, {5.0f, 5.0f}, 90.0f);
    EXPECT_NEAR(projectile.velocity.x, 0.0f, 1e-3f);
    EXPECT_NEAR(projectile.velocity.y, 600.0f, 1e-3f);
    EXPECT_EQ(projectile.GetDamage(), 12);
    projectile.WeaponStats->Piercing = 0;
    EXPECT_EQ(stats.Piercing, 3);
    EXPECT_EQ(projectile.From(), nullptr);
}

TEST_F(ProjectileTest, FromAUnitWithoutOwnerAtAGivenOrARandomAngle) {
    Unit& unit = MakeUnit("Origin", {100.0f, 0.0f});
    // This angle is in radians, unlike the degrees given to Fire. π/2 flies straight up, and the
    // knockback points 45 degrees further, at 135: √2 times its cosine and sine gives (-1, 1).
    Projectile* aimed = WeaponStatCalculator::SpawnProjectileFromUnit(nullptr, unit, Stats(), false, spawner,
                                                                      std::numbers::pi_v<float> / 2.0f);
    ASSERT_NE(aimed, nullptr);
    EXPECT_NEAR(aimed->velocity.x, 0.0f, 1e-3f);
    EXPECT_NEAR(aimed->velocity.y, 600.0f, 1e-3f);
    EXPECT_FLOAT_EQ(aimed->GetTransform().Position().x, 100.0f);
    EXPECT_NEAR(aimed->GetHitBox()->Knockback_direction.x, -1.0f, 1e-4f) << "45 degrees beyond the flight, length √2";
    EXPECT_NEAR(aimed->GetHitBox()->Knockback_direction.y, 1.0f, 1e-4f);

    // The only enemy is the unit itself: no target, so the direction stays the random one.
    spawner->AddEnemy(unit);
    // Set before the spawn that draws it: the integer 0 makes the random direction 0 degrees,
    // hence a velocity of (600, 0).
    random->integers = {0};
    Projectile* undirected = WeaponStatCalculator::SpawnProjectileFromUnit(nullptr, unit, Stats(), true, spawner, 0.0f);
    ASSERT_NE(undirected, nullptr);
    EXPECT_NEAR(undirected->velocity.x, 600.0f, 1e-3f);
    EXPECT_NEAR(undirected->velocity.y, 0.0f, 1e-3f);
}

TEST_F(ProjectileTest, ExplosionsComeBackAfterThreeSecondsAndAreReused) {
    ExplodingEffect effect;
    std::vector<PlayerExplosion*> first;
    for (int i = 0; i < 10; ++i) {
        first.push_back(
            WeaponStatCalculator::SpawnExplosion(nullptr, effect, {}, 1, 1.0f, 0.0f, 0.0f, std::nullopt, false, {}));
    }
    EXPECT_EQ(std::set<PlayerExplosion*>(first.begin(), first.end()).size(), 10u);
    EXPECT_EQ(pool->QueuedExplosions(), 0u);
    // Three seconds are 180 frames at 60 a second; the other five are slack for the return.
    Step(185);
    EXPECT_EQ(pool->QueuedExplosions(), 10u);
    for (int i = 0; i < 10; ++i) {
        PlayerExplosion* again =
            WeaponStatCalculator::SpawnExplosion(nullptr, effect, {}, 1, 1.0f, 0.0f, 0.0f, std::nullopt, false, {});
        EXPECT_NE(std::find(first.begin(), first.end(), again), first.end());
    }
}

TEST_F(ProjectileTest, ExplosionSmokeAndSizeFollowTheEffectAndTheRun) {
    ExplodingEffect effect;
    effect.Scale = 1.5f;
    effect.BaseSmokeAmount = 10;
    PlayerExplosion* explosion = WeaponStatCalculator::SpawnExplosion(nullptr, effect, {7.0f, 8.0f}, 1, 1.0f, 0.0f,
                                                                      0.0f, std::nullopt, false, {});
    ASSERT_NE(explosion, nullptr);
    const auto& burst = explosion->GetComponent<engine::ParticleSystem>()->Settings().bursts.front();
    EXPECT_EQ(burst.minCount, 15);
    EXPECT_EQ(burst.maxCount, 15);
    EXPECT_FLOAT_EQ(explosion->GetTransform().Position().x, 7.0f);

    struct Case {
        int size;
        float scale;
        float expected;
    };
    // Size works as a percentage on top of the scale: 1.5 × (1 + 20 / 100) = 1.8. A size of -100
    // would give 0, and the lower limit of 0.1 applies instead.
    for (const Case c : {Case{20, 1.5f, 1.8f}, Case{0, 1.0f, 1.0f}, Case{-100, 1.0f, 0.1f}}) {
        local->SetInt("explosion_size", c.size);
        explosion->SetArea(*local, c.scale);
        EXPECT_NEAR(explosion->GetTransform().LocalScale().x, c.expected, 1e-5f) << c.size;
    }
}

TEST_F(ProjectileTest, AnExplosionHitsEachUnitOnce) {
    Unit& unit = MakeUnit("Unit", {0.0f, 0.0f}, 100);
    std::vector<test::TookDamageReport> reports;
    test::RecordTookDamage(unit, reports);
    ExplodingEffect effect;
    WeaponStatCalculator::SpawnExplosion(nullptr, effect, {}, 5, 1.0f, 0.0f, 0.0f, std::nullopt, false, {});
    Step(3);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports.front().damage, 5);
    // Moving away and back brings the unit into the trigger a second time. The nine frames stepped
    // in all are far short of three seconds, so the explosion is still out and must remember whom
    // it has hit.
    unit.GetTransform().SetPosition({1000.0f, 0.0f});
    Step(3);
    unit.GetTransform().SetPosition({0.0f, 0.0f});
    Step(3);
    EXPECT_EQ(reports.size(), 1u);
}

}  // namespace
