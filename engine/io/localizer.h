#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The localisation package: the terms of one language at a time, read from `i18n/<code>` under the resources
/// root (a flat JSON object of term → text). Process-wide state, main thread only.
class Localizer final {
public:
    /// The text of `term` in the current language. A missing term is logged once per language and reads as the
    /// term itself, so an untranslated label still shows something.
    static std::string Translate(std::string_view term);
    /// The text of `term` in the current language, or none when the language has no such term (or none is set).
    static std::optional<std::string> TryTranslate(std::string_view term);
    /// The language whose terms ship with the game, taken when another one's cannot be read.
    static constexpr std::string_view BUNDLED_LANGUAGE = "en";

    /// Loads the terms of `code` ("zh-CN", "en") and makes it the current language; setting the current code
    /// again reloads its terms. A code without a readable term file is logged and gives BUNDLED_LANGUAGE instead
    /// (the current language stays when that one cannot be read either). Returns whether `code` is now current.
    static bool SetLanguage(std::string_view code);
    /// The current language code; empty until a language has been set.
    static const std::string& GetLanguage();
    /// Back to no language and no terms (a fresh process, for tests).
    static void Reset();

private:
    struct State;
    static State& GetState();
};

}  // namespace engine
