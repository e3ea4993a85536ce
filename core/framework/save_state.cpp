#include "core/framework/save_state.h"

#include "core/framework/game_utils.h"
#include "engine/core/log.h"
#include "engine/io/xml_document.h"

namespace {

constexpr std::string_view ROOT = "SaveState";

const char* Word(bool value) {
    return value ? "true" : "false";
}

/// Reads a true/false element into `out`; false when the element holds anything else.
bool ReadBool(const engine::XmlDocument& document, std::string_view name, bool& out) {
    std::optional<std::string> text = document.ChildText(name);
    if (!text) return true;
    if (*text != "true" && *text != "false") {
        engine::Log::Error("settings record: {} is '{}', not true or false", name, *text);
        return false;
    }
    out = GameUtils::ParseBool(*text);
    return true;
}

}  // namespace

std::string SaveState::ToXml() const {
    engine::XmlDocument document(ROOT);
    document.AppendChild("ShowPing", Word(ShowPing));
    document.AppendChild("ShowFrameRate", Word(ShowFrameRate));
    if (Language) document.AppendChild("Language", *Language);
    return document.ToString();
}

std::optional<SaveState> SaveState::FromXml(std::string_view xml) {
    std::optional<engine::XmlDocument> document = engine::XmlDocument::Parse(xml);
    if (!document) return std::nullopt;
    if (document->RootName() != ROOT) {
        engine::Log::Error("settings record: the root element is '{}', not {}", document->RootName(), ROOT);
        return std::nullopt;
    }
    SaveState state;
    if (!ReadBool(*document, "ShowPing", state.ShowPing) ||
        !ReadBool(*document, "ShowFrameRate", state.ShowFrameRate)) {
        return std::nullopt;
    }
    if (std::optional<std::string> language = document->ChildText("Language"); language && !language->empty()) {
        state.Language = std::move(*language);
    }
    return state;
}
