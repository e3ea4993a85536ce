#include "engine/io/localizer.h"

#include <algorithm>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/io/json_fields.h"
#include "engine/io/resources.h"

namespace engine {
namespace {

constexpr std::string_view TERMS_FOLDER = "i18n/";

// A code names a file under the terms folder, so it may not carry path characters.
bool IsValidCode(std::string_view code) {
    return !code.empty() && std::all_of(code.begin(), code.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    });
}

using Terms = std::map<std::string, std::string, std::less<>>;

// None when `code` has no readable term file; the reason is logged (a missing file by Resources, with its path).
std::optional<Terms> LoadTerms(std::string_view code) {
    if (!IsValidCode(code)) {
        Log::Error("localizer: '{}' is not a language code", Log::Excerpt(code));
        return std::nullopt;
    }
    const std::string path = std::string(TERMS_FOLDER) + std::string(code);
    std::optional<std::string> text = Resources::LoadText(path);
    if (!text) return std::nullopt;
    // The parsed terms are all that is kept; the raw text would only double the memory.
    Resources::Release(path);
    JsonFields fields(path);
    std::optional<nlohmann::json> document = fields.Parse(*text);
    if (!document) return std::nullopt;
    if (!document->is_object()) {
        Log::Error("localizer: the term file of '{}' is {}, not a JSON object of term to text", code,
                   document->type_name());
        return std::nullopt;
    }
    Terms terms;
    for (const auto& [term, value] : document->items()) {
        if (value.is_string()) {
            terms.emplace(term, value.get<std::string>());
        } else {
            Log::Error("localizer: term '{}' of '{}' is not a text; left out", Log::Excerpt(term), code);
        }
    }
    return terms;
}

}  // namespace

struct Localizer::State {
    std::string language;
    Terms terms;
    // Language and term of each missing lookup already reported, so a label drawn every frame logs once.
    std::set<std::pair<std::string, std::string>, std::less<>> reported;
};

Localizer::State& Localizer::GetState() {
    static State state;
    return state;
}

std::optional<std::string> Localizer::TryTranslate(std::string_view term) {
    const State& state = GetState();
    if (auto it = state.terms.find(term); it != state.terms.end()) return it->second;
    return std::nullopt;
}

std::string Localizer::Translate(std::string_view term) {
    if (std::optional<std::string> text = TryTranslate(term)) return *text;
    State& state = GetState();
    if (state.reported.emplace(state.language, std::string(term)).second) {
        Log::Warning("localizer: no term '{}' in language '{}'", Log::Excerpt(term),
                     state.language.empty() ? "(none set)" : state.language);
    }
    return std::string(term);
}

bool Localizer::SetLanguage(std::string_view code) {
    State& state = GetState();
    if (std::optional<Terms> terms = LoadTerms(code)) {
        state.language = std::string(code);
        state.terms = std::move(*terms);
        return true;
    }
    // Better the bundled language than raw term names on every label.
    if (code != BUNDLED_LANGUAGE) {
        if (std::optional<Terms> bundled = LoadTerms(BUNDLED_LANGUAGE)) {
            Log::Error("localizer: language '{}' cannot be used; falling back to '{}'", Log::Excerpt(code),
                       BUNDLED_LANGUAGE);
            state.language = std::string(BUNDLED_LANGUAGE);
            state.terms = std::move(*bundled);
            return false;
        }
    }
    Log::Error("localizer: language '{}' cannot be used; keeping '{}'", Log::Excerpt(code),
               state.language.empty() ? "(none set)" : state.language);
    return false;
}

const std::string& Localizer::GetLanguage() {
    return GetState().language;
}

void Localizer::Reset() {
    GetState() = State{};
}

}  // namespace engine
