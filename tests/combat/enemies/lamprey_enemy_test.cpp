/*
 * Checks that a lamprey sprays at its cooldown while MoveLocked marks a charge, and stops when the
 * charge ends or it dies. FixedSteps calls only OnFixUpdate, which counts the cooldown.
 */
#include "combat/enemies/lamprey_enemy.h"

#include <gtest/gtest.h>

#include "tests/combat/enemies/special_enemy_fixture.h"

namespace {

class LampreyEnemyTest : public test::SpecialEnemyTest {
protected:
    LampreyEnemyTest() {
        lamprey = &MakeEnemy<LampreyEnemy>([this](engine::SceneObject& root, LampreyEnemy& made) {
            charge = &AddPart<test::ProbeAttack>(root, "Charge");
            spray = &AddPart<test::ProbeShooting>(root, "Spray");
            spray->CoolDown = 12.0f;
            // The spray has a slot of its own, which keeps it apart from the charge, the lamprey's
            // regular attack.
            made.CharginShootProjectilesBehavior = *spray;
        });
    }

    void FixedSteps(int steps) {
        for (int i = 0; i < steps; ++i)
            lamprey->OnFixUpdate();
    }

    LampreyEnemy* lamprey = nullptr;
    test::ProbeAttack* charge = nullptr;
    test::ProbeShooting* spray = nullptr;
};

TEST_F(LampreyEnemyTest, SpraysEveryCoolDownOnlyWhileCharging) {
    EXPECT_EQ(lamprey->GetAttackBehavior(), charge) << "the charge is its attack";
    EXPECT_EQ(spray->GetUnit(), lamprey);
    FixedSteps(30);
    EXPECT_EQ(spray->shots, 0);
    lamprey->MoveLocked = true;
    // At once, then every 12 frames of one frame a fixed step: 3 volleys in 30 steps.
    FixedSteps(30);
    // Steps 1, 13 and 25 fire; the next would be step 37.
    EXPECT_EQ(spray->shots, 3);
    lamprey->MoveLocked = false;
    FixedSteps(30);
    EXPECT_EQ(spray->shots, 3);
}

TEST_F(LampreyEnemyTest, ADeadLampreySpraysNoMore) {
    // Already charging when it dies, so a living lamprey would spray at the very first step.
    lamprey->MoveLocked = true;
    lamprey->Die(nullptr, {}, false);
    FixedSteps(30);
    EXPECT_EQ(spray->shots, 0);
}

}  // namespace
