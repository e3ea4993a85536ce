/*
 * Converts a double to an int without an undefined cast, by ruling out NaN first and clamping what
 * does not fit.
 */
#include "engine/core/int_conversion.h"

#include <cmath>
#include <limits>

#include "engine/core/log.h"

namespace engine {

int TruncateToInt(double value, std::string_view what) {
    constexpr double LOW = std::numeric_limits<int>::min();
    constexpr double HIGH = std::numeric_limits<int>::max();
    if (std::isnan(value)) {
        Log::Warning("{}: NaN has no integer value; using 0", what);
        return 0;
    }
    // Truncating before the range check lets 2147483647.9 pass as 2147483647 with no warning.
    double whole = std::trunc(value);
    if (whole < LOW || whole > HIGH) {
        int clamped = whole < LOW ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
        Log::Warning("{}: {} is beyond the 32-bit integer range; using {}", what, value, clamped);
        return clamped;
    }
    return static_cast<int>(whole);
}

}  // namespace engine
