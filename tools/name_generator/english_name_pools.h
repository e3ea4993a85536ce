#pragma once

#include <span>
#include <string_view>

/// The hand-written English given names and surnames the English table pairs up.
class EnglishNamePools final {
public:
    static std::span<const std::string_view> GivenNames();
    /// Includes a few with an apostrophe or an inner capital ("O'Neil", "McKay").
    static std::span<const std::string_view> Surnames();
};
