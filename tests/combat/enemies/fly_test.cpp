/*
 * Checks that a hurt fly fires its attack only when the random draw is strictly below 0.25.
 */
#include "combat/enemies/fly.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/combat/enemies/special_enemy_fixture.h"

namespace {

using FlyTest = test::SpecialEnemyTest;

TEST_F(FlyTest, ShootsBackWhenItsDrawIsBelowItsChance) {
    const std::vector<std::pair<float, int>> drawAndShots = {{0.0f, 1}, {0.24f, 1}, {0.25f, 0}, {0.9f, 0}};
    for (const auto& [draw, shots] : drawAndShots) {
        SCOPED_TRACE(draw);
        test::ProbeAttack* attack = nullptr;
        Fly& fly = MakeEnemy<Fly>(
            [&](engine::SceneObject& root, Fly&) { attack = &AddPart<test::ProbeAttack>(root, "Spit"); });
        // Scripted once the fly is built, so that this draw is left for OnHurt.
        Script({draw});
        fly.OnHurt();
        EXPECT_EQ(attack->shots, shots);
    }
}

}  // namespace
