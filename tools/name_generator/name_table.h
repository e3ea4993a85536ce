#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// Both name tables of the game, drawn from the word pools with one seed; the same seed always gives the same
/// tables in the same order.
struct NameTable {
    /// The seed the checked-in table was made with.
    static constexpr uint32_t DEFAULT_SEED = 3140;

    std::vector<std::string> nicknames;
    std::vector<std::string> englishNames;

    /// Throws `std::invalid_argument` on a malformed pool word and `std::runtime_error` when the pools cannot
    /// fill a table with distinct names.
    static NameTable Build(uint32_t seed);
};
