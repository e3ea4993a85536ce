/*
 * Draws from seeded generators, so a failure repeats from run to run, and checks the bounds of
 * ranges, points in the unit circle and the equality of sequences from equal seeds.
 */
#include "engine/core/random.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(RandomServiceTest, IntegerRangesExcludeTheirTopAndCollapseToTheirBottom) {
    engine::RandomService random(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i)
        seen.insert(random.Range(0, 3));
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
    // No integer lies from 5 up to but excluding 5 or 2, so the bottom itself comes back.
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_EQ(random.Range(5, 2), 5);
}

TEST(RandomServiceTest, FloatRangesStayInsideBothEnds) {
    engine::RandomService random(7);
    for (int i = 0; i < 2000; ++i) {
        float value = random.Range(-2.0f, 3.0f);
        ASSERT_GE(value, -2.0f);
        ASSERT_LE(value, 3.0f);
        // The small allowance absorbs rounding in the squared length.
        ASSERT_LE(random.InsideUnitCircle().SqrMagnitude(), 1.0f + 1e-5f);
    }
}

TEST(RandomServiceTest, TheSameSeedDrawsTheSameSequence) {
    engine::RandomService a(42);
    engine::RandomService b(42);
    for (int i = 0; i < 100; ++i) {
        ASSERT_EQ(a.Range(0, 1000), b.Range(0, 1000));
        ASSERT_EQ(a.Value(), b.Value());
    }
}

}  // namespace
