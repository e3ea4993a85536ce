#pragma once

#include <optional>
#include <string>

namespace engine {

/// The device's local calendar date, for what the game counts per day. Game logic reads no clock but this one.
class LocalDate final {
public:
    /// Today's local date as "YYYY-MM-DD", or the override while one is set.
    static std::string TodayText();
    /// Makes `TodayText` answer `today` (tests); none goes back to the device's date.
    static void Override(std::optional<std::string> today);
    /// No override, as at launch.
    static void Reset() { Override(std::nullopt); }
};

}  // namespace engine
