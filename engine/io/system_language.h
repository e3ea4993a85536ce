#pragma once

#include <string>
#include <string_view>

namespace engine {

/// What the settings need to know of a language: Chinese of either script, English or something else.
enum class LanguageKind { UNKNOWN, CHINESE, CHINESE_SIMPLIFIED, CHINESE_TRADITIONAL, ENGLISH, OTHER };

/// A language as the system names it.
struct SystemLanguageInfo {
    /// "zh-CN", "zh-TW", "zh" for Chinese (the region tells the script); the bare language otherwise ("en", "de");
    /// empty when unknown.
    std::string tag;
    LanguageKind kind = LanguageKind::UNKNOWN;

    /// Chinese, simplified or traditional.
    bool IsChinese() const {
        return kind == LanguageKind::CHINESE || kind == LanguageKind::CHINESE_SIMPLIFIED ||
               kind == LanguageKind::CHINESE_TRADITIONAL;
    }
};

/// The user's language from the environment: the first non-empty of LC_ALL, LC_MESSAGES and LANG.
SystemLanguageInfo SystemLanguage();

/// The language of a POSIX locale name such as "zh_CN.UTF-8", "en_US" or "C" (which reads as English).
/// A name that is no locale is logged and reads as unknown.
SystemLanguageInfo LanguageOfLocale(std::string_view locale);

}  // namespace engine
