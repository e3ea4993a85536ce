/*
 * Checks DrawCooldown against scripted random fractions, where 0 picks the low end of the range
 * and 1 the high end.
 */
#include "combat/enemies/attack_behavior.h"

#include <gtest/gtest.h>

#include "tests/combat/enemies/enemy_fixture.h"

namespace {

using AttackBehaviorTest = test::EnemyTest;

TEST_F(AttackBehaviorTest, ACooldownDrawSpansTheRandomizationAroundTheCooldownButNeverBelowOneFrame) {
    struct Case {
        float coolDown;
        int randomization;
        float fraction;
        float expected;
    };
    // With 5 ± 10 the low end would be -5, so the draw is raised to 1; the high end stays 15.
    const Case cases[] = {
        {60.0f, 10, 0.0f, 50.0f}, {60.0f, 10, 1.0f, 70.0f}, {60.0f, 10, 0.5f, 60.0f},
        {5.0f, 10, 0.0f, 1.0f},   {5.0f, 10, 1.0f, 15.0f},  {0.0f, 0, 0.0f, 1.0f},
    };
    for (const Case& c : cases) {
        random->fractions = {c.fraction};
        EXPECT_FLOAT_EQ(AttackBehavior::DrawCooldown(c.coolDown, c.randomization), c.expected)
            << c.coolDown << " ± " << c.randomization << " at " << c.fraction;
    }
}

}  // namespace
