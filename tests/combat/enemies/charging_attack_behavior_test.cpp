/*
 * Checks an attack that winds up, charges along a fixed vector and recovers. StartShoot fixes the
 * vector and stops the enemy, Shoot locks its movement and adds the charge speed, and the end of
 * the charge undoes both. Tests call these steps directly or let the cooldown start them through
 * Tick. The charger starts at the origin with the target 200 to its right, and a charge lasts 0.5
 * s, or 30 frames.
 */
#include "combat/enemies/charging_attack_behavior.h"

#include <gtest/gtest.h>

#include "combat/enemies/follow_player_movement_behavior.h"
#include "engine/render/animator.h"
#include "tests/combat/enemies/enemy_fixture.h"

namespace {

class ChargingAttackBehaviorTest : public test::EnemyTest {
protected:
    ChargingAttackBehaviorTest() {
        target->SetPosition({200, 0});
        enemy = &Instantiate(EnemyTemplates::CHARGER);
        charge = enemy->GetSceneObject().GetComponentInChildren<ChargingAttackBehavior>();
        charge->ChargeDuration = 0.5f;
        charge->ChargeSpeed = 640.0f;
    }

    MonsterController* enemy = nullptr;
    ChargingAttackBehavior* charge = nullptr;
};

TEST_F(ChargingAttackBehaviorTest, TheFirstChargeWaitsItsCooldownAndOnlyInRange) {
    charge->CoolDown = 60.0f;
    charge->MaxCdRandomization = 10;
    charge->MaxRange = 300;
    enemy->Stats->Speed = 0;     // it stays where it was placed
    random->fractions = {0.0f};  // 50 frames
    // The enemy was already spawned by the fixture, so it needs another Init to draw its first
    // cooldown from the values set above.
    enemy->Init();
    Tick(*enemy, 49);
    EXPECT_FALSE(enemy->GetAnimator()->IsInState(AttackBehavior::SHOOT_LONG_STATE));
    target->SetPosition({301, 0});
    Tick(*enemy, 3);
    EXPECT_FALSE(enemy->GetAnimator()->IsInState(AttackBehavior::SHOOT_LONG_STATE)) << "out of range it waits";
    // The countdown stops at zero while the target is out of range, so the charge can start as
    // soon as the target returns.
    EXPECT_FLOAT_EQ(charge->Countdown(), 0.0f);
    target->SetPosition({300, 0});
    random->fractions = {0.5f};  // the next cooldown: 60 frames, plus the charge
    Tick(*enemy, 2);
    EXPECT_TRUE(enemy->GetAnimator()->IsInState(AttackBehavior::SHOOT_LONG_STATE)) << "the range is inclusive";
    // 60 frames of cooldown plus 30 of charge make 90, less one frame already counted down: 89.
    EXPECT_NEAR(charge->Countdown(), 60.0f + 0.5f * 60.0f - 1.0f, 1e-3);
}

TEST_F(ChargingAttackBehaviorTest, StandsStillToWindUpThenChargesLockedAndRecovers) {
    charge->StartShoot();
    Tick(*enemy);
    EXPECT_FALSE(enemy->CanMove);
    EXPECT_EQ(enemy->CurrentMovement, engine::Vector2::Zero()) << "stands still from the wind-up";
    EXPECT_EQ(charge->ChargeVector(), (engine::Vector2{200, 0}));

    charge->Shoot();
    // Moved after the vector was fixed, so a charge that still aimed would turn upwards.
    target->SetPosition({0, 400});
    Tick(*enemy, 20);
    EXPECT_TRUE(enemy->CanMove);
    EXPECT_TRUE(enemy->MoveLocked);
    EXPECT_EQ(enemy->BonusSpeed, 640);
    EXPECT_EQ(enemy->CurrentMovement, (engine::Vector2{200, 0})) << "the charge ignores where the player went";
    EXPECT_GT(enemy->GetTransform().Position().x, 100.0f);

    // An odd speed, so that the return to the idle speed can be seen.
    enemy->GetAnimator()->SetSpeed(5.0f);
    // 20 + 12 = 32 frames, just past the 30 of the charge.
    Tick(*enemy, 12);
    EXPECT_FALSE(enemy->MoveLocked);
    EXPECT_EQ(enemy->BonusSpeed, 0);
    EXPECT_FLOAT_EQ(enemy->GetAnimator()->Speed(), enemy->IdlePlaybackSpeed);
    EXPECT_GT(enemy->CurrentMovement.y, 0.0f) << "walks after the player again";
}

TEST_F(ChargingAttackBehaviorTest, ARandomAimPointLiesInTheBoxAroundThePlayer) {
    charge->TargetType = ChargeTargetMode::RAND_POINT_AROUND_PLAYER;
    charge->MaxRange = 100;
    // The first fraction places x and the second y. Here x spans -20 to +50 around the player and
    // y spans -50 to +50, so the two draws hit opposite corners.
    random->fractions = {0.0f, 1.0f};
    charge->StartShoot();
    EXPECT_EQ(charge->ChargeVector(), (engine::Vector2{200 - 20, 50}));
    random->fractions = {1.0f, 0.0f};
    charge->StartShoot();
    EXPECT_EQ(charge->ChargeVector(), (engine::Vector2{200 + 50, -50}));
}

TEST_F(ChargingAttackBehaviorTest, TheEndOfTheWindUpDoublesTheAnimatorSpeed) {
    engine::Animator& animator = *enemy->GetAnimator();
    enemy->OnAnimationFinished(AttackBehavior::SHOOT_STATE);
    EXPECT_FLOAT_EQ(animator.Speed(), 2.0f * enemy->IdlePlaybackSpeed) << "twice the idle speed the enemy set back";
    // 1.5 becomes 3.0, which shows that this state doubles the current speed without going back to
    // idle first.
    animator.SetSpeed(1.5f);
    enemy->OnAnimationFinished(AttackBehavior::SHOOT_LONG_STATE);
    EXPECT_FLOAT_EQ(animator.Speed(), 3.0f);
    enemy->OnAnimationFinished("Death");
    EXPECT_FLOAT_EQ(animator.Speed(), 3.0f);
}

TEST_F(ChargingAttackBehaviorTest, APooledChargerComesBackWithoutItsLastCharge) {
    charge->StartShoot();
    charge->Shoot();
    Tick(*enemy, 5);
    enemy->Die(nullptr, {}, true);
    enemy->Init();
    EXPECT_FALSE(enemy->MoveLocked);
    EXPECT_EQ(enemy->BonusSpeed, 0);
    EXPECT_TRUE(enemy->CanMove);

    // A wind-up of the new life must keep its speed when the old charge would have recovered.
    enemy->GetAnimator()->SetSpeed(4.0f);
    // The old charge had 25 of its 30 frames left, so 40 frames run well past its end.
    Tick(*enemy, 40);
    EXPECT_FLOAT_EQ(enemy->GetAnimator()->Speed(), 4.0f);
}

}  // namespace
