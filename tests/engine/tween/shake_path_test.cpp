/*
 * Checks the path a shake follows: a list of kicks that starts and ends at rest, built from a
 * fixed random seed so that failures can be repeated.
 */
#include "engine/tween/shake_path.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/core/random.h"

namespace {

using engine::ShakePath;
using engine::Vector2;

float DegreesBetween(Vector2 a, Vector2 b) {
    const float cosine = (a.x * b.x + a.y * b.y) / (a.Magnitude() * b.Magnitude());
    // Rounding can push the cosine just past 1, where acos would return NaN.
    return std::acos(std::clamp(cosine, -1.0f, 1.0f)) * 180.0f / std::numbers::pi_v<float>;
}

TEST(ShakePathTest, KicksFollowVibratoTurnBackWithinTheRandomnessAndShrinkWhenFading) {
    engine::RandomService random(7u);
    const ShakePath path({0.5f, 4.0f, 10.0f, 90.0f, true}, random);
    const auto& points = path.Points();
    ASSERT_EQ(points.size(), 7u) << "5 kicks between a start and an end at rest";
    EXPECT_EQ(points.front(), Vector2::Zero());
    EXPECT_EQ(points.back(), Vector2::Zero());
    for (size_t i = 1; i + 1 < points.size(); ++i) {
        // The five kicks shrink evenly from 4 to 0.8, the last one being 4 * 1 / 5.
        EXPECT_NEAR(points[i].Magnitude(), 4.0f * static_cast<float>(6 - i) / 5.0f, 1e-4f) << "kick " << i;
        if (i > 1) {
            // A randomness of 90 degrees allows 45 to either side of straight back, so the turn is
            // at least 180 - 45 = 135.
            EXPECT_GE(DegreesBetween(points[i - 1], points[i]), 135.0f - 1e-2f) << "kick " << i;
        }
    }
    EXPECT_EQ(path.OffsetAt(0.0f), Vector2::Zero());
    EXPECT_EQ(path.OffsetAt(1.0f), Vector2::Zero());
    // Seven points make six equal stretches, so 1.5 / 6 falls midway between points 1 and 2.
    const Vector2 between = path.OffsetAt(1.5f / 6.0f);
    EXPECT_NEAR(between.x, (points[1].x + points[2].x) / 2.0f, 1e-4f);
}

TEST(ShakePathTest, SettingsOutOfRangeStillGiveOneKickOfASoundSize) {
    engine::RandomService random(1u);
    // A strength of -3 counts by its size, and a vibrato of 0 still yields one kick.
    const ShakePath still({0.5f, -3.0f, 0.0f, 90.0f, false}, random);
    ASSERT_EQ(still.Points().size(), 3u);
    EXPECT_NEAR(still.Points()[1].Magnitude(), 3.0f, 1e-4f);
    const ShakePath broken({NAN, NAN, NAN, NAN, true}, random);
    EXPECT_EQ(broken.OffsetAt(0.5f), Vector2::Zero());
    EXPECT_EQ(broken.OffsetAt(NAN), Vector2::Zero());
}

}  // namespace
