#pragma once

#include <cstddef>
#include <string_view>

/// What a nickname must be to stand in the table: valid UTF-8 with at least one CJK ideograph and none of the
/// code points a name display cannot show (controls, formatting marks, private use, surrogates), and 2 to 14
/// UTF-16 code units long.
class NicknameRules final {
public:
    static constexpr size_t MIN_UNITS = 2;
    static constexpr size_t MAX_UNITS = 14;

    /// Whether `name` has a length the table takes. Throws `std::invalid_argument`, naming the name, when it
    /// breaks a rule no length can mend: that is a fault in the word pools, not a draw to skip.
    static bool FitsTable(std::string_view name);
};
