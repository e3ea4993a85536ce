/*
 * Checks when an enemy winds up to shoot, how its cooldown runs, and where its projectiles start
 * and fly. `Shooter` spawns an enemy with the attack component, and a test then either drives the
 * controller's fixed updates and animation ends or calls Shoot directly. Results are read from the
 * projectiles in flight, so tests that fire more than once clear them away in between. Scripted
 * fractions replace the random draws and are used up in order, which makes the order of draws part
 * of what is tested.
 */
#include "combat/enemies/shooting_attack_behavior.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

#include "combat/projectiles/enemy_projectile.h"
#include "core/run/player_run_data.h"
#include "engine/core/scene_manager.h"
#include "tests/combat/enemies/enemy_fixture.h"

namespace {

constexpr float PI = std::numbers::pi_v<float>;

class ShootingAttackBehaviorTest : public test::EnemyTest {
protected:
    /// A shooter that stays where it is placed, firing slow enemy bullets; its cooldown is one frame.
    ShootingAttackBehavior& Shooter(std::function<void(ShootingAttackBehavior&)> configure = {},
                                    engine::Vector2 at = {}) {
        EnemyDescription<MonsterController> description;
        description.sprite = "monster_spitter";
        description.attack = [configure](engine::SceneObject& behaviours) {
            auto& shooting = behaviours.AddComponent<ShootingAttackBehavior>();
            shooting.ProjectileScene = EnemyTemplates::ENEMY_PROJECTILE;
            shooting.ProjectileSpeed = 10;
            shooting.CoolDown = 1.0f;
            shooting.MaxCDRandomization = 0;
            // Runs last, so a test can override any of the defaults above.
            if (configure) configure(shooting);
        };
        // `shooter` points to the newest enemy only; in tests that loop over cases the earlier
        // ones are no longer reachable through it.
        shooter = &Spawn(description, at);
        return *shooter->GetSceneObject().GetComponentInChildren<ShootingAttackBehavior>();
    }

    // Deactivated projectiles drop out of this list, which is how the tests below clear a volley
    // before the next one.
    std::vector<EnemyProjectile*> InFlight() { return engine.Scenes().FindObjectsOfType<EnemyProjectile>(); }

    /// The directions of the projectiles in flight, in radians, sorted.
    std::vector<float> Directions() {
        std::vector<float> directions;
        for (const EnemyProjectile* projectile : InFlight())
            directions.push_back(std::atan2(projectile->velocity.y, projectile->velocity.x));
        // Sorted, so that the tests do not depend on the order in which the scene returns its
        // objects.
        std::sort(directions.begin(), directions.end());
        return directions;
    }

