#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "combat/effects/effect.h"

/// Turns an effect's text key, argument texts and signs into one rich-text sentence: localises the sentence and
/// each argument, adds "+" and "%" by a fixed table per text key and colours arguments by sign. Arguments are
/// substituted into the translated sentence literally, so braces in a translation or an argument stay text.
class EffectTextFormatter final {
public:
    static constexpr std::string_view POSITIVE_TAG = "<color=#28D121>";
    static constexpr std::string_view NEGATIVE_TAG = "<color=red>";
    static constexpr std::string_view CLOSE_TAG = "</color>";
    /// The text key that describes nothing.
    static constexpr std::string_view EMPTY_KEY = "[EMPTY]";

    static const std::map<std::string, std::vector<int>, std::less<>>& PlusArgs();
    static const std::map<std::string, std::vector<int>, std::less<>>& PercentArgs();

    /// The sentence of `textKey` with the arguments filled in; `signs` empty colours nothing.
    static std::string FormatEffectText(std::string_view textKey, std::span<const std::string> args,
                                        std::span<const EffectSign> signs);
    /// The table entry, or an empty list.
    static std::vector<int> GetPlusArgs(std::string_view key);
    static std::vector<int> GetPercentArgs(std::string_view key);
    static std::string DecorateArg(const std::string& text, bool plus, bool percent);
    /// "+" for a whole decimal number ≥ 0, otherwise "".
    static std::string GetSignPrefix(std::string_view text);
};
