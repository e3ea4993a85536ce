/*
 * Checks that one update turns the tree's pivot by its rotation speed times the frame time.
 */
#include "combat/enemies/corrupted_tree.h"

#include <gtest/gtest.h>

#include <cmath>

#include "combat/projectiles/pivot.h"
#include "engine/core/transform.h"
#include "tests/combat/enemies/special_enemy_fixture.h"

namespace {

using CorruptedTreeTest = test::SpecialEnemyTest;

TEST_F(CorruptedTreeTest, TurnsItsPivotEveryFrame) {
    Pivot* pivot = nullptr;
    CorruptedTree& tree = MakeEnemy<CorruptedTree>([&](engine::SceneObject& root, CorruptedTree& made) {
        pivot = &AddPart<Pivot>(root, "Pivot");
        pivot->RotationSpeed = 3.0f;
        made.Pivot = *pivot;
    });
    Step();
    const float start = pivot->GetTransform().LocalRotation();
    tree.OnUpdate();
    const float turned = std::abs(pivot->GetTransform().LocalRotation() - start);
    // The speed is in radians a second and the rotation in degrees: 3 / 60 = 0.05 radians, about
    // 2.86 degrees. Either direction passes.
    EXPECT_NEAR(turned, 3.0f * FRAME * engine::DEGREES_PER_RADIAN, 1e-3f);
}

}  // namespace
