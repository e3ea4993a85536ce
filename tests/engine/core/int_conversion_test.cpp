/*
 * Checks that converting a double to int drops the fraction and that a value outside the range of
 * int is clamped with one warning naming the setting.
 */
#include "engine/core/int_conversion.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/core/log.h"

namespace {

constexpr int LOWEST = std::numeric_limits<int>::min();
constexpr int HIGHEST = std::numeric_limits<int>::max();

TEST(IntConversionTest, TakesTheIntegerPartAndClampsWhatACastCouldNotHold) {
    struct Case {
        double value;
        int expected;
        bool logged;
    };
    // -2.9 gives -2, so the fraction is cut towards zero and not rounded down. Both limits of int
    // pass without a warning; 2147483648.0, one above the highest, is the first to be clamped.
    const Case cases[] = {
        {2.9, 2, false},
        {-2.9, -2, false},
        {2147483647.0, HIGHEST, false},
        {-2147483648.0, LOWEST, false},
        {2147483648.0, HIGHEST, true},
        {1e10, HIGHEST, true},
        {-1e38, LOWEST, true},
        {std::numeric_limits<double>::infinity(), HIGHEST, true},
        {std::numeric_limits<double>::quiet_NaN(), 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // A new capture for each case, so the count starts from zero.
        engine::LogCapture log;
        EXPECT_EQ(engine::TruncateToInt(c.value, "Test.count"), c.expected);
        EXPECT_EQ(log.Count(engine::LogLevel::WARNING), c.logged ? 1 : 0);
        EXPECT_EQ(log.Contains("Test.count", engine::LogLevel::WARNING), c.logged);
    }
}

}  // namespace
