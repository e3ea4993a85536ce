#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "core/run/random_names_port.h"

/// The nickname table bots and new players are named from, served to the run model through its names port.
/// The tables are written by `tools/name_generator` into `random_name_table.cpp`; never edit that by hand.
class RandomNames final : public RandomNamesPort {
public:
    static constexpr size_t NAME_COUNT = 3140;
    static constexpr size_t ENGLISH_NAME_COUNT = 207;

    /// Chinese-language screen names in a fixed order; a name may come up in other runs and other seats.
    static const std::array<std::string_view, NAME_COUNT> RandomNameArray;
    /// English "Given Surname" names kept with the table; nothing draws from them.
    static const std::array<std::string_view, ENGLISH_NAME_COUNT> RandomNameArray_En;

    /// Installs the table as the run model's source of nicknames, for the whole process.
    static void Install();

    /// A uniform draw over the table's entries.
    std::string GetRandomName() override;
    /// The entry at `id` modulo the table's length, so an account id always gives the same name. Throws
    /// `std::out_of_range` for a negative id, which has no entry.
    static std::string GetRandomName(long id);
};
