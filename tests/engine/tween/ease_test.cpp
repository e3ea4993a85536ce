/*
 * Compares easing curves with known values, inside the range 0 to 1, beyond both ends and for NaN,
 * which must give 0.
 */
#include "engine/tween/ease.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(EaseTest, CurvesStartAtZeroEndExactlyAtOneAndClampOutside) {
    struct Case {
        engine::Ease ease;
        float t;
        float expected;
    };
    // OUT_EXPO follows 1 - 2^(-10t): t = 0.1 gives 1 - 1/2 = 0.5, and t = 0.5 gives 1 - 1/32 =
    // 0.96875.
    for (Case c : {Case{engine::Ease::LINEAR, 0.0f, 0.0f}, Case{engine::Ease::LINEAR, 0.3f, 0.3f},
                   Case{engine::Ease::LINEAR, 1.0f, 1.0f}, Case{engine::Ease::LINEAR, -2.0f, 0.0f},
                   Case{engine::Ease::LINEAR, 5.0f, 1.0f}, Case{engine::Ease::LINEAR, NAN, 0.0f},
                   Case{engine::Ease::OUT_EXPO, 0.0f, 0.0f}, Case{engine::Ease::OUT_EXPO, 0.1f, 0.5f},
                   Case{engine::Ease::OUT_EXPO, 0.5f, 0.96875f}, Case{engine::Ease::OUT_EXPO, 0.9f, 0.998046875f},
                   Case{engine::Ease::OUT_EXPO, -1.0f, 0.0f}, Case{engine::Ease::OUT_EXPO, 3.0f, 1.0f}}) {
        SCOPED_TRACE(testing::Message() << "ease " << static_cast<int>(c.ease) << " at " << c.t);
        EXPECT_NEAR(engine::EaseValue(c.ease, c.t), c.expected, 1e-6f);
    }
    // Exact equality, because a tween must land on its target and the bare formula stops at about
    // 0.999.
    EXPECT_EQ(engine::EaseValue(engine::Ease::OUT_EXPO, 1.0f), 1.0f) << "not 1 - 2^-10";
}

}  // namespace
