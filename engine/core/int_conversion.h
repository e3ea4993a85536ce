#pragma once

#include <string_view>

namespace engine {

/// The integer part of `value` as an int. A value beyond the 32-bit range is clamped into it and NaN gives 0,
/// both logged as a warning naming `what`: a plain cast would be undefined there.
int TruncateToInt(double value, std::string_view what);

}  // namespace engine
