#include "engine/io/localizer.h"

#include <algorithm>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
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

std::optional<Terms> LoadTerms(std::string_view code) {
    const std::string path = std::string(TERMS_FOLDER) + std::string(code);
    std::optional<std::string> text = Resources::LoadText(path);
    if (!text) {
        Log::Error("localizer: unknown language '{}': no term file {} under {}", code, path, Resources::Root());
        return std::nullopt;
    }
    // The parsed terms are all that is kept; the raw text would only double the memory.
    Resources::Release(path);
    nlohmann::json document = nlohmann::json::parse(*text, nullptr, false);
    if (!document.is_object()) {
        Log::Error("localizer: the term file of '{}' is not a JSON object of term to text", code);
        return std::nullopt;
    }
    Terms terms;
    for (const auto& [term, value] : document.items()) {
        if (value.is_string()) {
            terms.emplace(term, value.get<std::string>());
        } else {
            Log::Error("localizer: term '{}' of '{}' is not a text; left out", term, code);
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
        Log::Warning("localizer: no term '{}' in language '{}'", term,
                     state.language.empty() ? "(none set)" : state.language);
    }
    return std::string(term);
}

bool Localizer::SetLanguage(std::string_view code) {
    State& state = GetState();
    if (!IsValidCode(code)) {
        Log::Error("localizer: '{}' is not a language code; keeping '{}'", code, state.language);
        return false;
    }
    std::optional<Terms> terms = LoadTerms(code);
    if (!terms) {
        Log::Error("localizer: keeping language '{}'", state.language);
        return false;
    }
    state.language = std::string(code);
    state.terms = std::move(*terms);
    return true;
}

const std::string& Localizer::GetLanguage() {
    return GetState().language;
}

void Localizer::Reset() {
    GetState() = State{};
}

}  // namespace engine