    MonsterController* shooter = nullptr;
};

TEST_F(ShootingAttackBehaviorTest, WindsUpOnlyWithTheTargetWithinItsRangeBothEndsIncluded) {
    struct Case {
        int minRange;
        int maxRange;
        float distance;
        bool fires;
    };
    // The range 0 to 0 admits only a target at distance 0; it does not mean unlimited.
    const Case cases[] = {
        {0, 0, 0.0f, true},     {0, 0, 1.0f, false},     {50, 150, 49.0f, false},
        {50, 150, 50.0f, true}, {50, 150, 150.0f, true}, {50, 150, 151.0f, false},
    };
    for (const Case& c : cases) {
        ShootingAttackBehavior& shooting = Shooter([&](ShootingAttackBehavior& s) {
            s.MinRange = c.minRange;
            s.MaxRange = c.maxRange;
            // Above the idle range of 1 to 2, so the attack speed cannot be mistaken for the idle
            // speed when the shooter does not fire.
            s.AttackAnimSpeed = 2.5f;
        });
        target->SetPosition({0.0f, c.distance});
        // One step is enough, because the cooldown set up by the helper is a single frame.
        shooter->OnFixUpdate();
        EXPECT_EQ(shooting.Busy, c.fires) << c.distance << " in [" << c.minRange << ", " << c.maxRange << "]";
        EXPECT_FLOAT_EQ(shooter->GetAnimator()->Speed(), c.fires ? 2.5f : shooter->IdlePlaybackSpeed);
    }
}

TEST_F(ShootingAttackBehaviorTest, TheInitialCountdownHoldsTheFirstCooldownBack) {
    ShootingAttackBehavior& shooting = Shooter([](ShootingAttackBehavior& s) {
        s.CoolDown = 60.0f;
        s.InitialCoolDown = 30;
    });
    // Read back instead of written as a number, because only the change from here on matters.
    const float first = shooting.Countdown();
    for (int i = 0; i < 30; ++i)
        shooter->OnFixUpdate();
    EXPECT_EQ(shooting.InitialCountdown(), 0);
    EXPECT_FLOAT_EQ(shooting.Countdown(), first);
    // The 30 steps before went to the initial countdown alone; this one is the first to take 1 off
    // the regular cooldown.
    shooter->OnFixUpdate();
    EXPECT_FLOAT_EQ(shooting.Countdown(), first - 1.0f);
}

TEST_F(ShootingAttackBehaviorTest, TheEndOfEitherAttackStateFreesTheShooterWithANewCooldown) {
    const std::pair<const char*, bool> cases[] = {{"Shoot", true}, {"Shoot_Long", true}, {"Death", false}};
    for (auto [state, frees] : cases) {
        ShootingAttackBehavior& shooting = Shooter([](ShootingAttackBehavior& s) {
            s.CoolDown = 60.0f;
            s.MaxCDRandomization = 10;
        });
        // Set by hand in place of a wind-up, so the test needs no target in range.
        shooting.Busy = true;
        const float before = shooting.Countdown();
        shooter->OnFixUpdate();
        EXPECT_FLOAT_EQ(shooting.Countdown(), before) << "no countdown while busy";
        // The highest draw gives the longest cooldown, 60 + 10 = 70. It is set after the spawn,
        // which could otherwise use it up.
        random->fractions = {1.0f};
        shooter->OnAnimationFinished(state);
        EXPECT_EQ(shooting.Busy, !frees) << state;
        EXPECT_FLOAT_EQ(shooting.Countdown(), frees ? 70.0f : before) << state;
        // The "Death" row takes no new cooldown, so its draw is left over and must not reach a
        // later one.
        random->fractions.clear();
    }
}

TEST_F(ShootingAttackBehaviorTest, AConstantSpreadFansTheVolleyEvenlyAndASingleShotKeepsTheRandomSpread) {
    // The target lies on the diagonal, so the middle shot flies at π/4 and the outer two 0.5 to
    // either side of it.
    target->SetPosition({100, 100});
    ShootingAttackBehavior& fan = Shooter([](ShootingAttackBehavior& s) {
        s.NumberProjectiles = 3;
        s.ProjectileSpread = 0.5f;
        s.ConstantSpread = true;
    });
    fan.Shoot();
    const std::vector<float> directions = Directions();
    ASSERT_EQ(directions.size(), 3u);
    EXPECT_NEAR(directions[0], PI / 4 - 0.5f, 1e-4);
    EXPECT_NEAR(directions[1], PI / 4, 1e-4);
    EXPECT_NEAR(directions[2], PI / 4 + 0.5f, 1e-4);
    for (const EnemyProjectile* projectile : InFlight()) {
        EXPECT_NEAR(projectile->velocity.Magnitude(), 10.0f, 1e-4);
        const float turned = projectile->GetTransform().Rotation() * PI / 180.0f;
        // The rotation is in degrees and the flight angle comes from atan2, so the two may differ
        // by a full turn. std::remainder folds the difference into -π to π, where equal directions
        // give 0.
        EXPECT_NEAR(std::remainder(turned - std::atan2(projectile->velocity.y, projectile->velocity.x), 2 * PI), 0.0f,
                    1e-4)
            << "turned along its flight";
        projectile->GetSceneObject().SetActive(false);
    }

    // `ConstantSpread` is still on, but a single projectile ignores it. The highest draw turns the
    // shot by the full 0.5.
    fan.NumberProjectiles = 1;
    random->fractions = {1.0f};
    fan.Shoot();
    ASSERT_EQ(Directions().size(), 1u);
    EXPECT_NEAR(Directions()[0], PI / 4 + 0.5f, 1e-4) << "one projectile keeps the random spread";
}

TEST_F(ShootingAttackBehaviorTest, ARandomDirectionIsAShareOfAnAngleInAHalfTurnEitherWay) {
    struct Case {
        float share;
        float angle;
        float expected;
    };
    // The angle fraction runs from -π at 0 to π at 1, and the share multiplies it: 0.5 × π = π/2.
    // A share of 0 gives direction 0 whatever the angle, even though the target stands at π/2, so
    // the aim plays no part.
    const Case cases[] = {{1.0f, 0.0f, -PI}, {1.0f, 1.0f, PI}, {0.5f, 1.0f, PI / 2}, {0.0f, 0.3f, 0.0f}};
    target->SetPosition({0, 100});
    ShootingAttackBehavior& shooting = Shooter([](ShootingAttackBehavior& s) { s.RandomDirection = true; });
    for (const Case& c : cases) {
        // The leading 0.5 is a middle draw taken before the share and the angle, and it adds no
        // turn.
        random->fractions = {0.5f, c.share, c.angle};
        shooting.Shoot();
        ASSERT_EQ(InFlight().size(), 1u);
        EnemyProjectile& projectile = *InFlight().front();
        // Compares components instead of angles, because -π and π are the same direction.
        EXPECT_NEAR(projectile.velocity.x, 10.0f * std::cos(c.expected), 1e-3) << c.share << " × " << c.angle;
        EXPECT_NEAR(projectile.velocity.y, 10.0f * std::sin(c.expected), 1e-3) << c.share << " × " << c.angle;
        projectile.GetSceneObject().SetActive(false);
    }
}

TEST_F(ShootingAttackBehaviorTest, ShootingInItsOwnDirectionAimsAlongItsMovement) {
    target->SetPosition({100, 0});
    ShootingAttackBehavior& shooting = Shooter([](ShootingAttackBehavior& s) { s.ShootInUnitDirection = true; });
    // The target lies along +x, so an aimed shot would have angle 0; only the movement explains
    // -π/2.
    shooter->CurrentMovement = {0, -5};
    shooting.Shoot();
    ASSERT_EQ(Directions().size(), 1u);
    EXPECT_NEAR(Directions()[0], -PI / 2, 1e-4);
}

TEST_F(ShootingAttackBehaviorTest, ExactlyTheFirstProjectileOfAVolleyLandsOnTheAimPoint) {
    target->SetPosition({300, 0});
    ShootingAttackBehavior& shooting = Shooter([](ShootingAttackBehavior& s) {
        s.NumberProjectiles = 3;
        s.SpawnProjectilesOnTarget = true;
        s.ProjectileSpawnSpread = 100;
        s.AtleastOneProjectileOnTarget = true;
    });
    // Per projectile its direction, then (after the first) its place in the square.
    random->fractions = {0.5f, 0.5f, 0.0f, 1.0f, 0.5f, 1.0f, 0.5f};
    // The square has side 100 around (300, 0). After a direction draw for the first projectile,
    // the second takes 0.5 for direction and 0, 1 for its place, which gives (250, 50). The third
    // takes 0.5 and then 1, 0.5, which gives (350, 0). The first draws no place, so one more draw
    // there would shift all the later ones.
    shooting.Shoot();
    std::vector<engine::Vector2> placed;
    for (const EnemyProjectile* projectile : InFlight())
        placed.push_back(projectile->GetTransform().Position());
    // Exact equality works here because the scripted fractions give whole coordinates.
    const auto at = [&](engine::Vector2 point) { return std::count(placed.begin(), placed.end(), point); };
    ASSERT_EQ(placed.size(), 3u);
    EXPECT_EQ(at({300, 0}), 1);
    EXPECT_EQ(at({250, 50}), 1);
    EXPECT_EQ(at({350, 0}), 1);
}

TEST_F(ShootingAttackBehaviorTest, OnTheBordersAConstantSpreadRingsTheAimPoint) {
    target->SetPosition({300, 0});
    ShootingAttackBehavior& shooting = Shooter([](ShootingAttackBehavior& s) {
        s.NumberProjectiles = 4;
        s.SpawnProjectilesOnTarget = true;
        s.ProjectileSpawnSpread = 100;
        s.ProjectileSpawnOnlyOnBorders = true;
        s.ConstantSpread = true;
    });
    shooting.Shoot();
    std::vector<engine::Vector2> placed;
    for (const EnemyProjectile* projectile : InFlight())
        placed.push_back(projectile->GetTransform().Position());
    ASSERT_EQ(placed.size(), 4u);
    // Four projectiles stand a quarter turn apart at half the side, 50, from the aim point.
    for (engine::Vector2 expected : {engine::Vector2{350, 0}, {300, 50}, {250, 0}, {300, -50}}) {
        // Points placed on a circle carry rounding errors, so a small distance is accepted instead
        // of equality.
        EXPECT_TRUE(std::any_of(placed.begin(), placed.end(),
                                [&](engine::Vector2 p) { return engine::Vector2::Distance(p, expected) < 1e-3f; }))
            << expected.x << ", " << expected.y;
    }
}

TEST_F(ShootingAttackBehaviorTest, ProjectilesVanishWithTheirShooterOnlyWhenAuthoredSo) {
    for (bool vanish : {true, false}) {
        ShootingAttackBehavior& shooting =
            Shooter([vanish](ShootingAttackBehavior& s) { s.DeleteProjectileOnDeath = vanish; });
        shooting.Shoot();
        ASSERT_EQ(InFlight().size(), 1u);
        shooter->Die(nullptr, {}, false);
        Step(40);  // past the death animation
        EXPECT_EQ(InFlight().size(), vanish ? 0u : 1u) << vanish;
        // Clears the survivors, so that the next pass would count only its own projectile.
        for (EnemyProjectile* projectile : InFlight())
            projectile->SetTobeDisabled();
    }
}

TEST_F(ShootingAttackBehaviorTest, TheDamageGrowsByWaveAndThenAsEveryEnemyShot) {
    PlayerRunData::CurrentWave = 10;
    // Raises enemy damage here as well: 20 stands for 20 %, the factor 1.2. The wave bonus is
    // added first, 5 + 10 = 15, and the factor then gives 18.
    local->SetInt("enemy_health", 20);
    ShootingAttackBehavior& shooting = Shooter([](ShootingAttackBehavior& s) {
        s.Damage = 5;
        s.DamageInCreaseEachWave = 1.0f;
    });
    shooting.Shoot();
    ASSERT_EQ(InFlight().size(), 1u);
    EXPECT_EQ(InFlight().front()->GetDamage(), 18) << "round(1.2 × (5 + 1 × 10))";
}

}  // namespace
