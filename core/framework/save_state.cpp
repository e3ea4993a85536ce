/*
 * Converts the settings record to and from XML, one child element per field under a fixed root.
 * Reading starts from a default-constructed state and overwrites only the fields whose elements
 * parse. A field that fails is logged and listed by name, and the caller uses that list to decide
 * whether to replace the stored text. Element names must match between ToXml and FromXml, or a
 * saved field silently falls back to its default.
 */
#include "core/framework/save_state.h"

#include "engine/core/log.h"
#include "engine/io/xml_document.h"

namespace {

constexpr std::string_view ROOT = "SaveState";
constexpr std::string_view SPACES = " \t\r\n";

const char* Word(bool value) {
    return value ? "true" : "false";
}

// The words of an XML boolean, which is what the record's writers have used.
std::optional<bool> ParseBool(std::string_view text) {
    const size_t first = text.find_first_not_of(SPACES);
    // Blank text has no first character, and substr would throw on npos, so it becomes an empty
    // view and fails both comparisons. For " true\n" the first kept index is 1 and the last is 4,
    // giving length 4 and "true".
    text = first == std::string_view::npos ? std::string_view()
                                           : text.substr(first, text.find_last_not_of(SPACES) - first + 1);
    if (text == "true" || text == "1") return true;
    if (text == "false" || text == "0") return false;
    return std::nullopt;
}

void Unreadable(SaveState::Reading& reading, std::string_view name, std::string_view what) {
    engine::Log::Error("settings record: {} holds {}", name, what);
    reading.unreadable.emplace_back(name);
}

void ReadBool(const engine::XmlDocument& document, std::string_view name, bool& field, SaveState::Reading& reading) {
    std::optional<std::string> text = document.ChildText(name);
    // An absent element is not damage: the field keeps its default and nothing is listed.
    if (!text) return;
    // Nested elements make the field unreadable even if the text would parse as a boolean.
    std::optional<bool> value = document.ChildHoldsElements(name) ? std::nullopt : ParseBool(*text);
    if (value) {
        field = *value;
    } else {
        // The field is still untouched here, so the logged word is the default that stays in
        // force.
        Unreadable(reading, name, fmt::format("'{}', not true or false; it reads as {}", *text, Word(field)));
    }
}

void ReadText(const engine::XmlDocument& document, std::string_view name, std::optional<std::string>& field,
              SaveState::Reading& reading) {
    std::optional<std::string> text = document.ChildText(name);
    if (!text) return;
    if (document.ChildHoldsElements(name)) {
        // An empty element falls through both branches: the field stays unset and is not reported
        // as damaged.
        Unreadable(reading, name, "elements, not a text; it reads as none");
    } else if (!text->empty()) {
        field = std::move(*text);
    }
}

}  // namespace

std::string SaveState::ToXml() const {
    engine::XmlDocument document(ROOT);
    document.AppendChild("ShowPing", Word(ShowPing));
    document.AppendChild("ShowFrameRate", Word(ShowFrameRate));
    // Leaving the element out keeps "never chosen" apart from a chosen language after reloading.
    if (Language) document.AppendChild("Language", *Language);
    return document.ToString();
}

std::optional<SaveState::Reading> SaveState::FromXml(std::string_view xml) {
    std::optional<engine::XmlDocument> document = engine::XmlDocument::Parse(xml);
    if (!document) return std::nullopt;
    // Well-formed XML with another root is rejected as a whole, rather than read as a record with
    // every field missing.
    if (document->RootName() != ROOT) {
        engine::Log::Error("settings record: the root element is '{}', not {}", document->RootName(), ROOT);
        return std::nullopt;
    }
    Reading reading;
    ReadBool(*document, "ShowPing", reading.state.ShowPing, reading);
    ReadBool(*document, "ShowFrameRate", reading.state.ShowFrameRate, reading);
    ReadText(*document, "Language", reading.state.Language, reading);
    return reading;
}
