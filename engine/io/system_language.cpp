/*
 * Reduces the user's locale setting to a language tag and a kind. SystemLanguage picks the
 * environment variable and LanguageOfLocale takes its value apart: codeset and modifier go first,
 * then language and region are split, and for Chinese the region decides the script. Nothing is
 * kept between calls, so each one reads the environment again.
 */
#include "engine/io/system_language.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "engine/core/log.h"

namespace engine {
namespace {

// In order of precedence: LC_ALL overrides the single category, and LANG is the default behind
// both.
constexpr std::array<const char*, 3> LOCALE_VARIABLES = {"LC_ALL", "LC_MESSAGES", "LANG"};
constexpr std::array<std::string_view, 2> SIMPLIFIED_REGIONS = {"CN", "SG"};
constexpr std::array<std::string_view, 3> TRADITIONAL_REGIONS = {"TW", "HK", "MO"};

// Plain ASCII ranges, since std::isalpha depends on the C locale and is undefined for negative
// chars.
bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsLetters(std::string_view text) {
    return std::all_of(text.begin(), text.end(), IsLetter);
}

// Regions are two letters or three digits ("419" for Latin America).
bool IsRegion(std::string_view text) {
    // An empty region passes as well, which is what lets a bare "en" through.
    return std::all_of(text.begin(), text.end(), [](char c) { return IsLetter(c) || (c >= '0' && c <= '9'); });
}

std::string ToCase(std::string_view text, bool upper) {
    std::string result(text);
    for (char& c : result) {
        if (upper && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (!upper && c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return result;
}

bool Contains(const auto& list, std::string_view value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

SystemLanguageInfo LanguageOfLocale(std::string_view locale) {
    if (locale.empty()) return {};
    if (locale == "C" || locale == "POSIX" || locale.starts_with("C.")) return {"en", LanguageKind::ENGLISH};
    // language[_REGION][.codeset][@modifier]; a tag's "-" is read like "_".
    std::string_view name = locale.substr(0, locale.find_first_of(".@"));
    // "zh_tw.UTF-8" arrives here as "zh_tw": the separator is at 2, the language "zh" and the
    // region "TW".
    const size_t separator = name.find_first_of("_-");
    const std::string language = ToCase(name.substr(0, separator), false);
    const std::string region = separator == std::string_view::npos ? "" : ToCase(name.substr(separator + 1), true);
    if (language.size() < 2 || language.size() > 3 || !IsLetters(language) || !IsRegion(region)) {
        Log::Warning("system language: '{}' is no locale name; the language is unknown", locale);
        return {};
    }
    if (language == "zh") {
        if (Contains(SIMPLIFIED_REGIONS, region)) return {"zh-" + region, LanguageKind::CHINESE_SIMPLIFIED};
        if (Contains(TRADITIONAL_REGIONS, region)) return {"zh-" + region, LanguageKind::CHINESE_TRADITIONAL};
        // Without a region that tells the script, the kind stays general: "zh_MY" gives "zh-MY"
        // and CHINESE.
        return {region.empty() ? "zh" : "zh-" + region, LanguageKind::CHINESE};
    }
    // The region is dropped here: "de_AT" gives "de".
    return {language, language == "en" ? LanguageKind::ENGLISH : LanguageKind::OTHER};
}

SystemLanguageInfo SystemLanguage() {
    for (const char* variable : LOCALE_VARIABLES) {
        const char* value = std::getenv(variable);
        // The first non-empty value decides, even when it turns out to be no locale name; later
        // variables are not tried then.
        if (value && value[0] != '\0') return LanguageOfLocale(value);
    }
    return {};
}

}  // namespace engine
